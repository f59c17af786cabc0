/*
 * Shows one session as a workspace. A load-state view over the detail store switches between a
 * skeleton, a not-found notice and a loaded page with a header strip and Summary and Timeline
 * tabs, and an inspector column sits beside it. Store and view-state signals drive syncDetail,
 * syncTab, syncInspector and syncTimelineInspector, and syncTab ends by publishing the window's
 * menu commands. Those are published only while the widget is visible and are withdrawn when it
 * hides. Parts supplied in the context replace the plain header, summary page and info grid, and
 * add the share and export actions. The timeline view is built only once the workspace has been
 * shown with that tab in front.
 */
#include "SessionWorkspaceContent.h"

#include "SessionCommandValues.h"
#include "SessionWorkspaceRules.h"
#include "SessionWorkspaceSkeleton.h"

#include "Stores/WebLinks.h"
#include "Screens/Timeline/SessionTimelineView.h"
#include "Screens/TimelineInspector/TimelineEventInspector.h"
#include "Stores/Sessions/SessionDetailStore.h"
#include "Stores/Timeline/SessionTimelineStore.h"
#include "UI/BrandViews.h"
#include "UI/ContentUnavailableView.h"
#include "UI/DetachedTask.h"
#include "UI/FocusedValues.h"
#include "UI/InspectorPane.h"
#include "UI/InspectorPlaceholder.h"
#include "UI/InspectorSplitView.h"
#include "UI/InspectorToggle.h"
#include "UI/KeyValueGrid.h"
#include "UI/ListScreenContext.h"
#include "UI/LoadStateView.h"
#include "UI/PageSwap.h"
#include "UI/RefreshCommandModifier.h"
#include "UI/ScreenHeader.h"
#include "UI/SegmentButton.h"
#include "UI/SymbolIcon.h"
#include "UI/SharedVocabulary.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QSplitter>
#include <QStackedWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Used when the context supplies no header strip part. Plain text keeps a title from being read as
// rich text.
QWidget *plainHeaderStrip(const SessionDetailData &session)
{
    auto *label = new QLabel(session.displayTitle());
    label->setObjectName(QStringLiteral("sessionHeaderTitle"));
    label->setTextFormat(Qt::PlainText);
    QFont font = label->font();
    font.setWeight(QFont::DemiBold);
    label->setFont(font);
    return label;
}

// Used when the context supplies no info grid part: a grid with the session ID alone.
QWidget *plainInfoGrid(const SessionDetailData &session)
{
    auto *grid = new KeyValueGrid;
    grid->addTextRow(QCoreApplication::translate("SessionWorkspace", "Session ID"), session.sessionId,
                     session.sessionId);
    return grid;
}

} // namespace

