/*
 * Builds the commands screen and keeps it in step with a CommandsStore: a token search field with
 * host, shell and exit-status menus, a stacked list area that shows the table, a filtered-empty
 * page or the load state, an inspector column, a status bar and a copy progress row. When the
 * store announces a new list, bindList reconnects to it and syncList hands its rows to the table
 * and picks the page to show. Edits of the search reach m_search only through searchEdited, which
 * schedules a query, debounced when its text changed, for the store to apply. Selection changes
 * drive the inspector, the status bar and the published copy-link action. Visibility changes run
 * detached, one command at a time, through each command's detail store from the registry.
 */
#include "CommandsView.h"

#include "Core/AppSettings.h"
#include "ClipboardText.h"
#include "CommandInspector.h"
#include "CommandSearch.h"
#include "CommandsContextMenu.h"
#include "CommandsSelectionCopy.h"
#include "CommandsSkeleton.h"
#include "CommandsTable.h"
#include "TopCommandsStrip.h"

#include "UI/FocusChain.h"

#include "App/Navigation/MacRoute.h"
#include "App/Navigation/MacRouter.h"
#include "Core/AwaitSignal.h"
#include "Core/UserDefaults.h"
#include "Platform/UrlOpener.h"
#include "Stores/Commands/CommandDetailStore.h"
#include "Stores/Commands/CommandsStore.h"
#include "Stores/MacStoreRegistry.h"
#include "UI/BusyIndicator.h"
#include "UI/DetachedTask.h"
#include "UI/EmptyStateView.h"
#include "UI/ErrorAlert.h"
#include "UI/ErrorBanner.h"
#include "UI/FilterMenu.h"
#include "UI/FocusedValues.h"
#include "UI/InspectorPane.h"
#include "UI/InspectorPlaceholder.h"
#include "UI/InspectorSplitView.h"
#include "UI/LoadStateView.h"
#include "UI/PresentedError.h"
#include "UI/ListScreenContext.h"
#include "UI/ScreenHeader.h"
#include "UI/SharedVocabulary.h"
#include "UI/TableSupport.h"
#include "UI/TokenizedSearchField.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QStackedWidget>
#include <QUuid>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Key under which the scene storage keeps the table's column customisation; it is bound only when
// the view has a scene.
constexpr auto kColumnsKey = "commands.columns";

// The store is held while it loads; a coroutine's parameters live in its frame.
QCoro::Task<> loadStore(std::weak_ptr<CommandsStore> store)
{
    // When the store is already gone, nothing is loaded and the task ends at once.
    if (auto alive = store.lock())
        co_await alive->load();
}

// Uppercases the first character of each space-separated word, for menu labels, e.g. "fish shell"
// gives "Fish Shell"; a run of spaces yields empty words, which stay empty so that the join puts
// the spacing back unchanged.
QString capitalisedWords(const QString &text)
{
    QStringList words = text.split(QLatin1Char(' '));
    for (QString &word : words) {
        if (!word.isEmpty())
            word[0] = word[0].toUpper();
    }
    return words.join(QLatin1Char(' '));
}

// Runs the visibility changes of a list run: one command after the other, each through the
// command's own store, stopping at the first failure.
QCoro::Task<> runVisibilityChanges(MacStoreRegistry &registry, GraphQLClient &client, ShareLevel level,
                                   QList<qint64> ids, QPointer<CommandsView> view,
                                   std::function<void(QString)> showError)
{
    // `ids` is a by-value parameter, so the list walked lives in the coroutine frame however long
    // the awaits take.
    for (qint64 id : ids) {
        // The command's detail store comes from the registry under the command's key, with a
        // factory that makes one for this client; holding the shared_ptr keeps it alive across the
        // awaits below.
        std::shared_ptr<CommandDetailStore> store = registry.store<CommandDetailStore>(
            CommandDetailStore::registryKey(id), [&client, id] { return new CommandDetailStore(client, id); });
        // A store with no value yet reads its cached state first, so the change below starts from
        // a loaded command.
        if (!store->resource().state().hasValue())
            co_await store->resource().loadCached();
        // A change of this command already under way is waited for, then this one is applied.
        while (store->isUpdatingVisibility()) {
            // The awaitable is made before it is awaited; the loop checks again on waking, because
            // another change may have started before this coroutine resumed.
            auto changed = awaitSignal(store.get(), &CommandDetailStore::isUpdatingVisibilityChanged);
            co_await std::move(changed);
        }
        co_await store->setVisibility(level, CommandDetailStore::LevelCheck::Known);
        // The error is read after each command. The first failure stops the run: the remaining ids
        // are not touched, and those already changed keep their new level.
        if (const std::optional<StoreError> error = store->mutationError()) {
            // With the screen gone the error stays on the store, for its picker to show.
            if (view) {
                // Cleared before the alert, so that the error is shown once, through this screen.
                store->setMutationError(std::nullopt);
                showError(error->message());
            }
            co_return;
        }
    }
}

} // namespace

