/*
 * Assembles the prompts screen: header tools for keyword, client and range, then a session list
 * panel and a reading-pane host side by side inside a load-state view that follows the store's
 * sessions. Every filter change goes through apply, which runs the store's apply detached and
 * bound to the store through whileAlive. The store's change signals then bring the subtitle, the
 * pickers and the empty preset back in line. The reading pane is rebuilt whenever the selection
 * changes or sessions load. When the first loaded session changes, the selection moves to it
 * unless the selected session is still loaded.
 */
#include "PromptsScreen.h"

#include "PromptsReadingPane.h"
#include "PromptsSessionList.h"
#include "PromptsSkeleton.h"

#include "UI/CardSurface.h"
#include "UI/ChoiceChips.h"
#include "UI/DetachedTask.h"
#include "UI/Layouts.h"
#include "UI/ListScreenContext.h"
#include "UI/LoadStateView.h"
#include "UI/ScreenHeader.h"
#include "UI/WhileAlive.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// The one-year range has its own title, and every other range reads "Last N Days" from its day
// count.
QString rangeTitle(PromptsDateRangeFilter range)
{
    if (range == PromptsDateRangeFilter::oneYear)
        return PromptsScreenContent::tr("Last Year");
    return PromptsScreenContent::tr("Last %1 Days").arg(PromptsFilters::days(range));
}

// The order of this array is the order of the range picker's items.
constexpr PromptsDateRangeFilter ranges[] = {PromptsDateRangeFilter::sevenDays, PromptsDateRangeFilter::thirtyDays,
                                             PromptsDateRangeFilter::ninetyDays, PromptsDateRangeFilter::oneYear};

} // namespace

