/*
 * Shows security events in a paged table with a category picker, a load-more banner, a status bar
 * and an inspector beside it. The store owns the category, the selection and the resource. The
 * table's selection is copied into the store and back, with m_syncingSelection stopping the echo.
 * Whenever the store replaces its resource, bindResource moves the connections, banner and load
 * state to the new one and resyncs the rows, and a category change reloads. Copy, Return,
 * double-click and the context menu act on the events chosen.
 */
#include "SecurityLogContent.h"

#include "SecurityLogInspector.h"
#include "SecurityLogTableModel.h"

#include "App/Model/MacEnvironment.h"
#include "App/Model/SceneStorage.h"
#include "Core/Narrowing.h"
#include "Core/UserDefaults.h"
#include "Stores/SecurityLog/SecurityLogStore.h"
#include "UI/CopyButton.h"
#include "UI/DetachedTask.h"
#include "UI/EmptyStateView.h"
#include "UI/PagedFailureBanner.h"
#include "UI/InspectorSplitView.h"
#include "UI/ListScreenContext.h"
#include "UI/ListTable.h"
#include "UI/LoadStateView.h"
#include "UI/ScreenHeader.h"
#include "UI/SegmentedPicker.h"
#include "UI/TableCellDelegate.h"
#include "UI/TableSupport.h"
#include "UI/WhileAlive.h"
#include "UI/SharedVocabulary.h"

#include <QClipboard>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QTableView>
#include <QToolBar>

#include <algorithm>

namespace {

// The key passed with the scene storage to ListTable::setUp for the table's column setup.
constexpr auto columnsKey = "securityLog.columns";

// Minimum and starting widths in model order; the action column takes the width the others leave.
// An IPv4 address keeps all its digits: the column is never narrower than the widest one in the
// fixed-width font the cell draws it in, between the cell's margins.
std::vector<ColumnWidth> columnWidths(const QWidget *table)
{
    // The table's font with the system fixed-width family, so the measured width matches how the
    // cell draws addresses.
    QFont fixed = table->font();
    fixed.setFamily(QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
    // The widest IPv4 text plus 12 for the cell's margins; when it is narrower, the address column
    // keeps 90 and 120.
    const int address = QFontMetrics(fixed).horizontalAdvance(QStringLiteral("255.255.255.255")) + 12;
    // Eight {minimum, starting} pairs, one per model column.
    return {{110, 130}, {160, 240}, {70, 100}, {50, 60}, {std::max(90, address), std::max(120, address)},
            {100, 150}, {60, 90}, {100, 160}};
}

} // namespace

SecurityLogContent::SecurityLogContent(SecurityLogStore &store, MacEnvironment &environment,
                                       SceneStorage scene, QWidget *parent)
    : QWidget(parent)
    , m_store(store)
    , m_environment(environment)
    , m_scene(std::move(scene))
    , m_frame(this, ListScreenContext{&environment.defaults(), environment.resourceUsage(), m_scene},
              QStringLiteral("securityLog"), tr("Security Log"), QStringLiteral("securityLog"))
{

    m_model = new SecurityLogTableModel(this);
    m_table = new QTableView;
    m_table->setObjectName(QStringLiteral("securityLogTable"));
    m_table->setModel(m_model);
    m_table->setItemDelegate(new TableCellDelegate(m_table));
    // The action column is the one that takes the width the other columns leave.
    ListTable::setUp(m_table, columnWidths(m_table), SecurityLogTableModel::Action, SecurityLogTableModel::columnIds(), m_scene,
                     QString::fromLatin1(columnsKey));
    // Key presses on the table go to eventFilter for Copy and Return.
    m_table->installEventFilter(this);

    auto *tableColumn = new QWidget;
    // The load state shows a failed refresh; the banner shows a failed next page.
    m_loadMoreBanner = new PagedFailureBanner(&m_store.resource());
    m_loadMoreBanner->setBannerStyle(QStringLiteral("loadMoreError"), QMargins());
    m_loadMoreBanner->setShowsRefreshFailure(false);
    m_statusBar = new TableStatusBar;
    m_statusBar->setObjectName(QStringLiteral("securityLogStatus"));
    ListTable::placeFramed(tableColumn, m_table, {m_loadMoreBanner, m_statusBar});

    m_loadState = new LoadStateView(EmptyStatePreset::custom(tr("No Security Events"), QStringLiteral("lock.shield"),
                                                             tr("Sign-ins and account changes will appear here.")),
                                    tableColumn);
    // The load state wraps the whole table column, and the inspector sits beside it.
    m_frame.place(m_loadState, m_loadState, ScreenFrame::Inspector::Beside);
    m_split = m_frame.splitView();
    // One inspector for the screen's life: it shows the selected event or its own empty state.
    m_inspector = new SecurityLogInspector;
    m_split->setInspector(m_inspector);

    // The frame reads the store's resource again on each resourceChanged, so Refresh follows the
    // current resource.
    m_frame.bind({[this]() -> LoadableResourceBase * { return &m_store.resource(); }, &m_store,
                  &SecurityLogStore::resourceChanged},
                 {.loadAction = whileAlive(&m_store, [](SecurityLogStore &shown) { return shown.load(); })});
    // Must run before the category code below, which sets m_categories.
    buildToolbar();

    // The sentinel asks the current resource for its next page, with a stop token to cancel;
    // syncStatusBar turns it on only while there is a next cursor and no page is loading.
    m_sentinel = new LoadMoreSentinel(m_table, environment.resourceUsage(), [this](std::stop_token stop) {
        return m_store.resource().loadMore(std::move(stop));
    });

    connect(m_table, &QTableView::doubleClicked, this, [this](const QModelIndex &index) {
        // A double-click acts on just the clicked row's entry and replaces the selection.
        performPrimaryAction({m_model->data(index, SecurityLogTableModel::EntryIdRole).toLongLong()});
    });
    connect(m_table, &QTableView::customContextMenuRequested, this, &SecurityLogContent::showContextMenu);
    // Changes the user makes to the table's selection are written to the store.
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &SecurityLogContent::syncSelectionFromView);
    // A store selection change updates the table first, then the inspector.
    connect(&store, &SecurityLogStore::selectionChanged, this, [this] {
        syncSelectionToView();
        syncInspector();
    });
    connect(&store, &SecurityLogStore::categoryChanged, this, [this] {
        const auto category = m_store.category();
        // Picker index 0 is All; each category sits one past its index in AuditLogCategories::all.
        m_categories->setCurrentIndex(category ? int(*category) + 1 : 0);
        // A new category reloads the list.
        load();
    });
    connect(&store, &SecurityLogStore::resourceChanged, this, &SecurityLogContent::bindResource);

