#pragma once

#include "InvoicePdfRenderer.h"

#include "Stores/Invoices/VirtualInvoiceListItem.h"
#include "UI/ScreenFrame.h"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>

class InvoicePDFExporter;
class InvoiceSavePrompt;
class LoadStateView;
class MacEnvironment;
class QToolButton;
class QVBoxLayout;
class VirtualInvoicesStore;

// One virtual invoice's own page: its paper under a screen header with the invoice's month as
// its title (and the window's), and "Export PDF…", a share menu for the PDF and Refresh in the
// header's toolbar, found by id in the list the invoices screen shares through the registry
// ("virtualInvoices"). Built by its store host (host()), which makes it anew for the next
// account's store.
class VirtualInvoiceDetailScreen : public QWidget
{
    Q_OBJECT

public:
    VirtualInvoiceDetailScreen(MacEnvironment &environment, std::shared_ptr<VirtualInvoicesStore> store, qint64 id,
                               InvoiceSavePrompt *prompt = nullptr, QWidget *parent = nullptr);
    ~VirtualInvoiceDetailScreen() override;

    // The page in its store host, over the store of the registry's account.
    static QWidget *host(MacEnvironment &environment, qint64 id);

    // The shown invoice: the loaded row with the screen's id.
    std::optional<VirtualInvoiceListItem> row() const;
    const std::optional<InvoicePDFFile> &shareFile() const { return m_shareFile; }
    InvoicePDFExporter *exporter() const { return m_exporter; }
    void exportShown();

private:
    void bindStore();
    void sync();
    QWidget *buildPaper(const VirtualInvoiceListItem &shown);
    void prepareShareFile();
    void copyShareFile();

    MacEnvironment &m_environment;
    qint64 m_id;
    std::shared_ptr<VirtualInvoicesStore> m_store;
    // A toolbar item shown or hidden through its action, as a toolbar requires.
    void setToolVisible(QWidget *item, bool visible);

    ScreenFrame m_frame;
    QToolButton *m_exportButton;
    QToolButton *m_shareButton;
    LoadStateView *m_loadState;
    QWidget *m_contentHost;
    QVBoxLayout *m_contentLayout;
    QPointer<QWidget> m_content;
    std::optional<qint64> m_shownId;
    std::optional<InvoicePDFFile> m_shareFile;
    InvoicePDFExporter *m_exporter;
};