PromptsScreenContent::PromptsScreenContent(PromptsStore &store, PromptsContext context, QWidget *parent)
    : QWidget(parent)
    , m_store(store)
    , m_context(std::move(context))
    , m_frame(this, ListScreenContext{m_context.defaults, m_context.resourceUsage, std::nullopt},
              QStringLiteral("prompts"), tr("Prompts"))
{
    // The search field opens with the store's current keyword.
    m_search = new QLineEdit(store.keyword(), this);
    m_search->setObjectName(QStringLiteral("promptsSearch"));
    m_search->setPlaceholderText(tr("Search prompts"));
    m_search->setClearButtonEnabled(true);
    m_client = new ChoiceChips({{int(PromptsClientTypeFilter::all), tr("All"), std::nullopt},
                                {int(PromptsClientTypeFilter::claudeCode), tr("Claude Code"), std::nullopt},
                                {int(PromptsClientTypeFilter::codex), tr("Codex"), std::nullopt}},
                               this);
    m_client->setObjectName(QStringLiteral("promptsClient"));
    m_client->setToolTip(tr("Client"));
    // The chip ids are the integer values of PromptsClientTypeFilter, so the store's client
    // selects its chip directly.
    m_client->setSelection(int(store.client()));
    m_range = new QComboBox(this);
    m_range->setObjectName(QStringLiteral("promptsRange"));
    m_range->setToolTip(tr("Date Range"));
    // Each item stores its day count as data, and findData on the store's range's day count then
    // picks the matching item.
    for (PromptsDateRangeFilter range : ranges)
        m_range->addItem(rangeTitle(range), PromptsFilters::days(range));
    m_range->setCurrentIndex(m_range->findData(PromptsFilters::days(store.range())));
    buildHeader();

    m_list = new PromptsSessionList(store, m_context);
    m_paneHost = new QWidget;
    // The host only gets a margin-free layout here, and showPane adds each new reading pane to it.
    new QVBoxLayout(m_paneHost);
    m_paneHost->layout()->setContentsMargins(0, 0, 0, 0);
    auto *panels = new QWidget;
    auto *row = Layouts::row(panels, 12, QMargins(20, 12, 20, 16));
    QWidget *listPanel = CardSurface::framing(m_list);
    // Both panels fit beside each other in the main window at its least width.
    listPanel->setMinimumWidth(280);
    listPanel->setMaximumWidth(380);
    row->addWidget(listPanel);
    QWidget *panePanel = CardSurface::framing(m_paneHost);
    panePanel->setMinimumWidth(300);
    row->addWidget(panePanel, 1);
    // The signed-out preset is only the starting one, and syncEmptyPreset below replaces it to
    // match the filters.
    m_loadState = new LoadStateView(EmptyStatePreset::signedOut(), panels, new PromptsSkeleton);
    m_loadState->followState(&store.sessions());
    // Retry refreshes the store, bound to its lifetime through whileAlive.
    const auto refreshStore = whileAlive(&store, [](PromptsStore &prompts) { return prompts.refresh(); });
    m_loadState->setRetry(refreshStore);
    m_frame.place(m_loadState, m_loadState);
    // The filters are the subtitle; Refresh, the refresh on activation and the first load act on
    // the sessions of the filters in force.
    m_frame.bind(store.sessions(), {.subtitle = ScreenFrame::Options::Subtitle::Screen});

    // Return applies only the keyword and leaves client and range as they are.
    connect(m_search, &QLineEdit::returnPressed, this, [this] { apply(m_search->text(), std::nullopt, std::nullopt); });
    connect(m_search, &QLineEdit::textChanged, this, [this](const QString &text) {
        // Typing never searches; clearing the field drops the keyword at once.
        if (text.isEmpty() && !m_store.keyword().isEmpty())
            apply(QString(), std::nullopt, std::nullopt);
    });
    // The chip is set to the written value first, and then only the client filter is applied.
    connect(m_client, &ChoiceChips::selectionWritten, this, [this](const QVariant &selection) {
        m_client->setSelection(selection);
        apply(std::nullopt, PromptsClientTypeFilter(selection.toInt()), std::nullopt);
    });
    // A day count that rangeFromDays doesn't map back to a range applies nothing.
    connect(m_range, &QComboBox::activated, this, [this](int index) {
        if (const auto range = PromptsFilters::rangeFromDays(m_range->itemData(index).toInt()))
            apply(std::nullopt, std::nullopt, range);
    });
    // Each of the three filter signals updates both the subtitle and the empty preset.
    for (auto signal : {&PromptsStore::keywordChanged, &PromptsStore::clientChanged, &PromptsStore::rangeChanged}) {
        connect(&store, signal, this, &PromptsScreenContent::syncSubtitle);
        connect(&store, signal, this, &PromptsScreenContent::syncEmptyPreset);
    }
    connect(&store.sessions(), &LoadableResourceBase::stateChanged, this, &PromptsScreenContent::followFirstSession);
    connect(m_list, &PromptsSessionList::selectionChanged, this, &PromptsScreenContent::showPane);
    connect(m_list, &PromptsSessionList::openRequested, this, &PromptsScreenContent::openSessionRequested);
    connect(m_list, &PromptsSessionList::openInWindowRequested, this, &PromptsScreenContent::openSessionInWindowRequested);
    syncSubtitle();
    syncEmptyPreset();
    // Seeding m_firstId from sessions that are already loaded means a later state change with the
    // same first session keeps the selection.
    const auto *loaded = store.sessions().state().value();
    m_firstId = loaded && !loaded->empty() ? std::optional(loaded->front().id) : std::nullopt;
    // The pane is built at once, showing the placeholder when nothing is selected.
    showPane();
}

void PromptsScreenContent::buildHeader()
{
    m_search->setMinimumWidth(220);
    m_frame.header()->addToolWidget(m_search);
    m_frame.header()->addToolWidget(m_client);
    m_frame.header()->addToolWidget(m_range);
}

// Any argument left as nullopt is passed on as nullopt, so callers set only the filters they
// change.
void PromptsScreenContent::apply(std::optional<QString> keyword, std::optional<PromptsClientTypeFilter> client,
                                 std::optional<PromptsDateRangeFilter> range)
{
    startDetached(whileAlive(&m_store, [keyword, client, range](PromptsStore &store) {
        return store.apply(keyword, client, range);
    }));
}

