#pragma once

#include <QStandardPaths>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

// The save dialog for one kind of file, window-modal over `parent` and never blocking:
// `chosen` gets the path, or none when the user cancelled. It offers only `nameFilter`'s files,
// adds `suffix` to a name typed without one and starts in `location`'s folder (see SaveFolder),
// with `defaultName` filled in. The dialog deletes itself once answered.
namespace SaveFileDialog {

struct Kind
{
    QString title;
    QString nameFilter;
    QString suffix;
    QStandardPaths::StandardLocation location;
};

void ask(QWidget *parent, const Kind &kind, const QString &defaultName,
         std::function<void(std::optional<QString> path)> chosen);

} // namespace SaveFileDialog