// m_search starts from the store's current query, so the field shows what the store already
// filters by; m_frame takes pointers into m_environment and m_scene.
CommandsView::CommandsView(const CommandsEnvironment &environment, std::shared_ptr<CommandsStore> store,
                           std::optional<SceneStorage> scene, QWidget *parent)
    : QWidget(parent)
    , m_environment(environment)
    , m_store(std::move(store))
    , m_search(CommandSearch::searchState(m_store->query()))
    , m_scene(std::move(scene))
    , m_frame(this, ListScreenContext{&m_environment.defaults, m_environment.resourceUsage, m_scene},
              QStringLiteral("commands"), tr("Commands"), QStringLiteral("commandsView"))
{
    // Typed text restarts this single-shot timer. On timeout the pending query is taken out with
    // exchange, so that a later timeout with nothing pending applies nothing.
    m_debounce.setSingleShot(true);
    m_debounce.setInterval(kSearchDebounceMs);
    connect(&m_debounce, &QTimer::timeout, this, [this] {
        if (m_pendingQuery)
            applyQuery(*std::exchange(m_pendingQuery, std::nullopt));
    });

    // The list area fills the main column; syncTopCommands later inserts the strip above it, at
    // index 0.
    auto *main = new QWidget;
    m_mainColumn = new QVBoxLayout(main);
    m_mainColumn->setContentsMargins(0, 0, 0, 0);
    m_mainColumn->setSpacing(0);
    m_mainColumn->addWidget(buildListArea(), 1);

    m_frame.place(main, m_loadState, ScreenFrame::Inspector::Beside);
    // One holder for the column keeps the command's inspector across selections.
    auto *holder = new QWidget;
    holder->setObjectName(QStringLiteral("commandsInspectorHolder"));
    m_inspectorLayout = new QVBoxLayout(holder);
    m_inspectorLayout->setContentsMargins(0, 0, 0, 0);
    m_frame.splitView()->setInspector(holder);

    // Needs m_frame's header and the list area built above, as the tool items are added to that
    // header.
    buildToolItems();
    // Refresh, its status and the activation refresh follow the list the store shows now.
    // The first show takes up a filter asked for before it; later ones load what is missing.
    m_frame.bind({[this]() -> LoadableResourceBase * { return &m_store->list(); }, m_store.get(),
                  &CommandsStore::listChanged},
                 {.leading = [this]() -> std::optional<QString> {
                      // The header's leading label reads "Filtered" whenever the store's query is
                      // not empty.
                      if (m_store->query().isEmpty())
                          return std::nullopt;
                      return tr("Filtered");
                  },
                  .refresh = [store = std::weak_ptr(m_store)]() -> QCoro::Task<> {
                      if (auto alive = store.lock())
                          co_await alive->refresh();
                  },
                  .loadAction = [this] {
                      // exchange sets m_shown on the first call, so only that call runs firstShow;
                      // every later one only loads the store.
                      if (std::exchange(m_shown, true))
                          return loadStore(m_store);
                      return firstShow();
                  }});
    if (m_scene)
        m_table->bindColumns(*m_scene, QString::fromLatin1(kColumnsKey));

    // The store may swap in a new list object, so each announcement rebinds the view to it.
    connect(m_store.get(), &CommandsStore::listChanged, this, &CommandsView::bindList);
    connect(m_store.get(), &CommandsStore::queryChanged, this, &CommandsView::syncSubtitle);
    connect(&m_store->topCommands(), &LoadableResourceBase::stateChanged, this, &CommandsView::syncTopCommands);
    connect(&m_store->hosts(), &LoadableResourceBase::stateChanged, this, &CommandsView::syncHosts);
    // A filter asked for before the first show waits for firstShow to take it; once the screen has
    // been shown, it is taken at once.
    connect(&m_environment.router, &MacRouter::pendingCommandsFilterChanged, this, [this] {
        if (m_shown)
            takePendingFilter();
    });
    // The initial syncs: the signals above fire only on later changes, so the current state is
    // applied here.
    bindList();
    syncTopCommands();
    syncHosts();
    syncMenus();
    syncInspector();
}

CommandsView::~CommandsView()
{
    // The table announces selection changes while Qt tears it down, after this view's members
    // are gone; nothing of that may reach this view.
    disconnect(m_table, nullptr, this, nullptr);
    // The model is disconnected too, because its reset, layout and removal signals are connected
    // to cancelCopy.
    disconnect(m_table->model(), nullptr, this, nullptr);
}

