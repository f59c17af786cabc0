/*
 * Shows one virtual invoice's paper, found by id in the store's loaded invoice list, and keeps the
 * header, tools and content in step with that list. The constructor builds the export button and
 * the share menu. bindStore() then connects the list's state changes to sync(), which looks the
 * row up again each time. sync() retitles the header, shows or hides the toolbar actions,
 * publishes or withdraws the focused export action, and swaps in the paper or a not-found view.
 * When the shown id changes, it also writes a PDF to the store's temporary folder. Export works on
 * the row as loaded when it runs, while the share menu works on the file prepared earlier.
 */
#include "VirtualInvoiceDetailScreen.h"

#include "UI/LinkFailureAlert.h"
#include "InvoicePaper.h"
#include "InvoicePdfExporter.h"
#include "InvoiceSavePrompt.h"
#include "VirtualInvoicesScreen.h"

#include "App/Model/MacAppModel.h"
#include "App/Model/MacEnvironment.h"
#include "Stores/Invoices/VirtualInvoicesStore.h"
#include "UI/ContentUnavailableView.h"
#include "UI/DetachedTask.h"
#include "UI/EmptyStateView.h"
#include "UI/FocusedValues.h"
#include "UI/Layouts.h"
#include "UI/LoadStateView.h"
#include "UI/PageSwap.h"
#include "UI/PlainScrollArea.h"
#include "UI/ListScreenContext.h"
#include "UI/ScreenHeader.h"
#include "UI/SymbolIcon.h"
#include "UI/SharedVocabulary.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QScrollArea>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

VirtualInvoiceDetailScreen::VirtualInvoiceDetailScreen(MacEnvironment &environment,
                                                       std::shared_ptr<VirtualInvoicesStore> store, qint64 id,
                                                       InvoiceSavePrompt *prompt, QWidget *parent)
    : QWidget(parent)
    , m_environment(environment)
    , m_id(id)
    , m_store(std::move(store))
    , m_frame(this, ListScreenContext{&environment.defaults(), environment.resourceUsage(), std::nullopt},
              QStringLiteral("virtualInvoiceDetail"), tr("Virtual Invoice"))
{
    // The tool buttons are children of the header and live in its toolbar, where sync() hides them
    // through their actions until an invoice is shown.
    ScreenHeader *header = m_frame.header();
    m_exportButton = new QToolButton(header);
    m_exportButton->setObjectName(QStringLiteral("exportPDFButton"));
    m_exportButton->setText(tr("Export PDF\u2026"));
    m_exportButton->setIcon(SymbolIcon::icon(QStringLiteral("arrow.down.doc")));
    m_exportButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_exportButton->setToolTip(tr("Export as PDF (%1)")
                                   .arg(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E).toString(QKeySequence::NativeText))
                                   .toHtmlEscaped());
    connect(m_exportButton, &QToolButton::clicked, this, &VirtualInvoiceDetailScreen::exportShown);
    header->addToolWidget(m_exportButton);
    // No system share sheet on Linux: the menu copies the PDF or shows it in the file manager.
    m_shareButton = new QToolButton(header);
    m_shareButton->setObjectName(QStringLiteral("shareButton"));
    m_shareButton->setText(tr("Share"));
    m_shareButton->setIcon(SymbolIcon::icon(QStringLiteral("square.and.arrow.up")));
    m_shareButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_shareButton->setToolTip(tr("Share the Invoice PDF").toHtmlEscaped());
    m_shareButton->setPopupMode(QToolButton::InstantPopup);
    auto *shareMenu = new QMenu(m_shareButton);
    shareMenu->setObjectName(QStringLiteral("shareMenu"));
    shareMenu->addAction(tr("Copy PDF"), this, &VirtualInvoiceDetailScreen::copyShareFile)
        ->setObjectName(QStringLiteral("copyPDFAction"));
    // Does nothing while there is no share file; sync() keeps the Share button hidden in that case
    // anyway.
    shareMenu->addAction(tr("Show in File Manager"), this, [this] {
        if (m_shareFile)
            LinkFailureAlert::revealOrSay(this, m_shareFile->path);
    })->setObjectName(QStringLiteral("revealPDFAction"));
    m_shareButton->setMenu(shareMenu);
    header->addToolWidget(m_shareButton);
    // The header is bound to the invoice list with a screen-supplied subtitle, which sync() sets
    // to the invoice's period.
    m_frame.bind(m_store->invoices(), {.subtitle = ScreenFrame::Options::Subtitle::Screen});

    m_contentHost = new QWidget(this);
    m_contentLayout = Layouts::column(m_contentHost);
    m_loadState = new LoadStateView(EmptyStatePreset::custom(SharedVocabulary::noData(), QStringLiteral("tray")), m_contentHost,
                                    nullptr, this);
    // The load state view wraps m_contentHost, and the paper or not-found view is swapped into
    // that host's column.
    m_frame.place(m_loadState, m_loadState);

    // The folder is asked for at each export, and is an empty path if the store pointer is null.
    m_exporter = new InvoicePDFExporter(this, prompt, [this] { return m_store ? m_store->temporaryFolder() : QString(); });
    // Runs last, because its first sync() touches the header buttons, the load state view and the
    // exporter, all built above.
    bindStore();
}

VirtualInvoiceDetailScreen::~VirtualInvoiceDetailScreen() = default;

QWidget *VirtualInvoiceDetailScreen::host(MacEnvironment &environment, qint64 id)
{
    // The store host hands the lambda the registry's store for the current account. environment is
    // captured by reference, so it must outlive the host.
    return VirtualInvoicesScreen::storeHost(
        environment, [&environment, id](std::shared_ptr<VirtualInvoicesStore> store) -> QWidget * {
            return new VirtualInvoiceDetailScreen(environment, std::move(store), id);
        });
}