SessionWorkspaceContent::SessionWorkspaceContent(std::shared_ptr<SessionDetailStore> detailStore,
                                                 std::shared_ptr<SessionTimelineStore> timelineStore, SessionTab tab,
                                                 std::optional<QString> focusPromptId, SessionWorkspaceContext context,
                                                 QWidget *parent)
    : QWidget(parent)
    , m_detailStore(std::move(detailStore))
    , m_timelineStore(std::move(timelineStore))
    , m_context(std::move(context))
    , m_tab(SessionWorkspaceRules::initialTab(tab, focusPromptId))
    // The window around the workspace carries the session's title.
    , m_frame(this, ListScreenContext{m_context.defaults, m_context.resourceUsage, std::nullopt},
              QStringLiteral("sessionWorkspace"), QString(), QStringLiteral("sessionWorkspace"))
{
    m_timelineState.setFocusPromptId(focusPromptId);
    // The value the content starts with triggers no switch of tab.
    m_archived = isArchived();

    // buildLoadedPage runs here and buildToolbar runs below. Both must come before the syncDetail
    // and syncTab calls at the end of the constructor, which use the widgets they create.
    m_loadState = new LoadStateView(
        EmptyStatePreset::custom(tr("Session Not Found"), QStringLiteral("doc.text.magnifyingglass"),
                                 tr("This session doesn't exist, or it was deleted.")),
        buildLoadedPage(), new SessionWorkspaceSkeleton);
    m_loadState->setResource(&m_detailStore->detail());
    // "Retry" is a cached load, as the first load was.
    QPointer<SessionWorkspaceContent> self(this);
    // The store is copied into the coroutine so it stays alive across the await, even if the
    // workspace is deleted while the load runs.
    m_loadState->setRetry([self]() -> QCoro::Task<> {
        if (self) {
            std::shared_ptr<SessionDetailStore> store = self->m_detailStore;
            co_await store->detail().loadCached();
        }
    });
    // Each tab keeps its own choice of the column, so nothing is stored under a key; the column
    // steps aside where the tab's content needs the room.
    m_frame.hideTitle();
    m_frame.place(m_loadState, m_loadState, ScreenFrame::Inspector::Beside);
    m_split = m_frame.splitView();
    // Neither side of the splitter can be dragged closed.
    m_split->splitter()->setChildrenCollapsible(false);
    m_inspectors = new QStackedWidget;
    m_inspectors->setObjectName(QStringLiteral("workspaceInspector"));
    // Index 0 of the inspector stack is the summary slot and index 1 is the timeline inspector.
    // syncInspector selects them by index and by widget.
    auto *summaryInspectorHost = new QWidget(m_inspectors);
    m_summaryInspectorSlot = new QVBoxLayout(summaryInspectorHost);
    m_summaryInspectorSlot->setContentsMargins(0, 0, 0, 0);
    m_inspectors->addWidget(summaryInspectorHost);
    m_timelineInspector = new TimelineEventInspector(m_context.locale, m_inspectors);
    m_inspectors->addWidget(m_timelineInspector);
    m_split->setInspector(m_inspectors);
    // A report that already matches the current tab's stored flag does not rerun syncInspector.
    connect(m_split, &InspectorSplitView::inspectorPresentedChanged, this, [this](bool presented) {
        if (presented != isInspectorPresented())
            setInspectorPresented(presented);
    });

    buildToolbar();

    connect(&m_detailStore->detail(), &LoadableResourceBase::stateChanged, this, &SessionWorkspaceContent::syncDetail);
    // The refresh indicator stays on while either store is refreshing.
    const auto syncRefreshing = [this] {
        m_frame.refresh()->setIsRefreshing(m_detailStore->detail().isRefreshing()
                                           || m_timelineStore->events().isRefreshing());
    };
    connect(&m_detailStore->detail(), &LoadableResourceBase::isRefreshingChanged, this, syncRefreshing);
    connect(&m_timelineStore->events(), &LoadableResourceBase::isRefreshingChanged, this, syncRefreshing);
    connect(&m_timelineStore->events(), &LoadableResourceBase::stateChanged, this,
            &SessionWorkspaceContent::syncTimelineInspector);
    // Whether a next page exists decides whether Load More is offered, so the commands are
    // published again.
    connect(&m_timelineStore->events(), &PagedResourceBase::nextCursorChanged, this,
            &SessionWorkspaceContent::publishCommands);
    connect(m_timelineStore.get(), &SessionTimelineStore::sessionStartChanged, this,
            &SessionWorkspaceContent::syncTimelineInspector);
    connect(m_timelineStore.get(), &SessionTimelineStore::derivedChanged, this,
            &SessionWorkspaceContent::syncTimelineInspector);
    connect(m_timelineStore.get(), &SessionTimelineStore::enabledCategoriesChanged, this,
            &SessionWorkspaceContent::publishCommands);
    connect(&m_timelineState, &SessionTimelineViewState::selectionChanged, this,
            &SessionWorkspaceContent::syncTimelineInspector);

    syncDetail();
    syncTab();
}

SessionWorkspaceContent::~SessionWorkspaceContent() = default;