void CommandsView::buildToolItems()
{
    m_searchField = new TokenizedSearchField(m_search);
    m_searchField->setMinimumWidth(240);
    m_searchField->lineEdit()->setPlaceholderText(tr("Search commands"));
    // The field's state changes are the one path by which the search reaches m_search (see
    // searchEdited).
    connect(m_searchField, &TokenizedSearchField::stateChanged, this, &CommandsView::searchEdited);
    m_frame.header()->addToolWidget(m_searchField);

    m_menuBox = new QWidget;
    auto *menus = new QHBoxLayout(m_menuBox);
    menus->setContentsMargins(0, 0, 0, 0);
    QStringList shellLabels;
    // Shell values stay as suggested; only their labels are capitalised.
    for (const QString &shell : CommandSearch::suggestedShells())
        shellLabels.append(capitalisedWords(shell));
    m_shellsMenu = new FilterMenu(tr("Shells"), QStringLiteral("chevron.right.square"), CommandSearch::suggestedShells(),
                                  shellLabels, m_menuBox);
    m_shellsMenu->setObjectName(QStringLiteral("shellsMenu"));
    QStringList codes;
    QStringList codeLabels;
    // Exit codes become string values for the menu, each labelled by its exit status label; the
    // hosts menu is made later, in syncHosts, once hosts are known.
    for (qint64 code : CommandSearch::suggestedExitCodes()) {
        codes.append(QString::number(code));
        codeLabels.append(CommandSearch::exitStatusLabel(codes.last()));
    }
    m_statusMenu = new FilterMenu(tr("Exit Status"), QStringLiteral("checkmark.circle"), codes, codeLabels, m_menuBox);
    m_statusMenu->setObjectName(QStringLiteral("exitStatusMenu"));
    menus->addWidget(m_shellsMenu);
    menus->addWidget(m_statusMenu);
    connect(m_shellsMenu, &FilterMenu::selectionChanged, this,
            [this](const QSet<QString> &values) { writeMenuSelection(SearchToken::Kind::Shell, values); });
    connect(m_statusMenu, &FilterMenu::selectionChanged, this,
            [this](const QSet<QString> &values) { writeMenuSelection(SearchToken::Kind::Status, values); });
    m_frame.header()->addToolWidget(m_menuBox);
}

QWidget *CommandsView::buildListArea()
{
    // Three pages: the table page, the filtered-empty page and the load state; syncList picks
    // among them.
    m_listArea = new QStackedWidget(this);
    m_listArea->setObjectName(QStringLiteral("commandsListArea"));

    m_tablePage = new QWidget(m_listArea);
    auto *page = new QVBoxLayout(m_tablePage);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    // Retry refreshes the list. Dismiss clears the refresh error, whose change runs
    // syncList(RowsUnchanged), which hides the banner.
    m_refreshBanner = new ErrorBanner(
        QString(),
        [store = std::weak_ptr(m_store)]() -> QCoro::Task<> {
            if (auto alive = store.lock())
                co_await alive->list().refresh();
        },
        [this] { m_store->list().setRefreshError(std::nullopt); }, m_tablePage);
    m_refreshBanner->setObjectName(QStringLiteral("refreshErrorBanner"));
    page->addWidget(m_refreshBanner);

    // The table asks for more rows through this callback, passing its stop token on to loadMore,
    // so that the table can stop a load it started.
    m_table = new CommandsTable(
        m_environment.resourceUsage,
        [store = std::weak_ptr(m_store)](std::stop_token stop) -> QCoro::Task<> {
            if (auto alive = store.lock()) {
                auto more = alive->list().loadMore(std::move(stop));
                co_await std::move(more);
            }
        },
        m_tablePage);
    page->addWidget(new TablePlatter(m_table, TablePlatter::AllEdges, m_tablePage), 1);

    // Retry here loads the next page again; dismiss clears the load-more error, whose change runs
    // syncStatusBar, which hides this banner.
    m_loadMoreBanner = new ErrorBanner(
        QString(),
        [store = std::weak_ptr(m_store)]() -> QCoro::Task<> {
            if (auto alive = store.lock())
                co_await alive->list().loadMore();
        },
        [this] { m_store->list().setLoadMoreError(std::nullopt); }, m_tablePage);
    m_loadMoreBanner->setObjectName(QStringLiteral("loadMoreErrorBanner"));
    page->addWidget(m_loadMoreBanner);
    page->addWidget(buildCopyRow(m_tablePage));
    m_statusBar = new TableStatusBar(m_tablePage);
    m_statusBar->setObjectName(QStringLiteral("commandsStatusBar"));
    page->addWidget(m_statusBar);
    m_listArea->addWidget(m_tablePage);

    // One selection change updates the status bar count, the inspector and the copy-link action.
    connect(m_table, &CommandsTable::selectedIdsChanged, this, [this] {
        syncStatusBar();
        syncInspector();
        syncCopyLink();
    });
    connect(m_table, &CommandsTable::primaryActionRequested, this, [this](const QList<qint64> &ids) {
        // Only a single row opens the detail; the primary action on several rows does nothing
        // here.
        if (ids.size() == 1)
            openDetail(ids.first());
    });
    connect(m_table, &CommandsTable::copyRequested, this, &CommandsView::copySelection);
    // A copy under way reads the rows it was started over: appended rows leave them in place,
    // any other change ends it.
    connect(m_table->model(), &QAbstractItemModel::modelReset, this, &CommandsView::cancelCopy);
    connect(m_table->model(), &QAbstractItemModel::layoutChanged, this, &CommandsView::cancelCopy);
    // Removed rows end a copy too, since its spans may point past or into changed rows.
    connect(m_table->model(), &QAbstractItemModel::rowsRemoved, this, &CommandsView::cancelCopy);
    connect(m_table, &CommandsTable::spacePressed, this, [this] { setShowsInspector(!showsInspector()); });
    connect(m_table, &CommandsTable::contextMenuRequested, this,
            [this](int row, const QPoint &position) {
                // A fresh menu for each request, deleted when it closes.
                auto *menu = new QMenu(this);
                menu->setObjectName(QStringLiteral("commandsContextMenu"));
                menu->setAttribute(Qt::WA_DeleteOnClose);
                populateContextMenu(*menu, row);
                menu->popup(position);
            });

    // The filtered-empty page's action clears the search text and every token.
    m_filteredPage = new EmptyStateView(EmptyStatePreset::filtered([this] { resetSearch(); }), m_listArea);
    m_filteredPage->setObjectName(QStringLiteral("filteredEmptyState"));
    m_listArea->addWidget(m_filteredPage);

    // The load state shows the setup-needed empty state when there are no commands, and the
    // skeleton while loading.
    m_loadState = new LoadStateView(
        EmptyStatePreset::setupNeeded(tr("No Commands Yet"),
                                      tr("Commands show up here once the Orvella CLI starts tracking your shell.")),
        new QWidget, new CommandsSkeleton, m_listArea);
    m_loadState->setObjectName(QStringLiteral("commandsLoadState"));
    connect(m_loadState, &LoadStateView::setUpThisMacRequested, this, &CommandsView::setUpThisMacRequested);
    connect(m_loadState, &LoadStateView::openDocsRequested, this, &CommandsView::openDocsRequested);
    m_listArea->addWidget(m_loadState);
    return m_listArea;
}