    // Binds the first resource and fills the rows before the picker is set from the store's
    // category.
    bindResource();
    const auto category = store.category();
    m_categories->setCurrentIndex(category ? int(*category) + 1 : 0);
}

void SecurityLogContent::buildToolbar()
{
    ScreenHeader *header = m_frame.header();
    header->toolbar()->setObjectName(QStringLiteral("securityLogToolbar"));
    QStringList titles{tr("All")};
    for (AuditLogCategory category : AuditLogCategories::all())
        titles.append(AuditLogCategories::title(category));
    m_categories = new SegmentedPicker(tr("Category"), titles, header);
    m_categories->setObjectName(QStringLiteral("categoryPicker"));
    // Index 0 clears the category; index i picks entry i - 1 of AuditLogCategories::all.
    connect(m_categories, &SegmentedPicker::currentIndexChanged, this, [this](int index) {
        m_store.setCategory(index == 0 ? std::nullopt : std::optional(AuditLogCategories::all().at(index - 1)));
    });
    header->addToolWidget(m_categories);
}

bool SecurityLogContent::showsInspector() const
{
    return m_split->isInspectorPresented();
}

void SecurityLogContent::setShowsInspector(bool shows)
{
    m_split->setInspectorPresented(shows);
}

void SecurityLogContent::bindResource()
{
    SecurityLogStore::Resource &resource = m_store.resource();
    // replace drops the old resource's connections, so a resource the store has let go no longer
    // drives rows or the status bar.
    m_resourceConnections.replace({
        connect(&resource, &LoadableResourceBase::stateChanged, this, &SecurityLogContent::syncRows),
        connect(&resource, &PagedResourceBase::totalCountChanged, this, &SecurityLogContent::syncStatusBar),
        connect(&resource, &PagedResourceBase::isLoadingMoreChanged, this, &SecurityLogContent::syncStatusBar),
        connect(&resource, &PagedResourceBase::nextCursorChanged, this, &SecurityLogContent::syncStatusBar),
    });
    m_loadMoreBanner->setResource(&resource);
    m_loadState->followState(&resource);
    m_loadState->retryWithCachedLoad();
    // Rows, selection, status bar and inspector are rebuilt for the new resource at once.
    syncRows();
}

void SecurityLogContent::load()
{
    // The task holds only a guarded pointer to the screen; if the screen is gone when the task
    // runs, nothing is loaded.
    QPointer<SecurityLogContent> self(this);
    SecurityLogStore *store = &m_store;
    startDetached([self, store]() -> QCoro::Task<> {
        if (self)
            co_await store->load();
    });
}

void SecurityLogContent::syncRows()
{
    const auto *items = m_store.resource().state().value();
    // With no value yet the table is emptied; the selection is then put back on the new rows.
    m_model->setEntries(items ? *items : std::vector<AuditLogEntry>());
    syncSelectionToView();
    syncStatusBar();
    syncInspector();
}

