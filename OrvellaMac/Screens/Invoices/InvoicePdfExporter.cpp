/*
 * Runs at most one invoice PDF export at a time through the states idle, rendering, offering and
 * failed. exportInvoice renders the PDF into a temporary folder and asks the prompt for a path.
 * saved writes the bytes through QSaveFile or fails, and fail keeps a PresentedError and shows an
 * alert whose dismissal goes back to idle. Every state change passes through setState, which emits
 * stateChanged only when the state differs.
 */
#include "InvoicePdfExporter.h"

#include "InvoiceSavePrompt.h"

#include "Core/ErrorMessages.h"
#include "Core/LocalizedError.h"
#include "Core/LogCategory.h"
#include "Core/Logging.h"
#include "UI/ErrorAlert.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QSaveFile>
#include <QUuid>

Q_LOGGING_CATEGORY(lcInvoicePDFExport, "InvoicePDFExport")

namespace {

QString exportFailedTitle()
{
    return QCoreApplication::translate("InvoicePDFExporter", "Couldn't Export PDF");
}

// A file that could not be written, with the system's reason.
class FileWriteError : public LocalizedError
{
public:
    explicit FileWriteError(QString reason) : m_reason(std::move(reason)) {}
    QString errorDescription() const override { return m_reason; }

private:
    QString m_reason;
};

} // namespace

// Without a given prompt the exporter makes and owns a file-dialog prompt; a given prompt is only
// referred to. The host becomes the QObject parent.
InvoicePDFExporter::InvoicePDFExporter(QWidget *host, InvoiceSavePrompt *prompt,
                                       std::function<QString()> temporaryFolder)
    : QObject(host), m_host(host), m_ownPrompt(prompt ? nullptr : std::make_unique<FileDialogSavePrompt>()),
      m_prompt(prompt ? *prompt : *m_ownPrompt), m_temporaryFolder(std::move(temporaryFolder))
{
}

InvoicePDFExporter::~InvoicePDFExporter() = default;

void InvoicePDFExporter::setState(State state)
{
    if (m_state == state)
        return;
    m_state = state;
    Q_EMIT stateChanged();
}

void InvoicePDFExporter::exportInvoice(const VirtualInvoiceListItem &row)
{
    // The pending dialog keeps its file; a failure alert gives way to the new export.
    if (m_state == State::offering || m_state == State::rendering)
        return;
    if (m_alert)
        m_alert->close();
    m_error.reset();
    m_invoice = row;
    setState(State::rendering);
    // A missing folder function or an empty folder counts as a render failure, the same as a
    // failed makeInvoicePDFFile.
    const QString folder = m_temporaryFolder ? m_temporaryFolder() : QString();
    m_file = folder.isEmpty() ? std::nullopt : makeInvoicePDFFile(row.invoice, folder);
    if (!m_file) {
        logCritical(lcInvoicePDFExport, "Rendering the invoice PDF failed");
        fail(QCoreApplication::translate("InvoicePDFExporter", "The invoice couldn't be rendered as a PDF."));
        return;
    }
    setState(State::offering);
    // The prompt may answer after this exporter is gone, and the QPointer then drops the answer.
    QPointer<InvoicePDFExporter> self(this);
    m_prompt.ask(m_host, m_file->filename, [self](std::optional<QString> path) {
        if (self)
            self->saved(path);
    });
}

void InvoicePDFExporter::saved(const std::optional<QString> &path)
{
    // An answer that comes when no offer is pending does nothing.
    if (m_state != State::offering)
        return;
    // The bytes are copied out before the file and invoice are cleared, so both cancel and save
    // leave nothing held.
    const QByteArray data = m_file ? m_file->data : QByteArray();
    m_file.reset();
    m_invoice.reset();
    // A cancelled dialog goes back to idle with no alert.
    if (!path) {
        setState(State::idle);
        return;
    }
    QSaveFile file(*path);
    // QSaveFile writes to a temporary file and replaces the target only on commit. A failed open,
    // a short write or a failed commit all fall through to the failure below.
    if (file.open(QIODevice::WriteOnly) && file.write(data) == data.size() && file.commit()) {
        logInfo(lcInvoicePDFExport, "Exported invoice PDF to %s", qUtf8Printable(Log::priv(*path)));
        setState(State::idle);
        Q_EMIT exported(*path);
        return;
    }
    // The system's error text is wrapped in FileWriteError so that userFacingErrorMessage can
    // build the alert text from it.
    const auto failure = std::make_exception_ptr(FileWriteError(file.errorString()));
    logCritical(lcInvoicePDFExport, "Exporting invoice PDF failed: %s", qUtf8Printable(file.errorString()));
    fail(userFacingErrorMessage(failure));
}

void InvoicePDFExporter::fail(const QString &message)
{
    m_file.reset();
    m_invoice.reset();
    m_error = PresentedError(QUuid::createUuid(), exportFailedTitle(), message);
    setState(State::failed);
    QPointer<InvoicePDFExporter> self(this);
    // Closing the alert calls dismissError through a guarded pointer, so an alert that outlives
    // the exporter calls nothing.
    m_alert = showErrorAlert(m_host, *m_error, [self] {
        if (self)
            self->dismissError();
    });
}

void InvoicePDFExporter::dismissError()
{
    // Only a failed export can be dismissed. The alert is closed after the state is already idle.
    if (m_state != State::failed)
        return;
    m_error.reset();
    setState(State::idle);
    if (m_alert)
        m_alert->close();
}

#include "moc_InvoicePdfExporter.cpp"
