/*
 * Builds the AI query history screen from the store's paged history resource: a table backed by
 * AiQueryHistoryTableModel, a failure banner, a status footer and an inspector beside the table. A
 * state change of the history goes to syncRows, which gives the rows to the model and then runs
 * syncFooter and syncInspector. Paging, refresh and resource-preference signals run only
 * syncFooter, which decides whether the model may ask for another page. The model's
 * fetchMoreRequested starts loadMore as a detached task guarded by a QPointer. A selection change
 * keeps or rebuilds the inspector and republishes the Copy Link action, which the destructor
 * withdraws.
 */
#include "AiQueryHistoryScreen.h"

#include "AiQueryHistoryCellDelegate.h"
#include "AiQueryHistoryTableModel.h"
#include "AiQueryInspector.h"
#include "AiQueryViews.h"

#include "Stores/AiHistory/AiQueryFormatting.h"
#include "Core/Narrowing.h"
#include "Stores/WebLinks.h"
#include "Platform/ResourceUsagePreference.h"
#include "Platform/UrlOpener.h"
#include "UI/CopyButton.h"
#include "UI/CopyShortcut.h"
#include "UI/DetachedTask.h"
#include "UI/ErrorBanner.h"
#include "UI/Layouts.h"
#include "UI/PagedFailureBanner.h"
#include "UI/FocusedValues.h"
#include "UI/InspectorKeys.h"
#include "UI/InspectorSplitView.h"
#include "UI/LoadStateView.h"
#include "UI/RowContextMenu.h"
#include "UI/ScreenHeader.h"
#include "UI/TableSupport.h"
#include "UI/WhileAlive.h"
#include "UI/ShareMenu.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Scene key for the header's column state; it is used only when the context has a scene.
constexpr auto columnsKey = "aiQueryHistory.columns";