QString SecurityLogContent::eventCountText(qint64 count)
{
    // One has its own text; any other count, 0 included, uses the plural form.
    return count == 1 ? tr("1 event") : tr("%Ln events", nullptr, countShown(count));
}

void SecurityLogContent::syncStatusBar()
{
    SecurityLogStore::Resource &resource = m_store.resource();
    const qint64 loaded = m_model->rowCount();
    // Without a total, the loaded row count stands in for it and no detail shows; a total of 120
    // with 50 rows gives "120 events" and "50 loaded".
    const qint64 count = resource.totalCount().value_or(loaded);
    m_statusBar->setSummary(eventCountText(count));
    m_statusBar->setDetail(loaded < count ? std::optional(tr("%1 loaded").arg(QLocale().toString(loaded)))
                                          : std::nullopt);
    m_statusBar->setLoading(resource.isLoadingMore());
    m_statusBar->setLoadMoreOf(resource);
    // Off when there is no next page or one is already loading, so the sentinel starts no second
    // page while one runs.
    m_sentinel->setLoadingEnabled(resource.nextCursor().has_value() && !resource.isLoadingMore());
}

void SecurityLogContent::syncSelectionToView()
{
    // Raised while the view is changed from the store, so syncSelectionFromView does not write the
    // same selection back.
    m_syncingSelection = true;
    QItemSelection selection;
    for (qint64 id : m_store.selection()) {
        const int row = m_model->rowOfId(id);
        // Ids not among the loaded rows are skipped and stay in the store; each found row is
        // selected across every column.
        if (row >= 0)
            selection.select(m_model->index(row, 0), m_model->index(row, SecurityLogTableModel::ColumnCount - 1));
    }
    // ClearAndSelect replaces the whole view selection, so an empty store selection clears it.
    m_table->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    m_syncingSelection = false;
}

void SecurityLogContent::syncSelectionFromView()
{
    if (m_syncingSelection)
        return;
    QSet<qint64> ids;
    // selectedRows gives one index per fully selected row; each row's entry id is collected.
    for (const QModelIndex &row : m_table->selectionModel()->selectedRows())
        ids.insert(m_model->data(row, SecurityLogTableModel::EntryIdRole).toLongLong());
    m_store.setSelection(ids);
}

void SecurityLogContent::syncInspector()
{
    const auto selected = m_store.selectedEntries();
    // An entry is shown only when exactly one is selected; none or several leave the inspector's
    // empty state.
    m_inspector->setEntry(selected.size() == 1 ? std::optional(selected.front()) : std::nullopt);
}

void SecurityLogContent::performPrimaryAction(const QSet<qint64> &ids)
{
    // Selects the given ids and then opens the inspector beside the table.
    m_store.setSelection(ids);
    m_split->setInspectorPresented(true);
}

void SecurityLogContent::copyEntries(const std::vector<AuditLogEntry> &entries)
{
    QStringList lines;
    for (const AuditLogEntry &entry : entries)
        lines.append(auditLogCopyLine(entry));
    // Entries are copied one per line, in the order given.
    copyStringToPasteboard(lines.join(QLatin1Char('\n')));
}

void SecurityLogContent::copySelection()
{
    const auto selected = m_store.selectedEntries();
    // An empty selection leaves the clipboard unchanged.
    if (!selected.empty())
        copyEntries(selected);
}

void SecurityLogContent::showContextMenu(const QPoint &position)
{
    const QModelIndex index = m_table->indexAt(position);
    // A click outside any row opens no menu.
    if (!index.isValid())
        return;
    const qint64 clicked = m_model->data(index, SecurityLogTableModel::EntryIdRole).toLongLong();
    // The menu acts on the selection when it was opened on a selected row, else on that row.
    QSet<qint64> ids = m_store.selection().contains(clicked) ? m_store.selection() : QSet<qint64>{clicked};
    std::vector<AuditLogEntry> entries;
    // Entries are gathered in table order, not selection order.
    for (const AuditLogEntry &entry : m_model->entries()) {
        if (ids.contains(entry.id))
            entries.push_back(entry);
    }
    auto *menu = new QMenu(this);
    // The menu deletes itself when closed; the entries were captured when it opened, so later
    // selection changes do not alter what Copy copies.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction *copy = menu->addAction(SharedVocabulary::copy());
    connect(copy, &QAction::triggered, this, [this, entries] { copyEntries(entries); });
    menu->popup(m_table->viewport()->mapToGlobal(position));
}

bool SecurityLogContent::eventFilter(QObject *watched, QEvent *event)
{
    // Only key presses on the table are handled here; everything else goes on to QWidget.
    if (watched == m_table && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // The platform's copy shortcut copies the selection and is consumed.
        if (key->matches(QKeySequence::Copy)) {
            copySelection();
            return true;
        }
        // Return and Enter act on the whole selection, as a double-click acts on one row.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            performPrimaryAction(m_store.selection());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

#include "moc_SecurityLogContent.cpp"