// With all clients, 30 days and no keyword, this is just "Last 30 Days", because the client is
// named only when it isn't "all".
QString PromptsScreenContent::subtitle() const
{
    QStringList parts;
    if (m_store.client() != PromptsClientTypeFilter::all)
        parts << PromptsFilters::rawValue(m_store.client());
    parts << rangeTitle(m_store.range());
    if (!m_store.keyword().isEmpty())
        parts << QStringLiteral("“") + m_store.keyword() + QStringLiteral("”");
    return parts.join(QStringLiteral(" · "));
}

void PromptsScreenContent::syncSubtitle()
{
    m_frame.header()->setSubtitle(subtitle());
    // The pickers follow the store, so a change made elsewhere, such as resetFilters, also shows
    // in them.
    m_client->setSelection(int(m_store.client()));
    m_range->setCurrentIndex(m_range->findData(PromptsFilters::days(m_store.range())));
}

void PromptsScreenContent::syncEmptyPreset()
{
    // With no active filters an empty list means nothing has reported yet. With filters, the
    // filtered preset offers to reset them.
    if (!m_store.hasActiveFilters()) {
        m_loadState->setEmptyPreset(EmptyStatePreset::setupNeeded(
            tr("No Prompts Yet"), tr("Prompts appear once Claude Code or Codex sessions report to Orvella.")));
        return;
    }
    // The QPointer lets the reset action do nothing once the screen is gone.
    QPointer<PromptsScreenContent> self(this);
    m_loadState->setEmptyPreset(EmptyStatePreset::filtered([self] {
        if (self)
            self->resetFilters();
    }));
}

void PromptsScreenContent::resetFilters()
{
    // Blocking the field's signals keeps the clear from triggering the textChanged handler's own
    // apply, so a single apply resets all three filters.
    const QSignalBlocker blocker(m_search);
    m_search->clear();
    // The reset state is every client, the last 30 days and no keyword.
    apply(QString(), PromptsClientTypeFilter::all, PromptsDateRangeFilter::thirtyDays);
}

void PromptsScreenContent::followFirstSession()
{
    const auto *loaded = m_store.sessions().state().value();
    const std::optional<QString> first = loaded && !loaded->empty() ? std::optional(loaded->front().id) : std::nullopt;
    // When the first session is unchanged, the pane is still rebuilt, since the loaded data may
    // differ.
    if (first == m_firstId) {
        showPane();
        return;
    }
    m_firstId = first;
    const auto &selection = m_list->selection();
    // The selection is kept only when that session is among the loaded ones. Otherwise it moves to
    // the first session, or to nullopt when none are loaded.
    const bool selectionLoaded = selection && loaded
                                 && std::any_of(loaded->begin(), loaded->end(),
                                                [&](const PromptsSessionData &s) { return s.id == *selection; });
    if (!selectionLoaded)
        m_list->setSelection(first);
    showPane();
}

void PromptsScreenContent::showPane()
{
    // m_pane is a QPointer, so it is null before the first pane and after the old pane is
    // destroyed, and deleting null does nothing.
    delete m_pane;
    // The pane is made without a parent, and adding it to the host's layout below gives it the
    // host as parent.
    auto *pane = new PromptsReadingPane(m_list->selectedSession(), m_store.keyword());
    connect(pane, &PromptsReadingPane::openRequested, this, &PromptsScreenContent::openSessionRequested);
    connect(pane, &PromptsReadingPane::openInWindowRequested, this, &PromptsScreenContent::openSessionInWindowRequested);
    m_pane = pane;
    m_paneHost->layout()->addWidget(m_pane);
    // A widget added to an already visible parent stays hidden until it is shown, so show is
    // called here.
    m_pane->show();
}

#include "moc_PromptsScreen.cpp"