// Wide enough for the longest duration the column shows ("999.99 sec": calls end well within a
// quarter of an hour) in the column's fixed-pitch font, with the cell's padding.
int durationColumnMinimum()
{
    const QFontMetrics metrics(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // The model's duration column formats row.duration with this same function, so this value is
    // in the unit that column uses.
    return metrics.horizontalAdvance(formatAiQueryDuration(999'990)) + 24;
}

} // namespace

QString aiQueryCountText(qint64 count)
{
    // Exactly one takes the singular string; any other count, zero included, takes the plural
    // string with the count passed through countShown.
    return count == 1 ? AiQueryHistoryScreen::tr("%n query", nullptr, 1)
                      : AiQueryHistoryScreen::tr("%n queries", nullptr,
                            countShown(count));
}

QString aiQuerySummaryText(qint64 loaded, std::optional<qint64> totalCount)
{
    // Only a known total larger than the loaded count gives the "of" form: loaded 200 with total
    // 350 gives that form, while no total or a total of 200 or less gives the plain count of 200.
    if (totalCount && *totalCount > loaded)
        return AiQueryHistoryScreen::tr("%1 of %n queries loaded", nullptr,
            countShown(*totalCount)).arg(loaded);
    return aiQueryCountText(loaded);
}

AiQueryHistoryScreen::AiQueryHistoryScreen(AiQueryHistoryStore &store, Context context, QWidget *parent)
    : QWidget(parent), m_store(store), m_context(std::move(context)),
      m_frame(this, m_context, QStringLiteral("aiQueryHistory"), tr("AI Query History"))
{
    m_model = new AiQueryHistoryTableModel(this);
    m_view = new QTableView;
    m_view->setObjectName(QStringLiteral("aiQueryHistoryTableView"));
    m_view->setModel(m_model);
    // The delegate is parented to the view, so the view owns it.
    m_view->setItemDelegate(new AiQueryHistoryCellDelegate(m_view));
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // With the custom policy the view emits customContextMenuRequested, which is connected further
    // down.
    m_view->setContextMenuPolicy(Qt::CustomContextMenu);
    m_view->setWordWrap(false);
    m_view->verticalHeader()->hide();
    // The copy shortcut on the table takes its text from copyText, so it copies the selected
    // queries.
    new CopyShortcut(m_view, [this] { return copyText(); });
    QHeaderView *header = m_view->horizontalHeader();
    header->setSectionsMovable(true);
    // The status capsule with its symbol needs the column's widest 90 points; the duration column
    // is never narrower than its longest value; the query column takes the width the others leave.
    const int duration = durationColumnMinimum();
    new ColumnWidths(header, {{120, 150, 180}, {160, 260, std::nullopt}, {90, 120, std::nullopt}, {70, 90, 90},
                              {duration, duration, duration + 40}}, 1);
    // The header's column state is bound to the scene under columnsKey only when the context has a
    // scene; without one, nothing is bound.
    if (m_context.scene)
        new ColumnStateBinder(header, m_model->columnIds(), *m_context.scene, QString::fromLatin1(columnsKey));

    auto *tablePage = new QWidget;
    auto *tableLayout = Layouts::column(tablePage, 0);
    // The banner follows the same history resource as the table and sits above it on the table
    // page.
    m_failureBanner = new PagedFailureBanner(&m_store.history());
    m_failureBanner->setBannerStyle(QStringLiteral("aiQueryHistoryBanner"), QMargins(8, 8, 8, 8));
    tableLayout->addWidget(m_failureBanner);
    tableLayout->addWidget(new TablePlatter(m_view, TablePlatter::AllEdges), 1);
    m_statusBar = new TableStatusBar;
    m_statusBar->setObjectName(QStringLiteral("aiQueryHistoryStatusBar"));
    tableLayout->addWidget(m_statusBar);

    // The load state view follows the history and uses m_emptyView as its empty view;
    // showsEmptyView compares its current view against m_emptyView.
    auto *loadState = new LoadStateView(EmptyStatePreset::custom(tr("No AI Queries Yet"), QStringLiteral("sparkles")),
                                        tablePage);
    loadState->followState(&m_store.history());
    loadState->retryWithCachedLoad();
    auto *emptyView = new AiQueryHistoryEmptyView;
    connect(emptyView, &AiQueryHistoryEmptyView::openPreferencesRequested, this,
            &AiQueryHistoryScreen::openPreferencesRequested);
    m_emptyView = emptyView;
    loadState->setEmptyView(m_emptyView);
    m_frame.place(loadState, loadState, ScreenFrame::Inspector::Beside);
    (new InspectorKeys(m_view, m_frame.splitView()))->closeOnEscape();

    bindFrame();
    // A QPointer rather than this is captured, so a page request that fires after the screen is
    // destroyed does nothing.
    QPointer<AiQueryHistoryScreen> self(this);
    // The view asks for the next page when its last row comes into view.
    connect(m_model, &AiQueryHistoryTableModel::fetchMoreRequested, this, [self] {
        if (!self)
            return;
        // The coroutine gets its own copy of the pointer and checks it again before touching the
        // store, because it runs detached from this call.
        detachWithAlert(
            [](QPointer<AiQueryHistoryScreen> screen) -> QCoro::Task<> {
                if (screen)
                    co_await screen->m_store.history().loadMore();
            }(self),
            self);
    });
    // The reduced-resources preference feeds the more-available flag in syncFooter, so a change to
    // it has to run syncFooter again.
    if (m_context.resourceUsage)
        connect(m_context.resourceUsage, &ResourceUsagePreference::prefersReducedResourcesChanged, this,
                &AiQueryHistoryScreen::syncFooter);

    AiQueryHistoryStore::History &history = m_store.history();
    // Only a state change can alter the rows; the other history signals below affect only the
    // footer.
    connect(&history, &LoadableResourceBase::stateChanged, this, &AiQueryHistoryScreen::syncRows);
    for (auto signal : {&PagedResourceBase::totalCountChanged, &PagedResourceBase::nextCursorChanged,
                        &PagedResourceBase::isLoadingMoreChanged})
        connect(&history, signal, this, &AiQueryHistoryScreen::syncFooter);
    connect(&history, &LoadableResourceBase::isRefreshingChanged, this, &AiQueryHistoryScreen::syncFooter);
    connect(&history, &LoadableResourceBase::lastUpdatedChanged, this, &AiQueryHistoryScreen::syncFooter);
    connect(m_view->selectionModel(), &QItemSelectionModel::selectionChanged, this, &AiQueryHistoryScreen::syncInspector);
    // A double click opens a detail page only when exactly one row is selected.
    connect(m_view, &QTableView::doubleClicked, this, [this] {
        const auto rows = selectedRows();
        if (rows.size() == 1)
            Q_EMIT openDetailRequested(rows.front().id);
    });
    connect(m_view, &QTableView::customContextMenuRequested, this, [this](const QPoint &position) {
        // A factory is passed rather than a menu, so the menu is built from the selection at the
        // moment it is requested.
        RowContextMenu::show(m_view, position, [this] { return contextMenu(selectedRows(), this); });
    });
    // An initial sync, so rows already held by the store show before any signal arrives.
    syncRows();
}

void AiQueryHistoryScreen::bindFrame()
{
    // Refresh runs the store's refresh, which also refreshes the answers already opened.
    AiQueryHistoryStore::History *history = &m_store.history();
    // The leading text uses the resource's totalCount, not the loaded count, and is left out while
    // no total is known.
    m_frame.bind(*history, {.leading = [history]() -> std::optional<QString> {
                                const auto total = history->totalCount();
                                return total ? std::optional(aiQueryCountText(*total)) : std::nullopt;
                            },
                            .refresh = whileAlive(&m_store, [](AiQueryHistoryStore &store) { return store.refresh(); })});
}

AiQueryHistoryScreen::~AiQueryHistoryScreen()
{
    // publishCopyLink publishes under this screen, so the destructor withdraws the same entry.
    FocusedValues::of(this)->withdrawCopyLinkAction(this);
}

bool AiQueryHistoryScreen::showsEmptyView() const
{
    // True only while the load state view shows m_emptyView rather than any other view.
    return m_frame.loadState()->currentView() == m_emptyView;
}

void AiQueryHistoryScreen::syncRows()
{
    const auto &state = m_store.history().state();
    // When the state holds no value, the model gets an empty list. A value that extends the shown
    // rows is appended by setRows, and any other value replaces them.
    m_model->setRows(state.hasValue() ? *state.value() : std::vector<AiQueryHistoryRow>());
    // The footer counts the model's rows and the inspector follows the selection, so both are
    // synced after every change to the rows.
    syncFooter();
    syncInspector();
}

void AiQueryHistoryScreen::syncFooter()
{
    const AiQueryHistoryStore::History &history = m_store.history();
    // This counts the model's rows, which syncRows has just set from the resource's value.
    const qint64 loaded = qint64(m_model->rows().size());
    m_frame.header()->syncRefreshStatus();
    m_statusBar->setSummary(aiQuerySummaryText(loaded, history.totalCount()));
    m_statusBar->setLoading(history.isLoadingMore());
    m_statusBar->setLoadMoreOf(m_store.history());
    const bool reduced = m_context.resourceUsage && m_context.resourceUsage->prefersReducedResources();
    // The view may fetch only when a cursor exists, no page is loading and reduced resources are
    // not preferred. fetchMore clears the flag, so each page is asked for once until this runs
    // again.
    m_model->setMoreAvailable(history.nextCursor().has_value() && !history.isLoadingMore() && !reduced);
}

ErrorBanner *AiQueryHistoryScreen::banner() const
{
    return m_failureBanner->banner();
}

std::vector<AiQueryHistoryRow> AiQueryHistoryScreen::selectedRows() const
{
    // The selection gives model indexes; ids are read through RowIdRole and matched against the
    // model's rows. The result is in table order and holds full row values.
    QList<qint64> ids;
    for (const QModelIndex &index : m_view->selectionModel()->selectedRows())
        ids.append(index.data(AiQueryHistoryTableModel::RowIdRole).toLongLong());
    std::vector<AiQueryHistoryRow> rows;
    for (const AiQueryHistoryRow &row : m_model->rows()) {
        if (ids.contains(row.id))
            rows.push_back(row);
    }
    return rows;
}

void AiQueryHistoryScreen::selectRows(const QList<qint64> &ids)
{
    QItemSelection selection;
    // Each row whose id is in ids is selected across all columns, replacing the previous
    // selection; ids that are not among the loaded rows are ignored.
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (ids.contains(m_model->rows()[size_t(row)].id))
            selection.select(m_model->index(row, 0), m_model->index(row, m_model->columnCount() - 1));
    }
    m_view->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

QWidget *AiQueryHistoryScreen::inspectorContent() const
{
    return m_frame.splitView()->inspector();
}

void AiQueryHistoryScreen::syncInspector()
{
    const std::vector<AiQueryHistoryRow> rows = selectedRows();
    // This is counted apart from rows so that the placeholder can tell one selection from several.
    const qsizetype selected = m_view->selectionModel()->selectedRows().size();
    // The same query keeps its inspector; another one gets a fresh one.
    QWidget *shown = m_frame.splitView()->inspector();
    if (rows.size() == 1 && shown && shown->property("queryId") == QVariant(rows.front().id))
        return publishCopyLink();
    if (rows.size() == 1) {
        const qint64 id = rows.front().id;
        // A new inspector for the row's detail resource. Tagging it with queryId lets the next
        // selection change recognise it.
        auto *inspector = new AiQueryInspector(m_store.detail(id));
        connect(inspector, &AiQueryInspector::openDetailsRequested, this, [this, id] { Q_EMIT openDetailRequested(id); });
        inspector->setProperty("queryId", id);
        m_frame.splitView()->setInspector(inspector);
    } else {
        // With no single row, the placeholder is told whether several rows are selected; no
        // selection passes false.
        m_frame.splitView()->showPlaceholder(selected > 1, tr("Select a query to see its answer and context."));
    }
    publishCopyLink();
}

std::optional<QUrl> AiQueryHistoryScreen::webURL(qint64 id) const
{
    // Without a login callback an empty login is passed, and WebLinks decides whether any URL
    // results.
    const QString login = m_context.login ? m_context.login() : QString();
    return WebLinks::aiQueryHistoryWebURL(login, id);
}

void AiQueryHistoryScreen::publishCopyLink()
{
    const std::vector<AiQueryHistoryRow> rows = selectedRows();
    std::optional<CopyLinkCommandAction> action;
    // The action carries a URL only for exactly one selected row with a web URL; otherwise nullopt
    // is published for this screen.
    if (rows.size() == 1) {
        if (const auto url = webURL(rows.front().id))
            action = CopyLinkCommandAction{*url};
    }
    FocusedValues::of(this)->publishCopyLinkAction(this, action);
}

QString AiQueryHistoryScreen::copyText() const
{
    QStringList queries;
    // Queries keep their own line breaks, so a multi-line query spans several lines of the copied
    // text.
    for (const AiQueryHistoryRow &row : selectedRows())
        queries.append(row.query);
    return queries.join(QLatin1Char('\n'));
}

QCoro::Task<> AiQueryHistoryScreen::copyAnswer(qint64 id)
{
    // A QPointer is used because the detail may be destroyed during the await. The first check
    // runs before any await, while the reference from the store is still live.
    QPointer<AiQueryHistoryStore::Detail> detail(&m_store.detail(id));
    if (!detail->state().hasValue())
        co_await detail->loadCached();
    // This is checked again after the await, since the detail may be gone or the cached load may
    // still have left no value.
    if (!detail || !detail->state().hasValue())
        co_return;
    const QString response = detail->state().value()->response();
    // An empty response copies nothing and leaves the pasteboard unchanged.
    if (!response.isEmpty())
        copyStringToPasteboard(response);
}

QMenu *AiQueryHistoryScreen::contextMenu(const std::vector<AiQueryHistoryRow> &rows, QWidget *parent)
{
    // No rows means no menu, and callers get nullptr.
    if (rows.empty())
        return nullptr;
    auto *menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("aiQueryHistoryContextMenu"));
    // With several rows there is a single action that copies all the queries joined by newlines;
    // the text is captured now, so later selection changes do not alter it.
    if (rows.size() > 1) {
        QStringList queries;
        for (const AiQueryHistoryRow &row : rows)
            queries.append(row.query);
        const QString text = queries.join(QLatin1Char('\n'));
        menu->addAction(tr("Copy Queries"), this, [text] { copyStringToPasteboard(text); });
        return menu;
    }
    const AiQueryHistoryRow row = rows.front();
    menu->addAction(tr("Open Details"), this, [this, id = row.id] { Q_EMIT openDetailRequested(id); });
    menu->addSeparator();
    menu->addAction(tr("Copy Query"), this, [query = row.query] { copyStringToPasteboard(query); });
    QPointer<AiQueryHistoryScreen> self(this);
    // The answer may still need loading, so this action starts copyAnswer as a detached coroutine.
    // self is checked when the action fires and again when the coroutine starts.
    menu->addAction(tr("Copy Answer"), this, [self, id = row.id] {
        if (self)
            startDetached([self, id]() -> QCoro::Task<> {
                if (self)
                    co_await self->copyAnswer(id);
            });
    });
    // Share items are added only when a web URL can be made for the row.
    if (const auto url = webURL(row.id)) {
        menu->addSeparator();
        ShareMenu::addLinkItems(menu, *url, m_context.opener, m_context.siteHost);
    }
    return menu;
}

#include "moc_AiQueryHistoryScreen.cpp"
