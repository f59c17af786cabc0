/*
 * Lists the monthly virtual invoices in a table beside an inspector for the selected month, with
 * PDF export and the way to each invoice's own page. The constructor wires the table model, the
 * split-cell delegate, the load state view, the inspector keys and the export button. bindStore()
 * then ties the store's invoice list to syncRows(). syncRows() refills the model, reselects rows
 * by invoice id and calls syncSelection(). syncSelection() enables export and builds an inspector
 * only when exactly one selected row exists in the loaded list. Opening an invoice pushes a route
 * with its id. The toolbar, the inspector and the context menu all export through one
 * InvoicePDFExporter.
 */
#include "VirtualInvoicesScreen.h"

#include "InvoicePdfExporter.h"
#include "InvoiceSavePrompt.h"
#include "InvoiceViews.h"

#include "App/Model/MacAppModel.h"
#include "App/Model/MacEnvironment.h"
#include "App/Model/SceneStorage.h"
#include "App/Navigation/MacRoute.h"
#include "App/Navigation/MacRouter.h"
#include "Core/Narrowing.h"
#include "Services/KeychainService.h"
#include "Services/NetworkService.h"
#include "Stores/Invoices/InvoiceFormats.h"
#include "Stores/Invoices/VirtualInvoicesStore.h"
#include "Stores/Invoices/VirtualInvoicesTableModel.h"
#include "Stores/MacStoreRegistry.h"
#include "UI/DetachedTask.h"
#include "UI/EmptyStateView.h"
#include "UI/FocusedValues.h"
#include "UI/InspectorKeys.h"
#include "UI/InspectorSplitView.h"
#include "UI/ListTable.h"
#include "UI/ListScreenContent.h"
#include "UI/LoadStateView.h"
#include "UI/ScreenHeader.h"
#include "UI/StoreHost.h"
#include "UI/SymbolIcon.h"
#include "UI/TableSupport.h"
#include "UI/VisualColors.h"

#include <QApplication>
#include <QHeaderView>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The store of the registry's account, made when the registry first asks for it.
std::function<VirtualInvoicesStore *()> storeMaker(MacEnvironment &environment)
{
    // The maker captures the model, not the environment. It reads the user id each time the
    // registry calls it, so a store made for a new account gets that account's id.
    MacAppModel *model = &environment.model();
    return [model] {
        return new VirtualInvoicesStore(model->services().keychain().getUserId(), model->services().network());
    };
}

// Minimum and starting widths in model order.
std::vector<ColumnWidth> columnWidths()
{
    // Eight pairs of {minimum, starting} width. For example, the second column starts at 200 but
    // is the one stretched to fill the table.
    return {{110, 130}, {120, 200}, {76, 92}, {76, 92}, {60, 76}, {60, 76}, {60, 76}, {70, 84}};
}

// Paints the work and personal split as a small bar with "75 · 25" beside it.
class SplitCellDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // A cell is painted by hand only in the split column and only when it has a personal
        // share. Every other cell uses the default painting.
        const QVariant share = index.data(VirtualInvoicesTableModel::PersonalShareRole);
        if (index.column() != VirtualInvoicesTableModel::split || !share.isValid()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        // Only the cell's panel (selection, hover) comes from the style: handing the style the
        // option with its text would paint "75 · 25" a second time, under the bar.
        QStyleOptionViewItem background(option);
        initStyleOption(&background, index);
        background.text.clear();
        background.features &= ~QStyleOptionViewItem::HasDisplay;
        const QWidget *view = option.widget;
        // Falls back to the application style when the option carries no widget.
        QStyle *style = view ? view->style() : QApplication::style();
        style->drawPrimitive(QStyle::PE_PanelItemViewItem, &background, painter, view);
        // Cells are inset by 6 points on each side. For a 150-wide cell the inner rect is 138
        // wide: the text takes its trailing 52, and the bar gets 138 - 62 = 76, leaving a 10-point
        // gap before the text. Narrow cells clamp the bar width to 0.
        const QRectF cell = QRectF(option.rect).adjusted(6, 0, -6, 0);
        const QRectF text(cell.right() - 52, cell.top(), 52, cell.height());
        const QRectF bar(cell.left(), cell.center().y() - 3, std::max(cell.width() - 62, 0.0), 6);
        // The role holds the personal fraction, and work is its complement. For example, 0.25
        // gives segments of 0.75 and 0.25.
        const double personal = share.toDouble();
        const std::vector<ShareSegment> segments{{0, 1 - personal, InvoiceColors::work()},
                                                 {1, personal, InvoiceColors::personal()}};
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        QPainterPath capsule;
        capsule.addRoundedRect(bar, 3, 3);
        // Clipping to the rounded rect gives both the track and the segments their capsule ends.
        painter->setClipPath(capsule);
        painter->fillRect(bar, VisualColors::track().resolved(option.palette));
        // Segments with a value of 0 or less get no frame and are skipped, so only the track shows
        // where they would be.
        const auto frames = ShareSegments::frames(segments, bar.width());
        for (std::size_t i = 0; i < segments.size(); ++i) {
            if (frames[i])
                painter->fillRect(QRectF(bar.left() + frames[i]->first, bar.top(), frames[i]->second, bar.height()),
                                  segments[i].color.resolved(option.palette));
        }
        // Clipping is switched off so the label isn't cut to the bar's capsule; restore() below
        // undoes the pen and the render hint.
        painter->setClipping(false);
        painter->setPen(VisualColors::secondary().resolved(option.palette));
        // The label is the model's display text, not text rebuilt from the share.
        painter->drawText(text, Qt::AlignRight | Qt::AlignVCenter, index.data().toString());
        painter->restore();
    }
};

} // namespace