const QString &SessionWorkspaceContent::sessionId() const
{
    return m_detailStore->sessionId();
}

const SessionDetailData *SessionWorkspaceContent::session() const
{
    const auto &state = m_detailStore->detail().state();
    // Null until the detail state holds a value. The pointer refers to the store's current state
    // and is read fresh on each call.
    return state.hasValue() ? &*state.value() : nullptr;
}

bool SessionWorkspaceContent::isArchived() const
{
    const SessionDetailData *loaded = session();
    return loaded && loaded->isArchived;
}

QToolBar *SessionWorkspaceContent::toolbar() const
{
    return m_frame.header()->toolbar();
}

void SessionWorkspaceContent::buildToolbar()
{
    ScreenHeader *header = m_frame.header();
    header->toolbar()->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);

    m_picker = new QWidget(header);
    m_picker->setObjectName(QStringLiteral("sessionTabPicker"));
    m_picker->setAccessibleName(tr("View"));
    auto *pickerRow = new QHBoxLayout(m_picker);
    pickerRow->setContentsMargins(0, 0, 0, 0);
    pickerRow->setSpacing(0);
    m_tabGroup = new QButtonGroup(m_picker);
    m_tabGroup->setExclusive(true);
    // Each tab's button gets the id int(tab), which lets m_tabGroup->button(int(m_tab)) find it.
    // Summary gets its own label and every other tab is labelled Timeline.
    for (SessionTab tab : SessionTabs::all) {
        auto *button = new SegmentButton(tab == SessionTab::summary ? tr("Summary") : tr("Timeline"), m_picker);
        button->setObjectName(QStringLiteral("tab-") + SessionTabs::rawValue(tab));
        m_tabGroup->addButton(button, int(tab));
        pickerRow->addWidget(button);
    }
    connect(m_tabGroup, &QButtonGroup::idClicked, this, [this](int id) { selectTab(SessionTab(id)); });
    m_frame.setPrincipal(m_picker);

    if (m_context.parts.shareMenu) {
        // The share menu part may return null, and then nothing is added to the toolbar.
        if (QWidget *share = m_context.parts.shareMenu(*this))
            header->addToolWidget(share);
    }
    // A session window gets no button for opening the session in a new window. Elsewhere the
    // button emits openWindowRequested with this session's ID.
    if (!m_context.isSessionWindow) {
        m_openWindow = new QToolButton(header);
        m_openWindow->setObjectName(QStringLiteral("openInNewWindow"));
        m_openWindow->setText(SharedVocabulary::openInNewWindow());
        m_openWindow->setIcon(SymbolIcon::icon(QStringLiteral("macwindow.badge.plus"), palette().color(QPalette::ButtonText)));
        m_openWindow->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        const QString shortcut = QKeySequence(Qt::ALT | Qt::Key_Return).toString(QKeySequence::NativeText);
        // The shortcut text is the platform's rendering of Alt+Return. The tooltip is HTML-escaped
        // so the text is not read as markup.
        m_openWindow->setToolTip(tr("Open in New Window (%1)").arg(shortcut).toHtmlEscaped());
        connect(m_openWindow, &QToolButton::clicked, this, [this] { Q_EMIT openWindowRequested(sessionId()); });
        header->addToolWidget(m_openWindow);
    }
    // No refresh on activation: a session's detail is reloaded by Refresh alone.
    QPointer<SessionWorkspaceContent> self(this);
    // Refresh goes through a QPointer, so it does nothing once the workspace is gone. The load
    // action holds its own reference to the store.
    m_frame.bind(ScreenSource(), {.subtitle = ScreenFrame::Options::Subtitle::Screen,
                                  .refresh = [self]() -> QCoro::Task<> {
                                      if (self)
                                          co_await self->refresh();
                                  },
                                  .loadAction = [store = m_detailStore] { return store->loadIfNeeded(); },
                                  .refreshesOnActivation = false});
}

