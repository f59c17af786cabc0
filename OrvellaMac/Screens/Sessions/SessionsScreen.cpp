/*
 * The sessions screen's body turns the agent chips, the tokenized search field and filter seeds
 * from other screens into a SessionsQuery and applies it to the store without waiting. m_lastState
 * is the screen's copy of the field's state, and the query is always built from it. Every path
 * that changes the filters updates that copy first, then the field or chips, then calls
 * applySearch. The table sends back project and machine clicks through callbacks. Store signals
 * keep the subtitle, the suggestions and the empty-state preset current.
 */
#include "SessionsScreen.h"

#include "App/Navigation/FilterSeeds.h"
#include "App/Navigation/MacRouter.h"
#include "Core/SearchFolding.h"
#include "Stores/Sessions/ProjectIdentifier.h"
#include "Stores/Sessions/SessionTitles.h"
#include "UI/ChoiceChips.h"
#include "UI/DetachedTask.h"
#include "UI/InspectorSplitView.h"
#include "UI/Layouts.h"
#include "UI/ListScreenContext.h"
#include "UI/LoadStateView.h"
#include "UI/ScreenHeader.h"
#include "UI/TokenizedSearchField.h"
#include "UI/WhileAlive.h"
#include "UI/SharedVocabulary.h"

#include <QLineEdit>
#include <QPointer>
#include <QSet>
#include <QVBoxLayout>

namespace {

// Cap on the number of suggestion tokens offered while typing.
constexpr std::size_t maximumSuggestions = 8;

// The starting state for every reset: no tokens and no text, with project and host marked as
// exclusive and single-valued kinds.
TokenizedSearchState emptySearch()
{
    TokenizedSearchState state;
    state.exclusiveKinds = {SearchToken::Kind::Project, SearchToken::Kind::Host};
    state.singleValueKinds = {SearchToken::Kind::Project, SearchToken::Kind::Host};
    return state;
}

// Rebuilds the field from the store's current query, so the screen opens showing the filters
// already in force. A project identifier wins over a raw path, so at most one project token is
// made.
TokenizedSearchState searchFromQuery(const SessionsQuery &query)
{
    TokenizedSearchState state = emptySearch();
    if (query.projectId)
        state.tokens.push_back(projectTokenForIdentifier(*query.projectId));
    else if (query.path)
        state.tokens.push_back(SearchToken{SearchToken::Kind::Project, *query.path, std::nullopt});
    if (query.host)
        state.tokens.push_back(SearchToken{SearchToken::Kind::Host, *query.host, std::nullopt});
    state.text = query.prompt;
    return state;
}

} // namespace

// The token's value stays the raw identifier, so searchQuery() can decode it again; only the label
// is derived from the path.
SearchToken projectTokenForIdentifier(const QString &projectId)
{
    SearchToken token{SearchToken::Kind::Project, projectId, std::nullopt};
    if (const auto location = decodeProjectIdentifier(projectId))
        token.label = location->path.isEmpty() ? SharedVocabulary::unknown()
                                               : SessionTitles::lastPathComponent(location->path);
    return token;
}

