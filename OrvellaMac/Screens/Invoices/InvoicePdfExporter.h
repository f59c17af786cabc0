#pragma once

#include "InvoicePdfRenderer.h"

#include "Stores/Invoices/VirtualInvoiceListItem.h"
#include "UI/PresentedError.h"

#include <QMessageBox>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

class InvoiceSavePrompt;

class QWidget;

// Exports one invoice as PDF for a screen: renders it into the private temporary folder,
// reads it back, asks where to save it and writes it there, and shows a failure in an alert.
// The screen owns it and starts an export with exportInvoice(); a request while the save
// dialog is open is ignored.
//
//   idle --exportInvoice--> rendering --file read back--> offering --dialog closes--> idle
//                               |                             | save failed
//                               +--render failed--> failed <--+--alert closed--> idle
class InvoicePDFExporter : public QObject
{
    Q_OBJECT

public:
    enum class State { idle, rendering, offering, failed };

    // `temporaryFolder` gives the private folder to render into; empty when there is none. Without
    // a prompt, the save dialog asks where to save.
    InvoicePDFExporter(QWidget *host, InvoiceSavePrompt *prompt, std::function<QString()> temporaryFolder);
    ~InvoicePDFExporter() override;

    State state() const { return m_state; }
    // The row being exported: set from the request until the export ends.
    const std::optional<VirtualInvoiceListItem> &invoice() const { return m_invoice; }
    const std::optional<InvoicePDFFile> &file() const { return m_file; }
    const std::optional<PresentedError> &error() const { return m_error; }
    QMessageBox *alert() const { return m_alert; }

    void exportInvoice(const VirtualInvoiceListItem &row);
    // Closes the failure alert.
    void dismissError();

Q_SIGNALS:
    void stateChanged();
    // The PDF was written to this path.
    void exported(const QString &path);

private:
    void setState(State state);
    void fail(const QString &message);
    void saved(const std::optional<QString> &path);

    QPointer<QWidget> m_host;
    std::unique_ptr<InvoiceSavePrompt> m_ownPrompt;
    InvoiceSavePrompt &m_prompt;
    std::function<QString()> m_temporaryFolder;
    State m_state = State::idle;
    std::optional<VirtualInvoiceListItem> m_invoice;
    std::optional<InvoicePDFFile> m_file;
    std::optional<PresentedError> m_error;
    QPointer<QMessageBox> m_alert;
};