QWidget *SessionWorkspaceContent::buildLoadedPage()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("sessionLoadedPage"));
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *headerHost = new QWidget(page);
    m_headerSlot = new QVBoxLayout(headerHost);
    m_headerSlot->setContentsMargins(20, 10, 20, 0);
    column->addWidget(headerHost);

    // Index 0 of m_tabs is the Summary host. The timeline page is a nested stack that starts with
    // the archived notice and gains the timeline view later.
    m_tabs = new QStackedWidget(page);
    auto *summaryHost = new QWidget(m_tabs);
    m_summarySlot = new QVBoxLayout(summaryHost);
    m_summarySlot->setContentsMargins(0, 0, 0, 0);
    m_tabs->addWidget(summaryHost);

    m_timelinePage = new QStackedWidget(m_tabs);
    m_timelinePage->setObjectName(QStringLiteral("timelinePage"));
    m_archivedNotice = new ContentUnavailableView(
        tr("Timeline Unavailable"), QStringLiteral("archivebox"),
        tr("Raw events and metrics are kept for 3 to 7 days after a session ends, so the timeline is no longer "
           "available. Summary statistics remain."),
        m_timelinePage);
    m_archivedNotice->setObjectName(QStringLiteral("timelineUnavailable"));
    m_timelinePage->addWidget(m_archivedNotice);
    m_tabs->addWidget(m_timelinePage);
    column->addWidget(m_tabs, 1);
    return page;
}

void SessionWorkspaceContent::syncDetail()
{
    const SessionDetailData *loaded = session();
    const bool archived = loaded && loaded->isArchived;
    // When a session becomes archived while the Timeline tab is in front, the workspace falls back
    // to Summary. When the flag clears, it does not switch back.
    if (archived != m_archived) {
        m_archived = archived;
        if (archived && m_tab == SessionTab::timeline) {
            m_tab = SessionTab::summary;
            Q_EMIT tabChanged();
        }
    }
    // The views are rebuilt only when the loaded value differs from the one shown. When the value
    // goes away, the shown copy is forgotten, so the next load rebuilds even if it is equal.
    if (loaded && (!m_shownSession || !(*m_shownSession == *loaded)))
        rebuildSessionViews(*loaded);
    if (!loaded)
        m_shownSession.reset();
    syncTab();
    // Both signals fire on every state change of the detail resource, whether or not the value
    // changed.
    Q_EMIT titleChanged();
    Q_EMIT detailChanged();
}

void SessionWorkspaceContent::rebuildSessionViews(const SessionDetailData &session)
{
    // The show-in-timeline action depends on the archive flag alone: while that stays, the page
    // takes the new value in place.
    const bool sameArchiveState = m_shownSession && m_shownSession->isArchived == session.isArchived;
    m_shownSession = session;
    // The header strip is replaced on every rebuild.
    PageSwap::replace(m_header, m_headerSlot, [this, &session] {
        return m_context.parts.headerStrip ? m_context.parts.headerStrip(session) : plainHeaderStrip(session);
    });

    // The summary is updated in place only when a page exists, its archive flag is unchanged and
    // an updateSummary part is supplied. Otherwise the page is built again.
    if (m_summaryPage && sameArchiveState && m_context.parts.updateSummary) {
        m_context.parts.updateSummary(*m_summaryPage, session);
        return;
    }
    std::function<void(const QString &)> showInTimeline;
    // An archived session gets an empty showInTimeline, so the summary page is given no way to
    // jump to the timeline.
    if (!session.isArchived) {
        QPointer<SessionWorkspaceContent> self(this);
        showInTimeline = [self](const QString &promptId) {
            if (self)
                self->showInTimeline(promptId);
        };
    }
    PageSwap::replace(m_summaryPage, m_summarySlot, [this, &session, &showInTimeline] {
        // Without a summary part the Summary tab shows the session's title alone.
        QWidget *page = m_context.parts.summary
            ? m_context.parts.summary(session, std::move(showInTimeline))
            : new ContentUnavailableView(session.displayTitle(), QStringLiteral("doc.text"), std::nullopt);
        // Parts that leave the name empty get the default name sessionSummary.
        if (page->objectName().isEmpty())
            page->setObjectName(QStringLiteral("sessionSummary"));
        return page;
    });
}