// The hosts menu stays null until syncHosts first builds it; a kind without a menu gives null,
// which callers skip.
FilterMenu *CommandsView::filterMenu(SearchToken::Kind kind) const
{
    switch (kind) {
    case SearchToken::Kind::Host: return m_hostsMenu;
    case SearchToken::Kind::Shell: return m_shellsMenu;
    case SearchToken::Kind::Status: return m_statusMenu;
    default: return nullptr;
    }
}

QList<qint64> CommandsView::selection() const
{
    return m_table->selectedIds();
}

bool CommandsView::showsInspector() const
{
    return m_frame.splitView()->isInspectorPresented();
}

QLabel *CommandsView::subtitleLabel() const
{
    return m_frame.header()->subtitleLabel();
}

QWidget *CommandsView::inspectorColumn() const
{
    return m_frame.splitView()->column();
}

// The pending filter is taken first, so the query scheduled next already includes it.
QCoro::Task<> CommandsView::firstShow()
{
    takePendingFilter();
    scheduleQuery();
    return loadStore(m_store);
}

void CommandsView::bindList()
{
    // Deleting the old context drops every connection to the previous list; on the first call it
    // is null, and deleting null does nothing.
    delete m_listContext;
    auto *context = new QObject(this);
    m_listContext = context;
    CommandsStore::List &list = m_store->list();
    connect(&list, &LoadableResourceBase::stateChanged, context, [this] { syncList(); });
    connect(&list, &PagedResourceBase::nextCursorChanged, context, [this] { syncStatusBar(); });
    connect(&list, &PagedResourceBase::totalCountChanged, context, [this] { syncStatusBar(); });
    connect(&list, &PagedResourceBase::isLoadingMoreChanged, context, [this] { syncStatusBar(); });
    connect(&list, &PagedResourceBase::loadMoreErrorChanged, context, [this] { syncStatusBar(); });
    connect(&list, &LoadableResourceBase::refreshErrorChanged, context, [this] { syncList(RowsUnchanged); });
    m_loadState->followState(&list);
    // Retry holds only a QPointer, so a list object destroyed in the meantime is left alone.
    QPointer<CommandsStore::List> weakList(&list);
    m_loadState->setRetry([weakList]() -> QCoro::Task<> {
        if (weakList)
            co_await weakList->loadCached();
    });
    syncList();
}