VirtualInvoicesScreen::VirtualInvoicesScreen(MacEnvironment &environment, std::shared_ptr<VirtualInvoicesStore> store,
                                             SceneStorage scene, InvoiceSavePrompt *prompt, QWidget *parent)
    : QWidget(parent), m_environment(environment), m_scene(std::move(scene)), m_store(std::move(store)),
      m_frame(this, listScreenContext(m_environment, m_scene), QStringLiteral("virtualInvoices"), tr("Virtual Invoices"))
{
    m_model = new VirtualInvoicesTableModel(this);
    m_table = new QTableView;
    m_table->setObjectName(QStringLiteral("virtualInvoicesTable"));
    m_table->setModel(m_model);
    m_table->setItemDelegate(new SplitCellDelegate(m_table));
    // Columns marked to start hidden are hidden before ListTable::setUp, which receives the scene
    // storage and columnsKey.
    for (int column = 0; column < VirtualInvoicesTableModel::columnCount_; ++column)
        m_table->horizontalHeader()->setSectionHidden(column, VirtualInvoicesTableModel::startsHidden(column));
    // The second column takes the width the others leave.
    ListTable::setUp(m_table, columnWidths(), 1, VirtualInvoicesTableModel::columnIds(), m_scene,
                     QString::fromLatin1(columnsKey));

    auto *tableColumn = new QWidget;
    m_statusBar = new TableStatusBar;
    m_statusBar->setObjectName(QStringLiteral("virtualInvoicesStatus"));
    ListTable::placeFramed(tableColumn, m_table, {m_statusBar});
    auto *loadState = new LoadStateView(
        EmptyStatePreset::custom(tr("No Invoices Yet"), QStringLiteral("doc.text"),
                                 tr("Invoices are generated at the end of each month from your tracked activity.")),
        tableColumn);
    // The inspector sits beside the table. The keys below make Escape close it and give the table
    // a primary action.
    m_frame.place(loadState, loadState, ScreenFrame::Inspector::Beside);
    auto *keys = new InspectorKeys(m_table, m_frame.splitView());
    keys->closeOnEscape();
    // Modifiers are ignored. With no row or several rows selected, the action does nothing.
    keys->setPrimaryAction([this](Qt::KeyboardModifiers) {
        const QModelIndexList rows = m_table->selectionModel()->selectedRows();
        if (rows.size() == 1)
            openInvoice(m_model->data(rows.first(), VirtualInvoicesTableModel::InvoiceIdRole).toLongLong());
    });
    buildToolbar();

    // The folder source matches the detail screen's: an empty path if the store pointer is null.
    m_exporter = new InvoicePDFExporter(this, prompt, [this] { return m_store ? m_store->temporaryFolder() : QString(); });

    bindFrame();
    connect(m_table, &QTableView::doubleClicked, this, [this](const QModelIndex &index) {
        openInvoice(m_model->data(index, VirtualInvoicesTableModel::InvoiceIdRole).toLongLong());
    });
    connect(m_table, &QTableView::customContextMenuRequested, this, &VirtualInvoicesScreen::showContextMenu);
    // Each selection change rebuilds the inspector and updates the export state at once.
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this, &VirtualInvoicesScreen::syncSelection);
    bindStore();
}

VirtualInvoicesScreen::~VirtualInvoicesScreen() = default;