void SessionWorkspaceContent::selectTab(SessionTab tab)
{
    // SessionWorkspaceRules::requestedTab decides the tab from the current tab, the request and
    // the archive flag. syncTab runs even when the tab is unchanged, so a refused click has its
    // button unchecked again and the current tab's button checked.
    const SessionTab next = SessionWorkspaceRules::requestedTab(m_tab, tab, isArchived());
    if (next != m_tab) {
        m_tab = next;
        Q_EMIT tabChanged();
    }
    syncTab();
}

void SessionWorkspaceContent::showInTimeline(const QString &promptId)
{
    // Archived sessions have no timeline to show the prompt in.
    if (isArchived())
        return;
    m_timelineState.setFocusPromptId(promptId);
    selectTab(SessionTab::timeline);
}

void SessionWorkspaceContent::expandAll()
{
    // An empty collapsed set means every turn is expanded.
    m_timelineState.setCollapsed({});
}

void SessionWorkspaceContent::collapseAll()
{
    QSet<QString> all;
    // Only the turns derived so far are collapsed. Turns arriving with a later page are not in the
    // set.
    for (const TimelineTurn &turn : m_timelineStore->derived().turns)
        all.insert(turn.id);
    m_timelineState.setCollapsed(all);
}

void SessionWorkspaceContent::loadMore()
{
    // Not tied to this view: the page lands in the store even when the workspace goes.
    SessionTimelineStore *store = m_timelineStore.get();
    detachWithAlert(store->events().loadMore(), store);
}

QCoro::Task<> SessionWorkspaceContent::refresh()
{
    // The store references keep both stores alive across the awaits. The detail refresh starts
    // before the timeline refresh is awaited, so the two overlap.
    std::shared_ptr<SessionDetailStore> detail = m_detailStore;
    std::shared_ptr<SessionTimelineStore> timeline = m_timelineStore;
    QCoro::Task<> detailRefresh = detail->refresh();
    // The timeline is refreshed only if it already holds events or is the tab in front; otherwise
    // it is left for its first load.
    if (timeline->events().hasValue() || m_tab == SessionTab::timeline)
        co_await timeline->events().refresh();
    co_await std::move(detailRefresh);
}

void SessionWorkspaceContent::syncTab()
{
    const bool archived = isArchived();
    if (QAbstractButton *button = m_tabGroup->button(int(m_tab)))
        button->setChecked(true);
    // The Timeline button is disabled while the session is archived.
    m_tabGroup->button(int(SessionTab::timeline))->setEnabled(!archived);
    m_picker->setToolTip(SessionWorkspaceRules::pickerHelp(archived));
    // Until the first show, the timeline page keeps whatever widget it already shows.
    if (m_tab == SessionTab::timeline) {
        if (archived) {
            m_timelinePage->setCurrentWidget(m_archivedNotice);
        } else if (m_firstShowDone) {
            // Made the first time the timeline is in front of a shown workspace: one left on
            // Summary, or never shown, builds no timeline view.
            ensureTimelineView();
            m_timelinePage->setCurrentWidget(m_timelineView);
        }
        m_tabs->setCurrentWidget(m_timelinePage);
    } else {
        // Index 0 is the Summary host.
        m_tabs->setCurrentIndex(0);
    }
    // The inspector is brought up to date first, and the commands published after it reflect the
    // same tab.
    syncInspector();
    publishCommands();
}