void CommandsView::syncList(RowsSync rowsSync)
{
    const CommandsStore::List &list = m_store->list();
    // A list with no value gives the table null, which shows no rows; appendedFrom lets a page
    // that was only appended be inserted, keeping the selection.
    if (rowsSync == RowsChanged) {
        // The table shows the list's rows where the list keeps them; a page appended is inserted.
        m_table->setList(list.state().value(), list.appendedFrom());
    }
    // Rows show the table. An empty result under a non-empty query shows the filtered page.
    // Anything else (loading, failed, or no commands at all) shows the load state.
    if (list.state().hasValue())
        m_listArea->setCurrentWidget(m_tablePage);
    else if (list.state().isEmpty() && !m_store->query().isEmpty())
        m_listArea->setCurrentWidget(m_filteredPage);
    else
        m_listArea->setCurrentWidget(m_loadState);
    const std::optional<StoreError> refreshError = list.refreshError();
    m_refreshBanner->setVisible(refreshError.has_value());
    if (refreshError)
        m_refreshBanner->setMessage(refreshError->message());
    syncStatusBar();
    syncSubtitle();
}

// The counts come from the rows held and the service's total, e.g. total 250 with 100 rows gives
// "250 commands · 100 loaded"; without a total, the loaded count stands in for it.
void CommandsView::syncStatusBar()
{
    const CommandsStore::List &list = m_store->list();
    const auto *rows = list.state().value();
    const qint64 loaded = rows ? qint64(rows->size()) : 0;
    const qint64 total = list.totalCount().value_or(loaded);
    m_statusBar->setSummary(tr("%1 commands · %2 loaded").arg(total).arg(loaded));
    const qsizetype selected = m_table->selectedCount();
    // The selected count appears only from two rows up; one row or none shows no detail.
    m_statusBar->setDetail(selected >= 2 ? std::optional<QString>(tr("%1 selected").arg(selected)) : std::nullopt);
    m_statusBar->setLoading(list.isLoadingMore());
    // A full last page still names a next cursor: once the list holds every command the
    // service counts, there is nothing more to load.
    const bool hasMore = list.nextCursor().has_value() && !(list.totalCount() && loaded >= *list.totalCount());
    if (hasMore) {
        m_statusBar->setLoadMore([store = std::weak_ptr(m_store)]() -> QCoro::Task<> {
            if (auto alive = store.lock())
                co_await alive->list().loadMore();
        });
    } else {
        m_statusBar->setLoadMore({});
    }
    // The table learns whether more exists, so it asks for a page only when one can come.
    m_table->setHasMore(hasMore);
    const std::optional<StoreError> loadMoreError = list.loadMoreError();
    m_loadMoreBanner->setVisible(loadMoreError.has_value());
    if (loadMoreError)
        m_loadMoreBanner->setMessage(loadMoreError->message());
}

void CommandsView::syncSubtitle()
{
    m_frame.header()->syncRefreshStatus();
}

// No top commands, or none loaded, removes the strip; existing data updates it in place; otherwise
// it is made once, with its stored expanded state.
void CommandsView::syncTopCommands()
{
    const auto *commands = m_store->topCommands().state().value();
    if (!commands || commands->isEmpty()) {
        if (m_strip) {
            // Unparenting takes it out of the layout at once; its deletion is left to the event
            // loop.
            m_strip->setParent(nullptr);
            m_strip->deleteLater();
            m_strip = nullptr;
        }
        return;
    }
    if (m_strip) {
        m_strip->setCommands(*commands);
        return;
    }
    const bool expanded = AppSettings::topCommandsExpanded.read(m_environment.defaults);
    m_strip = new TopCommandsStrip(*commands, expanded, this);
    connect(m_strip, &TopCommandsStrip::expandedChanged, this, [this](bool shown) {
        AppSettings::topCommandsExpanded.write(m_environment.defaults, shown);
    });
    connect(m_strip, &TopCommandsStrip::programSelected, this, [this](const QString &program) {
        // Picking a program in the strip adds a program token to the search.
        addToken({SearchToken::Kind::Program, program, std::nullopt});
    });
    m_mainColumn->insertWidget(0, m_strip);
    // Made with its data, after the table: Tab reaches it before the table below it.
    FocusChain::placeBefore(m_strip, m_listArea, this);
}