std::shared_ptr<VirtualInvoicesStore> VirtualInvoicesScreen::store(MacEnvironment &environment)
{
    // Uses the same registry key and maker that storeHost() passes, so both paths ask the registry
    // for the same store.
    return environment.model().registry().store<VirtualInvoicesStore>(
        QString::fromLatin1(VirtualInvoicesStore::registryKey), storeMaker(environment));
}

QWidget *VirtualInvoicesScreen::storeHost(MacEnvironment &environment,
                                          std::function<QWidget *(std::shared_ptr<VirtualInvoicesStore>)> content)
{
    return new StoreHost<VirtualInvoicesStore>(environment.model().registry(),
                                               QString::fromLatin1(VirtualInvoicesStore::registryKey),
                                               storeMaker(environment), std::move(content));
}

QWidget *VirtualInvoicesScreen::host(MacEnvironment &environment, SceneStorage scene)
{
    // The scene storage is copied into the lambda, so each screen the host builds for a new store
    // gets the same window storage.
    return storeHost(environment, [&environment, scene](std::shared_ptr<VirtualInvoicesStore> shown) -> QWidget * {
        return new VirtualInvoicesScreen(environment, std::move(shown), scene);
    });
}

QString VirtualInvoicesScreen::monthCountText(qint64 months)
{
    // Exactly one month uses the singular form directly. Any other count passes through countShown
    // for tr's %n.
    return months == 1 ? tr("%n month", nullptr, 1)
                       : tr("%n months", nullptr, countShown(months));
}

QString VirtualInvoicesScreen::statusSummary(qsizetype rows, qint64 total)
{
    // Fewer rows than the total means the list is cut short. For example, 12 rows of 20 gives
    // "Last 12 of 20 months", while 12 of 12 falls through to "12 months".
    if (rows < total)
        return tr("Last %1 of %n months", nullptr,
            countShown(total)).arg(rows);
    return monthCountText(rows);
}

void VirtualInvoicesScreen::buildToolbar()
{
    m_exportButton = new QToolButton(m_frame.header());
    m_exportButton->setObjectName(QStringLiteral("exportPDFButton"));
    m_exportButton->setText(tr("Export PDF\u2026"));
    m_exportButton->setIcon(SymbolIcon::icon(QStringLiteral("arrow.down.doc")));
    m_exportButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_exportButton->setToolTip(
        tr("Export the Selected Invoice as PDF (%1)")
            .arg(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E).toString(QKeySequence::NativeText))
            .toHtmlEscaped());
    // Starts disabled; syncSelection() enables it while exactly one loaded row is selected.
    m_exportButton->setEnabled(false);
    connect(m_exportButton, &QToolButton::clicked, this, &VirtualInvoicesScreen::exportSelected);
    m_frame.header()->addToolWidget(m_exportButton);
}

void VirtualInvoicesScreen::bindFrame()
{
    LoadableResource<VirtualInvoicesList> *invoices = &m_store->invoices();
    // The header's leading text is the list's total month count, or nothing while no list is
    // loaded. The lambda holds a raw pointer to the store's resource, which m_store keeps alive.
    m_frame.bind(*invoices, {.leading = [invoices]() -> std::optional<QString> {
        const VirtualInvoicesList *list = invoices->state().value();
        return list ? std::optional(monthCountText(list->total)) : std::nullopt;
    }});
}

void VirtualInvoicesScreen::bindStore()
{
    LoadableResource<VirtualInvoicesList> &invoices = m_store->invoices();
    m_frame.loadState()->setResource(&invoices);
    m_frame.loadState()->retryWithCachedLoad();
    connect(&invoices, &LoadableResourceBase::stateChanged, this, &VirtualInvoicesScreen::syncRows);
    syncRows();
}