void SessionWorkspaceContent::ensureTimelineView()
{
    if (m_timelineView)
        return;
    SessionTimelineView::Context context;
    context.defaults = m_context.defaults;
    context.scene = m_context.scene;
    context.resourceUsage = m_context.resourceUsage;
    context.pause = m_context.pause;
    context.locale = m_context.locale;
    // The view shares m_timelineState, so a focus prompt or selection set before the view existed
    // carries into it.
    m_timelineView = new SessionTimelineView(*m_timelineStore, m_timelineState, context, m_timelinePage);
    m_timelinePage->addWidget(m_timelineView);
}

bool SessionWorkspaceContent::isInspectorPresented() const
{
    // Each tab remembers its own flag. Hiding the inspector on Timeline leaves Summary's flag as
    // it was.
    return m_tab == SessionTab::timeline ? m_timelineInspectorPresented : m_summaryInspectorPresented;
}

void SessionWorkspaceContent::setInspectorPresented(bool presented)
{
    (m_tab == SessionTab::timeline ? m_timelineInspectorPresented : m_summaryInspectorPresented) = presented;
    syncInspector();
}

QWidget *SessionWorkspaceContent::inspectorColumn() const
{
    return m_split->column();
}

void SessionWorkspaceContent::syncInspector()
{
    m_split->setInspectorPresented(isInspectorPresented());
    syncContentMinimumWidth();
    if (m_tab == SessionTab::timeline) {
        m_inspectors->setCurrentWidget(m_timelineInspector);
        syncTimelineInspector();
        return;
    }
    m_inspectors->setCurrentIndex(0);
    const SessionDetailData *loaded = session();
    // The summary inspector is rebuilt on each call while Summary is in front: a skeleton until
    // the detail loads, then a pane from the loaded session.
    PageSwap::replace(m_summaryInspector, m_summaryInspectorSlot, [this, loaded]() -> QWidget * {
        if (!loaded)
            return new InspectorSkeleton;
        auto *metrics = new InspectorMetrics(SessionWorkspaceRules::summaryMetrics(*loaded));
        std::optional<QString> subtitle;
        // The subtitle appears only when the session has a project path.
        if (loaded->projectPath)
            subtitle = SessionWorkspaceRules::navigationSubtitle(loaded);
        auto *header = new InspectorHeader(loaded->displayTitle(), subtitle, true,
                                           AgentGlyph::create(loaded->agentBrand(), 32, std::nullopt), metrics);
        auto *pane = new InspectorPane(header);
        QWidget *grid = m_context.parts.infoGrid ? m_context.parts.infoGrid(*loaded) : plainInfoGrid(*loaded);
        pane->addSection(new InspectorSection(tr("Session Info"), grid));
        return pane;
    });
}

void SessionWorkspaceContent::syncContentMinimumWidth()
{
    // The timeline's columns at their own widths with the summary at its least come first; the
    // summary page reflows to what it is given.
    const bool timeline = m_tab == SessionTab::timeline && m_timelineView && !isArchived();
    // Only a shown, unarchived timeline view reserves its columns' width. Otherwise the minimum is
    // 0.
    m_split->setContentMinimumWidth(timeline ? m_timelineView->columnsWidth() : 0);
}

void SessionWorkspaceContent::syncTimelineInspector()
{
    // Changes made while Summary is in front are picked up when switching back, because
    // syncInspector calls this on the Timeline tab.
    if (m_tab != SessionTab::timeline)
        return;
    std::optional<TimelineRow> row;
    // With no selection, or no turn matching it, the inspector is given no row.
    if (const std::optional<QString> selection = m_timelineState.selection())
        row = TimelineRow::find(*selection, m_timelineStore->derived().turns);
    m_timelineInspector->setRow(row, m_timelineStore->sessionStart());
}

QString SessionWorkspaceContent::navigationTitle() const
{
    return SessionWorkspaceRules::navigationTitle(session());
}

QString SessionWorkspaceContent::navigationSubtitle() const
{
    return SessionWorkspaceRules::navigationSubtitle(session());
}

std::optional<QUrl> SessionWorkspaceContent::webURL() const
{
    // The login comes from the context's callable and is empty when none is supplied.
    // WebLinks::sessionWebURL decides whether a URL results.
    const QString login = m_context.login ? m_context.login() : QString();
    return WebLinks::sessionWebURL(login, sessionId());
}