// Hostnames are deduplicated in order: a host seen again under the same hostname adds no second
// option; each label is made against the whole host list.
void CommandsView::syncHosts()
{
    const auto *hosts = m_store->hosts().state().value();
    const CommandSearch::HostList all = hosts ? hosts->all : CommandSearch::HostList();
    QStringList options;
    QStringList labels;
    for (const auto &host : all) {
        const QString hostname = host.hostname();
        if (options.contains(hostname))
            continue;
        options.append(hostname);
        labels.append(CommandSearch::hostDisplayLabel(hostname, all));
    }
    // A refresh that brings the same hosts keeps the menu (and the toolbar's layout).
    if (m_hostsMenu && options == m_hostOptions && labels == m_hostLabels)
        return;
    // A changed list of hosts rebuilds the menu rather than updating it; the old one leaves the
    // layout at once and is deleted later.
    m_hostOptions = options;
    m_hostLabels = labels;
    if (m_hostsMenu) {
        m_hostsMenu->setParent(nullptr);
        m_hostsMenu->deleteLater();
    }
    m_hostsMenu = new FilterMenu(tr("Hosts"), QStringLiteral("desktopcomputer"), options, labels, m_menuBox);
    m_hostsMenu->setObjectName(QStringLiteral("hostsMenu"));
    // Inserted first in the menu box, ahead of shells and exit status.
    static_cast<QHBoxLayout *>(m_menuBox->layout())->insertWidget(0, m_hostsMenu);
    // The new menu takes the current tokens' selection before its signal is connected.
    syncMenus();
    connect(m_hostsMenu, &FilterMenu::selectionChanged, this,
            [this](const QSet<QString> &values) { writeMenuSelection(SearchToken::Kind::Host, values); });
}

void CommandsView::syncMenus()
{
    for (SearchToken::Kind kind : {SearchToken::Kind::Host, SearchToken::Kind::Shell, SearchToken::Kind::Status}) {
        FilterMenu *menu = filterMenu(kind);
        if (!menu)
            continue;
        // Blocking its signals keeps setSelection from announcing a change, which would run
        // writeMenuSelection and write the same tokens back.
        const QSignalBlocker blocker(menu);
        menu->setSelection(CommandSearch::selectedTokenValues(kind, m_search.tokens));
    }
}

// Every token of the menu's kind is replaced by the menu's values, sorted for a stable order, e.g.
// choosing {zsh, bash} in Shells drops the old shell tokens and inserts bash, then zsh, each
// normalised against the known hosts.
void CommandsView::writeMenuSelection(SearchToken::Kind kind, const QSet<QString> &values)
{
    TokenizedSearchState state = m_search;
    std::erase_if(state.tokens, [kind](const SearchToken &token) { return token.kind == kind; });
    QStringList sorted(values.begin(), values.end());
    std::sort(sorted.begin(), sorted.end());
    const auto *hosts = m_store->hosts().state().value();
    for (const QString &value : sorted)
        state.insert(CommandSearch::normalizedToken({kind, value, std::nullopt}, hosts ? hosts->all : CommandSearch::HostList()));
    setSearch(state);
}

// The token is normalised against the known hosts (an empty list when none are loaded) before it
// is inserted.
void CommandsView::addToken(const SearchToken &token)
{
    const auto *hosts = m_store->hosts().state().value();
    TokenizedSearchState state = m_search;
    state.insert(CommandSearch::normalizedToken(token, hosts ? hosts->all : CommandSearch::HostList()));
    setSearch(state);
}

// Only the text and tokens are cleared; any other part of the state is kept.
void CommandsView::resetSearch()
{
    TokenizedSearchState state = m_search;
    state.text.clear();
    state.tokens.clear();
    setSearch(state);
}

void CommandsView::setSearch(const TokenizedSearchState &state)
{
    // The field announces the new state, which runs searchEdited.
    m_searchField->setState(state);
}

// Suggestions are made from the text, the tokens, the top commands and the hosts, with empty lists
// for what is not loaded; the menus are then aligned with the tokens and a query is scheduled.
void CommandsView::searchEdited(const TokenizedSearchState &state)
{
    m_search = state;
    const auto *top = m_store->topCommands().state().value();
    const auto *hosts = m_store->hosts().state().value();
    m_searchField->setSuggestions(CommandSearch::suggestions(m_search.text, m_search.tokens,
                                                             top ? *top : QList<TopCommandData>(),
                                                             hosts ? hosts->all : CommandSearch::HostList()));
    syncMenus();
    scheduleQuery();
}

// An unchanged query does nothing. A change of the text (ignoring surrounding whitespace) waits
// out the debounce, e.g. typing "git"; a change of the tokens alone, such as picking a host, is
// applied at once.
void CommandsView::scheduleQuery()
{
    // A new query replaces whatever was waiting.
    m_debounce.stop();
    m_pendingQuery.reset();
    const CommandsQuery query = CommandSearch::query(m_search.text, m_search.tokens);
    if (query == m_store->query())
        return;
    if (query.text.trimmed() != m_store->query().text.trimmed()) {
        m_pendingQuery = query;
        m_debounce.start();
        return;
    }
    applyQuery(query);
}

void CommandsView::applyQuery(const CommandsQuery &query)
{
    // The selection is cleared because the rows will be replaced. The apply runs detached and
    // holds the store only weakly, so it does not depend on this view staying alive.
    m_table->clearSelection();
    startDetached([store = std::weak_ptr(m_store), query]() -> QCoro::Task<> {
        if (auto alive = store.lock()) {
            auto apply = alive->apply(query);
            co_await std::move(apply);
        }
    });
    // Announced as soon as the apply starts, not when it completes.
    Q_EMIT queryApplied();
}