// The order matters here: the search state is read from the store before the field is built, and
// the table is placed in the frame before it gets the split view. The empty preset and subtitle
// are set once at the end, because the signals only report later changes.
SessionsScreenContent::SessionsScreenContent(SessionsStore &store, MacRouter &router,
                                             SessionsTable::Context tableContext, QWidget *parent)
    : QWidget(parent)
    , m_store(store)
    , m_router(router)
    , m_scope(store.query().agent)
    , m_frame(this, ListScreenContext{tableContext.storage, tableContext.resourceUsage, tableContext.scene},
              QStringLiteral("sessions"), tr("Sessions"))
{
    m_lastState = searchFromQuery(store.query());
    m_search = new TokenizedSearchField(m_lastState, this);
    m_search->setObjectName(QStringLiteral("sessionsSearch"));
    m_search->lineEdit()->setPlaceholderText(tr("Search prompts"));
    m_search->setMinimumWidth(280);
    m_frame.header()->addToolWidget(m_search);

    auto *chipsRow = new QWidget;
    auto *chipsLayout = Layouts::column(chipsRow, -1, QMargins(20, 10, 20, 10));
    m_chips = ChoiceChips::agentChips(chipsRow);
    m_chips->setSelection(ChoiceChips::agentId(m_scope));
    chipsLayout->addWidget(m_chips, 0, Qt::AlignLeft);

    // The true argument asks the table for its project column.
    m_table = new SessionsTable(store, true, EmptyStatePreset::signedOut(), std::move(tableContext));
    m_frame.place(m_table, m_table->loadStateView(), ScreenFrame::Inspector::Beside);
    m_frame.addFilterRow(chipsRow);
    m_table->setInspectorSplit(m_frame.splitView());
    // Every time the screen becomes current again, not only the first: another screen may have
    // left a seed while this one was hidden.
    m_frame.bind(store.sessions(),
                 {.subtitle = ScreenFrame::Options::Subtitle::Screen, .loadAction = [this] { return loadOnShow(); }});
    // The table keeps these callbacks. The QPointer makes a call that arrives after this screen is
    // destroyed do nothing.
    QPointer<SessionsScreenContent> self(this);
    m_table->setShowProject([self](const SessionEdgeData &row) {
        if (self)
            self->showProject(row);
    });
    m_table->setShowMachine([self](const SessionEdgeData &row) {
        if (self)
            self->showMachine(row);
    });

    // The selection is echoed back to the chips. A click on the agent that is already active
    // leaves the scope unchanged and starts no query.
    connect(m_chips, &ChoiceChips::selectionWritten, this, [this](const QVariant &selection) {
        const std::optional<AgentBrand> scope = ChoiceChips::agentOf(selection);
        m_chips->setSelection(selection);
        if (scope == m_scope)
            return;
        m_scope = scope;
        applySearch();
    });
    connect(m_search, &TokenizedSearchField::stateChanged, this, &SessionsScreenContent::searchStateChanged);
    // Runs on submit. searchQuery() reads only project and host tokens, so program, shell and
    // status tokens are dropped before the state is stored and applied.
    m_search->setSubmitAction([this](TokenizedSearchState &state) {
        std::erase_if(state.tokens, [](const SearchToken &token) {
            return token.kind == SearchToken::Kind::Program || token.kind == SearchToken::Kind::Shell
                   || token.kind == SearchToken::Kind::Status;
        });
        m_lastState = state;
        applySearch();
    });
    // A seed left while the screen is hidden is not lost; loadOnShow() takes it over the next time
    // the screen is shown.
    connect(&router, &MacRouter::pendingSessionsFilterChanged, this, [this] {
        if (isVisible())
            consumePendingFilter();
    });
    connect(&store, &SessionsStore::queryChanged, this, &SessionsScreenContent::updateEmptyPreset);
    connect(&store.sessions(), &PagedResourceBase::totalCountChanged, this, &SessionsScreenContent::updateSubtitle);
    connect(&store.sessions(), &LoadableResourceBase::stateChanged, this, [this] {
        updateSubtitle();
        m_search->setSuggestions(suggestions());
    });
    updateEmptyPreset();
    updateSubtitle();
}

// Token changes query at once, while text changes only refresh the suggestions. For example,
// typing "foo" queries nothing; clearing "foo" while the store's prompt is "foo" queries again
// with no prompt.
void SessionsScreenContent::searchStateChanged(const TokenizedSearchState &state)
{
    const TokenizedSearchState previous = m_lastState;
    m_lastState = state;
    m_search->setSuggestions(suggestions());
    if (state.tokens != previous.tokens) {
        applySearch();
        return;
    }
    // Typing alone never queries; clearing the field drops the prompt filter at once.
    if (state.text.isEmpty() && !previous.text.isEmpty() && !m_store.query().prompt.trimmed().isEmpty())
        applySearch();
}

// Only the first project token and the first host token count. A project value that decodes as an
// identifier filters by projectId; any other value is taken as a path. The sort comes from the
// store, so a new search keeps the table's column sort.
SessionsQuery SessionsScreenContent::searchQuery() const
{
    SessionsQuery query;
    query.agent = m_scope;
    query.prompt = m_lastState.text.trimmed();
    const QStringList projects = m_lastState.values(SearchToken::Kind::Project);
    if (!projects.isEmpty()) {
        if (decodeProjectIdentifier(projects.first()))
            query.projectId = projects.first();
        else
            query.path = projects.first();
    }
    const QStringList hosts = m_lastState.values(SearchToken::Kind::Host);
    if (!hosts.isEmpty())
        query.host = hosts.first();
    query.sortField = m_store.query().sortField;
    query.ascending = m_store.query().ascending;
    return query;
}

void SessionsScreenContent::applySearch()
{
    const SessionsQuery query = searchQuery();
    // The query is captured by value, so later edits to m_lastState do not change an apply that is
    // already running.
    startDetached(whileAlive(&m_store, [query](SessionsStore &store) { return store.applyQuery(query); }));
}

// The token goes to both the screen's copy and the field, which keeps m_lastState in step with
// what the field shows.
void SessionsScreenContent::insertToken(const SearchToken &token)
{
    m_lastState.insert(token);
    m_search->insertToken(token);
}

