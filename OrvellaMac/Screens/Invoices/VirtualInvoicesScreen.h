#pragma once

#include "App/Model/SceneStorage.h"
#include "Stores/Invoices/VirtualInvoiceListItem.h"
#include "UI/ScreenFrame.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class ActivationRefreshModifier;
class InvoicePDFExporter;
class InvoiceSavePrompt;
class MacEnvironment;
class QTableView;
class QToolButton;
class TableStatusBar;
class VirtualInvoicesStore;
class VirtualInvoicesTableModel;

// The monthly virtual invoices: a table of the last twelve months with a trailing inspector
// for the selected month, PDF export of the selected invoice and the way to an invoice's own
// page. Shows the registry's "virtualInvoices" store, shared with the detail screen; built by its
// store host (host()), which makes it anew for the next account's store.
class VirtualInvoicesScreen : public QWidget
{
    Q_OBJECT

public:
    static constexpr auto columnsKey = "virtualInvoices.columns";

    // Without a prompt, the save dialog asks where to save.
    // `scene` is the window's storage, where the columns and the inspector's visibility are kept.
    VirtualInvoicesScreen(MacEnvironment &environment, std::shared_ptr<VirtualInvoicesStore> store, SceneStorage scene,
                          InvoiceSavePrompt *prompt = nullptr, QWidget *parent = nullptr);
    ~VirtualInvoicesScreen() override;

    // The registry's store of its account, the one storeHost() hands both invoice screens (made
    // when first asked for); the screens themselves get theirs from their host.
    static std::shared_ptr<VirtualInvoicesStore> store(MacEnvironment &environment);
    // A store host over that store, showing what `content` builds for it.
    static QWidget *storeHost(MacEnvironment &environment,
                              std::function<QWidget *(std::shared_ptr<VirtualInvoicesStore>)> content);
    // The screen in its store host, over the store of the registry's account.
    static QWidget *host(MacEnvironment &environment, SceneStorage scene);
    // "Last 12 of 20 months", or the month count of the rows.
    static QString statusSummary(qsizetype rows, qint64 total);
    static QString monthCountText(qint64 months);

    // The selected row: exactly one selected id that a loaded row has.
    std::optional<VirtualInvoiceListItem> selectedRow() const;
    void exportSelected();
    bool showsInspector() const;
    void setShowsInspector(bool shows);
    InvoicePDFExporter *exporter() const { return m_exporter; }
    ActivationRefreshModifier *activationRefresh() const { return m_frame.activation(); }

private:
    void bindFrame();
    void bindStore();
    void syncRows();
    void syncSelection();
    void openInvoice(qint64 id);
    void showContextMenu(const QPoint &position);
    void buildToolbar();

    MacEnvironment &m_environment;
    SceneStorage m_scene;
    std::shared_ptr<VirtualInvoicesStore> m_store;
    ScreenFrame m_frame;
    QToolButton *m_exportButton = nullptr;
    VirtualInvoicesTableModel *m_model;
    QTableView *m_table;
    TableStatusBar *m_statusBar;
    InvoicePDFExporter *m_exporter;
};