void CommandsView::takePendingFilter()
{
    const std::optional<CommandsFilterSeed> seed = m_environment.router.pendingCommandsFilter();
    if (!seed)
        return;
    // Cleared on the router before it is applied, so that each seed is taken only once.
    m_environment.router.setPendingCommandsFilter(std::nullopt);
    setSearch(CommandSearch::seededSearchState(*seed));
}

void CommandsView::syncInspector()
{
    // Without exactly one selected command, the placeholder shows the selected count instead.
    const std::optional<qint64> single = m_table->singleSelectedId();
    if (!single) {
        showInspectorPlaceholder(m_table->selectedCount());
        return;
    }
    const qint64 id = *single;
    // The same command already visible in the column is left as it is, keeping its inspector's
    // state.
    if (m_inspector && m_inspector->isVisibleTo(m_frame.splitView()->column()) && m_inspectedId == id)
        return;
    m_inspectedId = id;
    GraphQLClient &client = m_environment.client;
    std::shared_ptr<CommandDetailStore> store = m_environment.registry.store<CommandDetailStore>(
        CommandDetailStore::registryKey(id), [&client, id] { return new CommandDetailStore(client, id); });
    if (!m_inspector) {
        // Made once, in the holder, and reused for every later command.
        m_inspector = new CommandInspector(CommandsEnvironment::siteHost(), m_inspectorLayout->parentWidget());
        connect(m_inspector, &CommandInspector::openUrlRequested, this,
                [opener = &m_environment.opener](const QUrl &url) { opener->openUrl(url); });
        connect(m_inspector, &CommandInspector::showDetailsRequested, this, &CommandsView::openDetail);
        m_inspectorLayout->addWidget(m_inspector);
    }
    m_inspector->showCommand(*store, m_environment.commandWebURL(id));
    if (m_inspectorPlaceholder)
        m_inspectorPlaceholder->hide();
    m_inspector->show();
    // Kept while its inspector shows it.
    m_inspectedStore = std::move(store);
}

void CommandsView::showInspectorPlaceholder(qsizetype selected)
{
    // The inspected store is released along with the id, as no inspector shows it now.
    m_inspectedId.reset();
    m_inspectedStore.reset();
    if (m_inspector)
        m_inspector->hide();
    // E.g. three rows give "3 Commands Selected"; the placeholder is rebuilt only when this title
    // changes, otherwise the existing one is shown again.
    const QString title = selected == 0 ? tr("No Selection") : tr("%1 Commands Selected").arg(selected);
    if (m_inspectorPlaceholder && m_placeholderTitle == title) {
        m_inspectorPlaceholder->show();
        return;
    }
    // The old placeholder is deleted, if there is one, before the new one takes its place in the
    // holder.
    delete m_inspectorPlaceholder;
    m_inspectorPlaceholder = new InspectorPlaceholder(title, QStringLiteral("terminal"),
                                                      tr("Select a command to see where and how it ran."));
    m_inspectorPlaceholder->setObjectName(QStringLiteral("commandsInspectorPlaceholder"));
    m_placeholderTitle = title;
    m_inspectorLayout->addWidget(m_inspectorPlaceholder);
}

void CommandsView::syncCopyLink()
{
    std::optional<CopyLinkCommandAction> action;
    // A link is published only for a single selected command that has a web URL; otherwise none is
    // published.
    if (const std::optional<qint64> single = m_table->singleSelectedId()) {
        if (const auto url = m_environment.commandWebURL(*single))
            action = CopyLinkCommandAction{*url};
    }
    FocusedValues::of(this)->publishCopyLinkAction(this, action);
}

void CommandsView::setShowsInspector(bool shows)
{
    m_frame.splitView()->setInspectorPresented(shows);
}

QWidget *CommandsView::buildCopyRow(QWidget *parent)
{
    // The clipboard helper is made here, with the copy row, and receives the text of every
    // finished copy.
    m_clipboard = new ClipboardText(this);
    m_copyRow = new QWidget(parent);
    m_copyRow->setObjectName(QStringLiteral("copyProgress"));
    auto *row = new QHBoxLayout(m_copyRow);
    row->setContentsMargins(16, 6, 16, 6);
    row->setSpacing(8);
    auto *spinner = new BusyIndicator(14, m_copyRow);
    row->addWidget(spinner);
    m_copyText = new QLabel(m_copyRow);
    m_copyText->setObjectName(QStringLiteral("copyProgressText"));
    m_copyText->setForegroundRole(QPalette::PlaceholderText);
    row->addWidget(m_copyText, 1);
    auto *cancel = new QPushButton(SharedVocabulary::cancel(), m_copyRow);
    cancel->setObjectName(QStringLiteral("cancelCopy"));
    // Escape cancels a copy under way, the same as the button; the row stays hidden until a copy
    // runs.
    cancel->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(cancel, &QPushButton::clicked, this, &CommandsView::cancelCopy);
    row->addWidget(cancel);
    m_copyRow->hide();
    return m_copyRow;
}

