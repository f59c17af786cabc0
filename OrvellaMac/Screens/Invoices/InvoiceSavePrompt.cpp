#include "InvoiceSavePrompt.h"

#include "Platform/SaveFolder.h"

#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

void FileDialogSavePrompt::ask(QWidget *parent, const QString &defaultName, Done done)
{
    auto *dialog = new QFileDialog(parent, QCoreApplication::translate("InvoiceSavePrompt", "Export PDF"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilter(QCoreApplication::translate("InvoiceSavePrompt", "PDF documents (*.pdf)"));
    dialog->setDefaultSuffix(QStringLiteral("pdf"));
    dialog->setDirectory(SaveFolder::initial(QStandardPaths::DocumentsLocation));
    dialog->selectFile(defaultName);
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog, done = std::move(done)](int result) {
        const QStringList files = dialog->selectedFiles();
        if (result == QDialog::Accepted && !files.isEmpty())
            done(files.first());
        else
            done(std::nullopt);
    });
    dialog->open();
}