void VirtualInvoicesScreen::syncRows()
{
    const VirtualInvoicesList *list = m_store->invoices().state().value();
    // The selection is kept by id across a reload.
    QList<qint64> selected;
    for (const QModelIndex &index : m_table->selectionModel()->selectedRows())
        selected.append(m_model->data(index, VirtualInvoicesTableModel::InvoiceIdRole).toLongLong());
    m_model->setRows(list ? list->rows : std::vector<VirtualInvoiceListItem>());
    for (qint64 id : std::as_const(selected)) {
        // rowOfId gives a negative row for an id missing from the new rows, and that id is
        // skipped.
        if (const int row = m_model->rowOfId(id); row >= 0)
            m_table->selectionModel()->select(m_model->index(row, 0),
                                              QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    // A list with no value clears the summary.
    m_statusBar->setSummary(list ? statusSummary(qsizetype(list->rows.size()), list->total) : QString());
    // Called even when the selection ids are unchanged, because the selected row's data may differ
    // after the reload.
    syncSelection();
}

std::optional<VirtualInvoiceListItem> VirtualInvoicesScreen::selectedRow() const
{
    const QModelIndexList rows = m_table->selectionModel()->selectedRows();
    // No selection, several selected rows, or no loaded list all give nothing. The id is then
    // looked up in the store's list, so a row the list no longer has also gives nothing.
    if (rows.size() != 1 || !m_store || !m_store->invoices().state().value())
        return std::nullopt;
    const qint64 id = m_model->data(rows.first(), VirtualInvoicesTableModel::InvoiceIdRole).toLongLong();
    if (const VirtualInvoiceListItem *row = m_store->invoices().state().value()->row(id))
        return *row;
    return std::nullopt;
}

void VirtualInvoicesScreen::syncSelection()
{
    const std::optional<VirtualInvoiceListItem> row = selectedRow();
    m_exportButton->setEnabled(row.has_value());
    if (row) {
        FocusedValues::of(this)->publishExportAction(this, ExportCommandAction{[this] { exportSelected(); }});
    } else {
        FocusedValues::of(this)->withdrawExportAction(this);
    }
    if (!row) {
        // Reached with no row or several rows selected; the flag tells the placeholder which of
        // the two cases it is.
        m_frame.splitView()->showPlaceholder(m_table->selectionModel()->selectedRows().size() > 1,
                                 tr("Select a month to see its compensation and activity breakdown."));
        return;
    }
    // A new inspector is built for each change to a single valid selection.
    auto *inspector = new VirtualInvoiceInspector(*row);
    const qint64 id = row->id();
    // The row is copied into the export lambda, so the inspector exports the invoice as it was
    // when built. syncRows() rebuilds the inspector after each reload.
    const VirtualInvoiceListItem exported = *row;
    connect(inspector, &VirtualInvoiceInspector::openInvoiceRequested, this, [this, id] { openInvoice(id); });
    connect(inspector, &VirtualInvoiceInspector::exportPDFRequested, this,
            [this, exported] { m_exporter->exportInvoice(exported); });
    m_frame.splitView()->setInspector(inspector);
}

void VirtualInvoicesScreen::exportSelected()
{
    if (const std::optional<VirtualInvoiceListItem> row = selectedRow())
        m_exporter->exportInvoice(*row);
}

bool VirtualInvoicesScreen::showsInspector() const
{
    return m_frame.splitView()->isInspectorPresented();
}

void VirtualInvoicesScreen::setShowsInspector(bool shows)
{
    m_frame.splitView()->setInspectorPresented(shows);
}

void VirtualInvoicesScreen::openInvoice(qint64 id)
{
    // Pushes a virtual invoice route carrying this id onto the router.
    m_environment.model().router().push(MacRoute::virtualInvoice(id));
}

void VirtualInvoicesScreen::showContextMenu(const QPoint &position)
{
    const QModelIndex index = m_table->indexAt(position);
    QList<qint64> ids;
    for (const QModelIndex &row : m_table->selectionModel()->selectedRows())
        ids.append(m_model->data(row, VirtualInvoicesTableModel::InvoiceIdRole).toLongLong());
    // Right-clicking an unselected row acts on that row alone. Right-clicking a selected row, or
    // empty space, acts on the current selection.
    if (index.isValid() && !m_table->selectionModel()->isRowSelected(index.row(), QModelIndex()))
        ids = {m_model->data(index, VirtualInvoicesTableModel::InvoiceIdRole).toLongLong()};
    // The menu offers only single-invoice actions, so several ids or none show no menu at all.
    if (ids.size() != 1)
        return;
    // The row is looked up in the model rather than the store, so the menu matches what the table
    // shows.
    const VirtualInvoiceListItem *row = m_model->rowWithId(ids.first());
    if (!row)
        return;
    auto *menu = new QMenu(this);
    // Deleted when closed, so menus from repeated right-clicks don't pile up as children of the
    // screen.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const qint64 id = row->id();
    // Copied so the export acts on this row even if the model is refilled while the menu is open.
    const VirtualInvoiceListItem exported = *row;
    menu->addAction(tr("Open Invoice"), this, [this, id] { openInvoice(id); });
    menu->addAction(tr("Export PDF\u2026"), this, [this, exported] { m_exporter->exportInvoice(exported); });
    menu->popup(m_table->viewport()->mapToGlobal(position));
}

#include "moc_VirtualInvoicesScreen.cpp"