QToolButton *SessionWorkspaceContent::tabButton(SessionTab tab) const
{
    // Null if the tab's button is not a QToolButton.
    return qobject_cast<QToolButton *>(m_tabGroup->button(int(tab)));
}

void SessionWorkspaceContent::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_firstShowDone) {
        // The frame starts the first load; the timeline view waits for this show.
        m_firstShowDone = true;
        syncTab();
    }
    // The inspector toggle is published on every show. The commands are published again here
    // because publishCommands does nothing while the widget is hidden.
    m_split->toggle()->publishTo(this);
    publishCommands();
}

void SessionWorkspaceContent::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // Withdrawing with this as owner leaves values published by another workspace in the window
    // untouched.
    SessionCommandValues::of(this)->withdraw(this);
    FocusedValues::of(this)->withdrawExportAction(this);
}

void SessionWorkspaceContent::publishCommands()
{
    // The values belong to the workspace in front, so a hidden one publishes nothing.
    if (!isVisible())
        return;
    const bool archived = isArchived();
    const bool onTimeline = m_tab == SessionTab::timeline && !archived;
    QPointer<SessionWorkspaceContent> self(this);
    SessionWorkspaceCommands workspace;
    workspace.tab = m_tab;
    const QString subtitle = navigationSubtitle();
    // For example, title "Fix login" and subtitle "web" give "Fix login — web"; an empty subtitle
    // leaves the title alone.
    workspace.title = subtitle.isEmpty() ? navigationTitle() : navigationTitle() + QStringLiteral(" \u2014 ") + subtitle;
    workspace.selectTab = [self](SessionTab tab) {
        if (self)
            self->selectTab(tab);
    };
    // Expand, collapse and load-more are set only on an unarchived timeline, and load-more only
    // while a next page exists. The closures left empty tell the menu the command does not apply.
    if (onTimeline) {
        workspace.expandAll = [self] {
            if (self)
                self->expandAll();
        };
        workspace.collapseAll = [self] {
            if (self)
                self->collapseAll();
        };
        if (m_timelineStore->events().hasNextCursor()) {
            workspace.loadMore = [self] {
                if (self)
                    self->loadMore();
            };
        }
    }
    std::optional<SessionMenuCommands> menu;
    FocusedValues *focused = FocusedValues::of(this);
    // The share commands and the export action exist only while a session is loaded. The export
    // closure checks for a loaded session again when it runs.
    if (session()) {
        // The menu is told whether the timeline is available from the archive flag.
        menu = SessionMenuCommands{webURL(), !archived, {}};
        if (m_context.parts.shareImage) {
            menu->shareImage = [self] {
                if (self)
                    self->m_context.parts.shareImage(*self);
            };
        }
        if (m_context.parts.saveImage) {
            focused->publishExportAction(this, ExportCommandAction{[self] {
                                             if (self && self->session())
                                                 self->m_context.parts.saveImage(*self);
                                         }});
        }
    } else {
        focused->withdrawExportAction(this);
    }
    std::optional<TimelineFilterCommands> filters;
    // Filters need a built timeline view. isOn reads the store's enabled categories when called,
    // and toggle goes through the view only while it still exists.
    if (onTimeline && m_timelineView) {
        SessionTimelineStore *store = m_timelineStore.get();
        QPointer<SessionTimelineView> view(m_timelineView);
        filters = TimelineFilterCommands{
            [store](TimelineCategory category) { return store->enabledCategories().contains(category); },
            [view](TimelineCategory category) {
                if (view)
                    view->toggleCategory(category);
            }};
    }
    // All three values are replaced together, and a none withdraws that value.
    SessionCommandValues::of(this)->publish(this, std::move(workspace), std::move(menu), std::move(filters));
}

#include "moc_SessionWorkspaceContent.cpp"
