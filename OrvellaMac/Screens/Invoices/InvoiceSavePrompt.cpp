/*
 * Opens the non-blocking save dialog for a PDF export, titled "Export PDF", filtered to PDF files
 * with the pdf extension, starting in the documents folder.
 */
#include "InvoiceSavePrompt.h"

#include "UI/SaveFileDialog.h"

#include <QCoreApplication>

void FileDialogSavePrompt::ask(QWidget *parent, const QString &defaultName, Done done)
{
    SaveFileDialog::ask(parent,
                        {QCoreApplication::translate("InvoiceSavePrompt", "Export PDF"),
                         QCoreApplication::translate("InvoiceSavePrompt", "PDF documents (*.pdf)"), QStringLiteral("pdf"),
                         QStandardPaths::DocumentsLocation},
                        defaultName, std::move(done));
}
