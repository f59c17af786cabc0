/*
 * Opens a non-blocking save dialog configured from a Kind and reports the chosen path, or none,
 * through the callback.
 */
#include "SaveFileDialog.h"

#include "Platform/SaveFolder.h"

#include <QFileDialog>

namespace SaveFileDialog {

void ask(QWidget *parent, const Kind &kind, const QString &defaultName,
         std::function<void(std::optional<QString> path)> chosen)
{
    auto *dialog = new QFileDialog(parent, kind.title);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilter(kind.nameFilter);
    dialog->setDefaultSuffix(kind.suffix);
    dialog->setDirectory(SaveFolder::initial(kind.location));
    dialog->selectFile(defaultName);
    // The connection's context is the dialog, so it goes with the dialog. An accepted dialog with
    // no selected file is reported as a cancel.
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog, chosen = std::move(chosen)](int result) {
        const QStringList files = dialog->selectedFiles();
        if (result == QDialog::Accepted && !files.isEmpty())
            chosen(files.first());
        else
            chosen(std::nullopt);
    });
    // open() shows the dialog window-modal and returns at once; WA_DeleteOnClose frees it after
    // finished.
    dialog->open();
}

} // namespace SaveFileDialog