void CommandsView::copySelection()
{
    // Any copy under way is cancelled first, so at most one runs at a time.
    cancelCopy();
    const std::vector<CommandsTable::RowSpan> &spans = m_table->selectedSpans();
    if (spans.empty())
        return;
    // The copy reads the model's rows over the selected spans while it runs, which is why resets,
    // layout changes and removals cancel it.
    auto *copy = new CommandsSelectionCopy(m_table->tableModel(), spans, this);
    m_copy = copy;
    connect(copy, &CommandsSelectionCopy::progressed, this, &CommandsView::syncCopyProgress);
    connect(copy, &CommandsSelectionCopy::finished, this, [this, copy](const QString &text) {
        // A copy that gave no text leaves the clipboard as it was.
        if (!text.isEmpty())
            m_clipboard->setText(text);
        copy->deleteLater();
        m_copy.clear();
        syncCopyProgress();
    });
    copy->start();
}

void CommandsView::cancelCopy()
{
    // With no copy under way, there is nothing to cancel and the row is not touched.
    if (!m_copy)
        return;
    m_copy->cancel();
    m_copy->deleteLater();
    m_copy.clear();
    syncCopyProgress();
}

void CommandsView::syncCopyProgress()
{
    // E.g. "Copying 120 of 500 commands…"; the row is visible only while a copy is running.
    if (m_copy && m_copy->isRunning())
        m_copyText->setText(tr("Copying %1 of %2 commands…").arg(m_copy->done()).arg(m_copy->total()));
    m_copyRow->setVisible(m_copy && m_copy->isRunning());
}

void CommandsView::populateContextMenu(QMenu &menu, int row)
{
    // A row in the selection stands for the selection, whose rows are neither read nor copied
    // here: its ids are made only for a change of visibility, when it is chosen.
    const CommandsTableModel &model = m_table->tableModel();
    // A row outside the model adds no items.
    if (row < 0 || row >= model.rowCount())
        return;
    const bool selection = m_table->selectionModel()->isRowSelected(row, {});
    const qsizetype count = selection ? m_table->selectedCount() : 1;
    // The single command is read only when exactly one command is concerned.
    const CommandListItem *single = count == 1 ? &model.row(row) : nullptr;
    const std::optional<QUrl> webURL = single ? m_environment.commandWebURL(single->id) : std::nullopt;
    auto *items = new CommandsContextMenu(menu, count, single, webURL, CommandsEnvironment::siteHost());
    connect(items, &CommandsContextMenu::copySelectionRequested, this, &CommandsView::copySelection);
    connect(items, &CommandsContextMenu::visibilityRequested, this,
            [this, selection, id = model.row(row).id](ShareLevel level) {
                setVisibility(level, selection ? m_table->selectedIds() : QList<qint64>{id});
            });
    connect(items, &CommandsContextMenu::addTokenRequested, this, &CommandsView::addToken);
    connect(items, &CommandsContextMenu::openUrlRequested, this,
            [opener = &m_environment.opener](const QUrl &url) { opener->openUrl(url); });
}

void CommandsView::setVisibility(ShareLevel level, const QList<qint64> &ids)
{
    // An empty list starts no run.
    if (ids.isEmpty())
        return;
    // The run outlives neither registry nor client use safely only while the environment lives;
    // the view is held weakly, so an error after the screen is gone is not shown through it.
    QPointer<CommandsView> self(this);
    MacStoreRegistry *registry = &m_environment.registry;
    GraphQLClient *client = &m_environment.client;
    startDetached([registry, client, level, ids, self]() -> QCoro::Task<> {
        // Arguments are bound before the await: g++ 12 destroys temporaries of a co_await
        // expression twice.
        auto run = runVisibilityChanges(*registry, *client, level, ids, self, [self](const QString &message) {
            if (self)
                self->showVisibilityError(message);
        });
        co_await std::move(run);
    });
}

void CommandsView::showVisibilityError(const QString &message)
{
    // Each alert gets a new id, so that a second failure shows its own alert.
    QMessageBox *alert =
        showErrorAlert(this, PresentedError(QUuid::createUuid(), tr("Couldn't Change Visibility"), message));
    alert->setObjectName(QStringLiteral("visibilityErrorAlert"));
}

void CommandsView::openDetail(qint64 id)
{
    // Opening a command's detail pushes its route on the router.
    m_environment.router.push(MacRoute::command(id));
}

#include "moc_CommandsView.cpp"
