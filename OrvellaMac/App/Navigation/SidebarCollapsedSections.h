#pragma once

#include <QSet>
#include <QString>

// The stored form of a main window's collapsed sidebar sections: the sections' raw names,
// sorted and joined with ",". Reading is lenient (empty pieces and duplicates vanish, unknown
// names are kept); every write normalises.
namespace SidebarCollapsedSections {

QSet<QString> read(const QString &stored);
QString write(const QSet<QString> &names);
// The stored text after the user collapsed or expanded one section.
QString updated(const QString &stored, const QString &section, bool collapsed);

} // namespace SidebarCollapsedSections