void VirtualInvoiceDetailScreen::bindStore()
{
    LoadableResource<VirtualInvoicesList> &invoices = m_store->invoices();
    m_loadState->setResource(&invoices);
    m_loadState->retryWithCachedLoad();
    connect(&invoices, &LoadableResourceBase::stateChanged, this, &VirtualInvoiceDetailScreen::sync);
    // An immediate sync covers a list that already holds a value and so may never emit
    // stateChanged for this screen.
    sync();
}

std::optional<VirtualInvoiceListItem> VirtualInvoiceDetailScreen::row() const
{
    // Null while the store is missing or the list has no value yet, which makes row() empty.
    const VirtualInvoicesList *list = m_store ? m_store->invoices().state().value() : nullptr;
    const VirtualInvoiceListItem *found = list ? list->row(m_id) : nullptr;
    // Returns a copy, so a caller keeps its row even after a reload replaces the list.
    return found ? std::optional(*found) : std::nullopt;
}

QWidget *VirtualInvoiceDetailScreen::buildPaper(const VirtualInvoiceListItem &shown)
{
    auto *scroll = plainScrollArea(m_contentHost);
    scroll->setObjectName(QStringLiteral("invoicePaperScroll"));
    auto *page = new QWidget(scroll);
    // The margins are 32 points on every side. The paper is capped at 760 points wide and pinned
    // to the top of the page inside the scroll area.
    auto *pageLayout = Layouts::row(page, -1, QMargins(32, 32, 32, 32));
    auto *paper = new InvoicePaper(shown, page);
    paper->setMaximumWidth(760);
    pageLayout->addWidget(paper, 1, Qt::AlignTop);
    scroll->setWidget(page);
    return scroll;
}

void VirtualInvoiceDetailScreen::sync()
{
    // Every step below keys off this one lookup, so the title, the tools and the content agree
    // with each other.
    const std::optional<VirtualInvoiceListItem> shown = row();
    // The header's title is the window's too ("November 2026 — Orvella").
    m_frame.header()->setTitle(shown ? invoiceMonthText(shown->invoice) : tr("Virtual Invoice"));
    m_frame.header()->setSubtitle(shown ? invoicePeriodText(shown->invoice) : QString());
    setToolVisible(m_exportButton, shown.has_value());
    // The focused export command is offered only while an invoice is shown, and is withdrawn
    // otherwise.
    if (shown)
        FocusedValues::of(this)->publishExportAction(this, ExportCommandAction{[this] { exportShown(); }});
    else
        FocusedValues::of(this)->withdrawExportAction(this);

    // A refresh rebuilds the paper; the reader stays where they were.
    PageSwap::replace(m_content, m_contentLayout, [this, &shown]() -> QWidget * {
        // Returns no content while the list has no value, leaving the load state view in charge.
        if (!m_store->invoices().hasValue())
            return nullptr;
        if (shown)
            return buildPaper(*shown);
        // Reached when the list has loaded but has no row with this screen's id.
        auto *notFound = new ContentUnavailableView(tr("Invoice Not Found"), QStringLiteral("doc.text.magnifyingglass"),
                                                    tr("Only the last 12 months of invoices are available."), m_contentHost);
        notFound->setObjectName(QStringLiteral("invoiceNotFound"));
        return notFound;
    });
    // A PDF is written only when the shown id changes, not on every refresh. For example,
    // reloading while invoice 42 is shown keeps the existing file, but going from no row to 42
    // writes one. Going to no row keeps the old file, and the check below hides Share then.
    const std::optional<qint64> id = shown ? std::optional(shown->id()) : std::nullopt;
    if (id != m_shownId) {
        m_shownId = id;
        if (id)
            prepareShareFile();
    }
    // Share needs both a shown invoice and a file, so a skipped write (empty folder) keeps the
    // button hidden.
    setToolVisible(m_shareButton, shown.has_value() && m_shareFile.has_value());
}

void VirtualInvoiceDetailScreen::setToolVisible(QWidget *item, bool visible)
{
    // Scans every toolbar action for the one that wraps item; an item not in the toolbar changes
    // nothing.
    for (QAction *action : m_frame.header()->toolbar()->actions()) {
        if (m_frame.header()->toolbar()->widgetForAction(action) == item)
            action->setVisible(visible);
    }
}

void VirtualInvoiceDetailScreen::prepareShareFile()
{
    const std::optional<VirtualInvoiceListItem> shown = row();
    if (!shown)
        return;
    const QString folder = m_store->temporaryFolder();
    // An empty folder clears any file left from an earlier invoice, so Share cannot offer a stale
    // PDF.
    m_shareFile = folder.isEmpty() ? std::nullopt : makeInvoicePDFFile(shown->invoice, folder);
}

void VirtualInvoiceDetailScreen::copyShareFile()
{
    if (!m_shareFile)
        return;
    // QClipboard takes ownership of the mime data passed to setMimeData.
    auto *data = new QMimeData;
    // The PDF is offered both as a file URL and as raw PDF bytes, so targets that paste files and
    // targets that paste PDF data can both use it.
    data->setUrls({QUrl::fromLocalFile(m_shareFile->path)});
    data->setData(QStringLiteral("application/pdf"), m_shareFile->data);
    QGuiApplication::clipboard()->setMimeData(data);
}

void VirtualInvoiceDetailScreen::exportShown()
{
    // Exports the row as loaded now; with no shown invoice it does nothing.
    if (const std::optional<VirtualInvoiceListItem> shown = row())
        m_exporter->exportInvoice(*shown);
}

#include "moc_VirtualInvoiceDetailScreen.cpp"
