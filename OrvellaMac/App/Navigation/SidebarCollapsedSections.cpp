/*
 * Turns the stored collapsed-sections text into a set and back, so an update parses the text, adds
 * or removes one name and rewrites it sorted.
 */
#include "SidebarCollapsedSections.h"

#include <QStringList>

#include <algorithm>

namespace SidebarCollapsedSections {

QSet<QString> read(const QString &stored)
{
    // For example, "b,,a,b" reads as {a, b} and is written back as "a,b".
    const QStringList pieces = stored.split(QLatin1Char(','), Qt::SkipEmptyParts);
    return QSet<QString>(pieces.begin(), pieces.end());
}

QString write(const QSet<QString> &names)
{
    QStringList sorted(names.begin(), names.end());
    // Plain code-point order, independent of the locale.
    std::sort(sorted.begin(), sorted.end());
    return sorted.join(QLatin1Char(','));
}

QString updated(const QString &stored, const QString &section, bool collapsed)
{
    QSet<QString> names = read(stored);
    // Inserting a name already present or removing an absent one leaves the text unchanged apart
    // from normalising.
    if (collapsed)
        names.insert(section);
    else
        names.remove(section);
    return write(names);
}

} // namespace SidebarCollapsedSections