// Rows without a project identifier add nothing. The token is labelled with the project's name, so
// it does not need decoding.
void SessionsScreenContent::showProject(const SessionEdgeData &session)
{
    const auto projectId = session.projectId();
    if (!projectId)
        return;
    insertToken(SearchToken{SearchToken::Kind::Project, *projectId, session.projectName()});
    applySearch();
}

// A row with no machine name adds nothing; the host token's value is the machine name itself.
void SessionsScreenContent::showMachine(const SessionEdgeData &session)
{
    if (!session.machineName)
        return;
    insertToken(SearchToken{SearchToken::Kind::Host, *session.machineName, std::nullopt});
    applySearch();
}

// Clears the agent scope, the chips, the tokens and the text, then queries with no filter. The
// filtered empty state offers this as its action.
void SessionsScreenContent::resetFilters()
{
    m_scope.reset();
    m_chips->setSelection(ChoiceChips::agentId(std::nullopt));
    m_lastState = emptySearch();
    // The screen's state is set first, so the field's echo of it applies nothing twice.
    m_search->setState(m_lastState);
    applySearch();
}

// The seed is cleared on the router before it is applied, so it is taken only once. It replaces
// every token and the text. A project identifier wins over a host, and the seed's agent is copied
// even when it is empty, which clears the scope.
void SessionsScreenContent::consumePendingFilter()
{
    const std::optional<SessionsFilterSeed> seed = m_router.pendingSessionsFilter();
    if (!seed)
        return;
    m_router.setPendingSessionsFilter(std::nullopt);
    m_lastState = emptySearch();
    if (seed->projectId)
        m_lastState.insert(projectTokenForIdentifier(*seed->projectId));
    else if (seed->host)
        m_lastState.insert(SearchToken{SearchToken::Kind::Host, *seed->host, std::nullopt});
    m_search->setState(m_lastState);
    m_scope = seed->agent;
    m_chips->setSelection(ChoiceChips::agentId(m_scope));
    applySearch();
}

// Scans the loaded rows in order and offers each row's project, then its machine. Every token id
// is tested only once, so an id that failed to match is not tried again. A row without a machine
// name gives no project either, because the project identifier is built from the machine. Example:
// typing "web" over a row on "build-1" with path "/src/web" suggests the web project but not the
// host.
std::vector<SearchToken> SessionsScreenContent::suggestions() const
{
    const QString typed = m_lastState.text.trimmed();
    std::vector<SearchToken> tokens;
    // Offered while the user types, like a completion list.
    if (typed.isEmpty())
        return tokens;
    QSet<QString> seen;
    const auto &state = m_store.sessions().state();
    if (!state.hasValue())
        return tokens;
    const QString foldedTyped = foldedForSearch(typed);
    auto add = [&](SearchToken token) {
        if (seen.contains(token.id()))
            return;
        seen.insert(token.id());
        if (containsFolded(token.displayText(), foldedTyped))
            tokens.push_back(std::move(token));
    };
    for (const SessionEdgeData &row : *state.value()) {
        if (tokens.size() >= maximumSuggestions)
            break;
        if (!row.machineName || row.machineName->isEmpty())
            continue;
        if (row.projectPath && !row.projectPath->isEmpty())
            add(SearchToken{SearchToken::Kind::Project, projectIdentifier(*row.machineName, *row.projectPath),
                            SessionTitles::lastPathComponent(*row.projectPath)});
        add(SearchToken{SearchToken::Kind::Host, *row.machineName, std::nullopt});
    }
    // The size check runs only at the top of each row, and a row can add two tokens, so the list
    // can reach nine; it is cut back to eight here.
    if (tokens.size() > maximumSuggestions)
        tokens.resize(maximumSuggestions);
    return tokens;
}

QString SessionsScreenContent::subtitle() const
{
    const auto total = m_store.sessions().totalCount();
    return total ? sessionCountText(*total) : QString();
}

void SessionsScreenContent::updateSubtitle()
{
    m_frame.header()->setSubtitle(subtitle());
}

// Runs again on every query change. A filtered query gets an empty state whose action resets the
// filters; an unfiltered one explains that no sessions have been reported yet.
void SessionsScreenContent::updateEmptyPreset()
{
    if (m_store.query().isFiltered()) {
        QPointer<SessionsScreenContent> self(this);
        m_table->setEmptyPreset(EmptyStatePreset::filtered([self] {
            if (self)
                self->resetFilters();
        }));
    } else {
        m_table->setEmptyPreset(EmptyStatePreset::setupNeeded(
            tr("No Sessions Yet"), tr("Sessions appear here once Claude Code or Codex reports to Orvella.")));
    }
}

// The seed is taken first, so its query starts before the store is asked for its first load.
QCoro::Task<> SessionsScreenContent::loadOnShow()
{
    consumePendingFilter();
    return m_store.loadIfNeeded();
}

#include "moc_SessionsScreen.cpp"
