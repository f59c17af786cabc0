/*
 * Tests the session workspace window. SessionWorkspaceView builds a SessionWorkspaceContent from a
 * MacStoreRegistry and a SessionWorkspaceContext, and the content loads the session detail, and on
 * the Timeline tab its events, through a NetworkService talking to a ServiceDouble. init builds a
 * fresh double, client, defaults and registry for every test, and cleanup destroys them in reverse
 * with the view first. Tests drive tabs, the inspector, refresh and timeline state. They then
 * check load states, visible widgets, the commands published through SessionCommandValues and
 * FocusedValues, and how many requests each operation received, saving light and dark screenshots
 * along the way.
 */
#include "App/Model/SceneStorage.h"
#include "Screens/SessionWorkspace/SessionCommandValues.h"
#include "Screens/SessionWorkspace/SessionWorkspaceContent.h"
#include "Screens/SessionWorkspace/SessionWorkspaceRules.h"
#include "Screens/SessionWorkspace/SessionWorkspaceSkeleton.h"
#include "Screens/SessionWorkspace/SessionWorkspaceView.h"
#include "Screens/Timeline/SessionTimelineView.h"
#include "Screens/TimelineInspector/TimelineEventInspector.h"

#include "Core/UserDefaults.h"
#include "Services/NetworkService.h"
#include "Stores/MacStoreRegistry.h"
#include "Stores/Sessions/SessionDetailStore.h"
#include "Stores/Timeline/SessionTimelineStore.h"
#include "UI/ContentUnavailableView.h"
#include "UI/FocusedValues.h"
#include "UI/InspectorPane.h"
#include "UI/LoadStateView.h"
#include "UI/ScreenHeader.h"

#include "ServiceDouble.h"
#include "TaskRunner.h"
#include "TestDefaults.h"
#include "ScreenshotAppearance.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QJsonDocument>
#include <QLabel>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeView>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace SessionWorkspaceTests {

namespace {

// The user id the stored-user callback reports and the registry is built for.
constexpr qint64 kUserId = 1842;
const QString kSessionId = QStringLiteral("27dffd1a-2185-4f6f-ade0-09cf60d72084");
// GraphQL operation names: the double's responses, failures and request counts are keyed by them,
// and the detail fixture file is named after kDetail.
const QString kDetail = QStringLiteral("FetchCodingAgentSession");
const QString kTimeline = QStringLiteral("FetchCodingAgentSessionTimeline");

QJsonObject fixtureAnswer()
{
    // Reads the saved detail answer from the source tree named by ORVELLA_SOURCE_DIR; a missing
    // file gives an empty object rather than failing here.
    QFile file(qEnvironmentVariable("ORVELLA_SOURCE_DIR") + QStringLiteral("/tests/fixtures/graphql/")
               + kDetail + QStringLiteral(".json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// The fixture's session with one change to the session object; null drops the session.
QJsonObject answerWithSession(const std::function<void(QJsonObject &)> &change)
{
    // QJsonObject::value returns copies, so after the change each level is inserted back into its
    // parent, up to the root answer.
    QJsonObject answer = fixtureAnswer();
    QJsonObject data = answer.value(QStringLiteral("data")).toObject();
    QJsonObject user = data.value(QStringLiteral("fetchUser")).toObject();
    QJsonObject otel = user.value(QStringLiteral("aiCodeOtel")).toObject();
    QJsonObject session = otel.value(QStringLiteral("session")).toObject();
    if (change) {
        change(session);
        otel.insert(QStringLiteral("session"), session);
    } else {
        otel.insert(QStringLiteral("session"), QJsonValue::Null);
    }
    user.insert(QStringLiteral("aiCodeOtel"), otel);
    data.insert(QStringLiteral("fetchUser"), user);
    answer.insert(QStringLiteral("data"), data);
    return answer;
}

bool showsText(QWidget *root, const QString &text)
{
    // Only visible labels whose text matches exactly count, so hidden pages and partial matches
    // don't.
    for (QLabel *label : root->findChildren<QLabel *>())
        if (label->isVisible() && label->text() == text)
            return true;
    return false;
}

} // namespace

class tst_SessionWorkspace : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ServiceDouble> m_service;
    std::unique_ptr<NetworkService> m_network;
    std::unique_ptr<TestDefaults> m_defaults;
    std::unique_ptr<MacStoreRegistry> m_registry;
    std::unique_ptr<SessionWorkspaceView> m_view;
    std::optional<std::function<void(const QString &)>> m_showInTimeline;
    // Session ids from openWindowRequested, in order.
    QStringList m_openedWindows;

    SessionWorkspaceContext context()
    {
        SessionWorkspaceContext context;
        context.client = m_network.get();
        context.storedUserId = [] { return std::optional<qint64>(kUserId); };
        // The login ends up in the web URL checked in loadedSessionOnSummary.
        context.login = [] { return QStringLiteral("octo"); };
        context.defaults = &m_defaults->defaults();
        // Storage scoped to a window named main; timelineColumnsAreKeptPerWindow checks that keys
        // land under it.
        context.scene = SceneStorage(m_defaults->defaults(), QStringLiteral("main"));
        context.locale = QLocale(QLocale::English, QLocale::UnitedStates);
        // Any pause the workspace awaits finishes at once, so delays cost no test time.
        context.pause = [](std::chrono::milliseconds) -> QCoro::Task<> { co_return; };
        context.parts.summary = [this](const SessionDetailData &, std::function<void(const QString &)> showInTimeline) {
            m_showInTimeline = showInTimeline;
            auto *page = new QLabel(QStringLiteral("summary page"));
            page->setObjectName(QStringLiteral("summaryStandIn"));
            return page;
        };
        return context;
    }

    SessionWorkspaceContent *open(SessionTab tab = SessionTab::summary, std::optional<QString> focus = std::nullopt,
                                  bool waitForLoad = true)
    {
        // A new view replaces any earlier one while the registry stays, so stores loaded for an
        // earlier view carry over.
        m_view = std::make_unique<SessionWorkspaceView>(*m_registry, kSessionId, tab, focus, context());
        connect(m_view.get(), &SessionWorkspaceView::openWindowRequested, this,
                [this](const QString &id) { m_openedWindows << id; });
        m_view->resize(1200, 800);
        m_view->show();
        // Callers check the result for null when the window never showed.
        if (!QTest::qWaitForWindowExposed(m_view.get()))
            return nullptr;
        SessionWorkspaceContent *content = m_view->content();
        // Waits up to 10 s for any state but Loading; a timeout only warns, so the test's own
        // comparisons report what state was reached.
        if (waitForLoad
            && !QTest::qWaitFor([content] { return content->loadState()->stateKind() != PageStateKind::Loading; }, 10000))
            qWarning("the workspace was still loading after 10 s");
        return content;
    }

    void waitForEvents(SessionWorkspaceContent *content)
    {
        // Timeline events arrive through a separate request, so this polls until the store holds
        // them.
        QTRY_VERIFY_WITH_TIMEOUT(content->timelineStore().events().hasValue(), 10000);
    }

    void saveRendering(const QString &name)
    {
        QVERIFY(Screenshots::saveLightAndDark(m_view.get(), QStringLiteral("session-workspace-") + name));
    }

private Q_SLOTS:
    void init()
    {
        // A new double for each test, so responses, failures and request counts set by one test
        // never reach another.
        m_service = std::make_unique<ServiceDouble>();
        QVERIFY(m_service->listen(0));
        m_network = std::make_unique<NetworkService>([] { return std::optional<QString>(QStringLiteral("tok")); },
                                                     m_service->baseUrl());
        m_defaults = std::make_unique<TestDefaults>();
        m_registry = std::make_unique<MacStoreRegistry>(kUserId);
        m_showInTimeline.reset();
        m_openedWindows.clear();
    }

    void cleanup()
    {
        // The view goes first because it uses the registry, defaults and client, which follow,
        // with the double last.
        m_view.reset();
        m_registry.reset();
        m_defaults.reset();
        m_network.reset();
        m_service.reset();
    }

    void rules_data()
    {
        QTest::addColumn<double>("cost");
        QTest::addColumn<double>("tokens");
        QTest::addColumn<QString>("costText");
        QTest::addColumn<QString>("tokensText");
        // Costs: a nonzero amount under a cent reads '<$0.01', zero reads '$0.00' and 0.0149 gives
        // '$0.01'. Tokens: 999 stays whole, 1499.5 shows as 1.5K and 1234567 as 1.2M.
        QTest::newRow("below a cent") << 0.004 << 0.0 << "<$0.01" << "0";
        QTest::newRow("nothing") << 0.0 << 999.0 << "$0.00" << "999";
        QTest::newRow("a dollar fifty") << 1.5 << 1499.5 << "$1.50" << "1.5K";
        QTest::newRow("just under a cent's half") << 0.0149 << 1234567.0 << "$0.01" << "1.2M";
    }
    void rules()
    {
        QFETCH(double, cost);
        QFETCH(double, tokens);
        QFETCH(QString, costText);
        QFETCH(QString, tokensText);
        QCOMPARE(SessionWorkspaceRules::costMetricText(cost), costText);
        QCOMPARE(SessionWorkspaceRules::tokensMetricText(tokens), tokensText);
    }

    void tabRules()
    {
        using namespace SessionWorkspaceRules;
        // A focus id opens on Timeline even when Summary was asked for.
        QCOMPARE(initialTab(SessionTab::summary, QStringLiteral("p")), SessionTab::timeline);
        QCOMPARE(initialTab(SessionTab::summary, std::nullopt), SessionTab::summary);
        QCOMPARE(initialTab(SessionTab::timeline, std::nullopt), SessionTab::timeline);
        // With the last argument true the result is Summary whichever tab comes first; with it
        // false the requested Timeline is granted.
        QCOMPARE(requestedTab(SessionTab::summary, SessionTab::timeline, true), SessionTab::summary);
        QCOMPARE(requestedTab(SessionTab::timeline, SessionTab::summary, true), SessionTab::summary);
        QCOMPARE(requestedTab(SessionTab::summary, SessionTab::timeline, false), SessionTab::timeline);
        QCOMPARE(navigationTitle(nullptr), QStringLiteral("Session"));
    }

    void loadedSessionOnSummary()
    {
        SessionWorkspaceContent *content = open();
        QVERIFY(content);
        QCOMPARE(content->loadState()->stateKind(), PageStateKind::Loaded);
        QCOMPARE(content->tab(), SessionTab::summary);
        QVERIFY(content->findChild<QLabel *>(QStringLiteral("summaryStandIn"))->isVisible());
        QVERIFY(m_showInTimeline && *m_showInTimeline);
        QVERIFY(!content->inspectorColumn()->isVisible()); // the Summary tab starts without it
        QCOMPARE(content->navigationTitle(), content->session()->displayTitle());
        QCOMPARE(FocusedValues::of(m_view.get())->selectedSession()->id, kSessionId);
        const auto &commands = SessionCommandValues::of(m_view.get());
        QVERIFY(commands->workspace());
        // On Summary the workspace commands carry no expand or load-more action.
        QVERIFY(!commands->workspace()->expandAll);
        QVERIFY(!commands->workspace()->loadMore);
        QVERIFY(commands->menu());
        // The web URL is built from the context's login and the session id.
        QCOMPARE(commands->menu()->webURL->path(),
                 QStringLiteral("/users/octo/coding-agent/session/") + kSessionId);
        QVERIFY(!commands->timelineFilters());
        saveRendering(QStringLiteral("summary"));

        // Opening the inspector shows a header titled after the session.
        content->setInspectorPresented(true);
        auto *header = content->inspectorColumn()->findChild<InspectorHeader *>();
        QVERIFY(header && header->isVisible());
        QCOMPARE(header->titleLabel()->text(), content->session()->displayTitle());
        QVERIFY(showsText(content->inspectorColumn(), QStringLiteral("Session Info")));
        // The 286 s session reads '4m': the leftover 46 s are dropped, not rounded up to 5m.
        QVERIFY(showsText(content->inspectorColumn(), QStringLiteral("4m"))); // 286 s
        saveRendering(QStringLiteral("summary-inspector"));
        content->setInspectorPresented(false);

        // The button emits openWindowRequested with this session's id, which open() recorded.
        content->openInNewWindowButton()->click();
        QCOMPARE(m_openedWindows, QStringList{kSessionId});
        m_view->resize(760, 600);
        saveRendering(QStringLiteral("summary-narrow"));
    }

    void unknownSessionIsNotFound()
    {
        // An empty std::function makes answerWithSession put null in place of the session.
        m_service->setOperationResponse(kDetail, answerWithSession({}));
        SessionWorkspaceContent *content = open();
        QVERIFY(content);
        QCOMPARE(content->loadState()->stateKind(), PageStateKind::Empty);
        QVERIFY(showsText(content, QStringLiteral("Session Not Found")));
        QVERIFY(showsText(content, QStringLiteral("This session doesn't exist, or it was deleted.")));
        // With no session there are no share commands, and the title stays generic.
        QVERIFY(!SessionCommandValues::of(m_view.get())->menu());
        QCOMPARE(content->navigationTitle(), QStringLiteral("Session"));
        saveRendering(QStringLiteral("not-found"));
    }

    void failureShowsTheErrorAndRetryLoads()
    {
        // Only the first detail request fails with 500; the one Retry sends gets the normal
        // answer, so exactly two requests reach the double.
        m_service->setFailure(kDetail, ServiceDouble::Failure{500}, 1);
        SessionWorkspaceContent *content = open();
        QVERIFY(content);
        QCOMPARE(content->loadState()->stateKind(), PageStateKind::Error);
        QVERIFY(showsText(content, QStringLiteral("Couldn't Load")));
        saveRendering(QStringLiteral("error"));
        QPushButton *retry = nullptr;
        // Retry is found by its text among the visible buttons.
        for (QPushButton *button : content->findChildren<QPushButton *>())
            if (button->text() == QLatin1StringView("Retry") && button->isVisible())
                retry = button;
        QVERIFY(retry);
        retry->click();
        QTRY_COMPARE_WITH_TIMEOUT(content->loadState()->stateKind(), PageStateKind::Loaded, 10000);
        QCOMPARE(m_service->requests(kDetail).size(), 2);
    }

    void archivedSessionHasNoTimeline()
    {
        // The fixture session with isArchived set.
        m_service->setOperationResponse(kDetail, answerWithSession([](QJsonObject &s) {
            s.insert(QStringLiteral("isArchived"), true);
        }));
        // Opened on the Timeline tab: the session turns archived as it loads, so the tab goes.
        SessionWorkspaceContent *content = open(SessionTab::timeline);
        QVERIFY(content);
        // The requested Timeline tab gave way to Summary once the detail arrived.
        QCOMPARE(content->tab(), SessionTab::summary);
        QVERIFY(!content->tabButton(SessionTab::timeline)->isEnabled());
        // The explanation is the tooltip of the button's parent, not of the disabled button
        // itself.
        QCOMPARE(content->tabButton(SessionTab::timeline)->parentWidget()->toolTip(),
                 QStringLiteral("Archived sessions have no timeline"));
        // Asking for Timeline again is refused.
        content->selectTab(SessionTab::timeline);
        QCOMPARE(content->tab(), SessionTab::summary);
        QVERIFY(m_showInTimeline && !*m_showInTimeline); // no "Show in Timeline" for any prompt
        QVERIFY(!SessionCommandValues::of(m_view.get())->menu()->isTimelineAvailable);
        // No timeline was ever requested.
        QCOMPARE(m_service->requests(kTimeline).size(), 0);

        // A workspace first shown with the archived session already loaded stays on Timeline.
        m_view.reset();
        content = open(SessionTab::timeline);
        QCOMPARE(content->tab(), SessionTab::timeline);
        QVERIFY(content->archivedNotice()->isVisible());
        auto *notice = qobject_cast<ContentUnavailableView *>(content->archivedNotice());
        QCOMPARE(notice->title(), QStringLiteral("Timeline Unavailable"));
        QCOMPARE(notice->systemImage(), QStringLiteral("archivebox"));
        saveRendering(QStringLiteral("archived"));
    }

    void focusedPromptOpensOnTimeline()
    {
        // A focus id alone sends the workspace to Timeline, and once events arrive a row gets
        // selected.
        SessionWorkspaceContent *content = open(SessionTab::summary, QStringLiteral("b972952e-e479-4d24-bd9d-e40fdd9a4b48"));
        QVERIFY(content);
        QCOMPARE(content->tab(), SessionTab::timeline);
        QVERIFY(content->timelineView());
        QVERIFY(content->timelineView()->isVisible());
        waitForEvents(content);
        QTRY_VERIFY(content->timelineState().selection().has_value());
        QVERIFY(content->inspectorColumn()->isVisible()); // the Timeline tab starts with it
    }

    void timelineStateSurvivesTabSwitches()
    {
        SessionWorkspaceContent *content = open(SessionTab::timeline);
        waitForEvents(content);
        const auto &turns = content->timelineStore().derived().turns;
        QVERIFY(turns.size() >= 2);
        // Selects the last turn, searches and collapses everything; collapseAll marks each turn,
        // so the collapsed count equals the turn count.
        content->timelineState().setSelection(turns.back().id);
        content->timelineState().setSearch(QStringLiteral("bash"));
        content->collapseAll();
        QCOMPARE(content->timelineState().collapsed().size(), qsizetype(turns.size()));
        // A round trip through Summary must keep the selection and the search.
        content->selectTab(SessionTab::summary);
        content->selectTab(SessionTab::timeline);
        QCOMPARE(content->timelineState().selection(), std::optional(turns.back().id));
        QCOMPARE(content->timelineState().search(), QStringLiteral("bash"));
        content->expandAll();
        QVERIFY(content->timelineState().collapsed().isEmpty());
    }

    void inspectorFollowsTheSelection()
    {
        SessionWorkspaceContent *content = open(SessionTab::timeline);
        waitForEvents(content);
        QStringList eventIds;
        QString turnId;
        // Collects every event row id and the first turn that has a prompt.
        for (const TimelineTurn &turn : content->timelineStore().derived().turns) {
            for (const TimelineItem &item : turn.items)
                if (item.asEvent())
                    eventIds << item.id();
            if (turnId.isEmpty() && turn.prompt)
                turnId = turn.id;
        }
        QVERIFY(eventIds.size() >= 2);
        TimelineEventInspector *inspector = content->timelineInspector();
        QCOMPARE(inspector->kind(), TimelineEventInspector::Kind::none);
        content->timelineState().setSelection(eventIds.at(0));
        QCOMPARE(inspector->kind(), TimelineEventInspector::Kind::event);
        // QPointer becomes null if the widget is deleted; the check below shows a second event
        // reuses the same inspector widget instead of building a new one.
        QPointer<QWidget> first = inspector->current();
        content->timelineState().setSelection(eventIds.at(1));
        QCOMPARE(inspector->current(), first.data());
        saveRendering(QStringLiteral("timeline-event"));
        // Selecting a turn switches the inspector to a different widget.
        content->timelineState().setSelection(turnId);
        QCOMPARE(inspector->kind(), TimelineEventInspector::Kind::turn);
        QVERIFY(inspector->current() != first.data());
        saveRendering(QStringLiteral("timeline-turn"));
        // An id matching no row clears the inspector.
        content->timelineState().setSelection(QStringLiteral("no-such-row"));
        QCOMPARE(inspector->kind(), TimelineEventInspector::Kind::none);
    }

    void timelineColumnsAreKeptPerWindow()
    {
        SessionWorkspaceContent *content = open(SessionTab::timeline);
        waitForEvents(content);
        QTreeView *tree = content->timelineView()->tree();
        // Moving column 5 to visual position 1 changes the header layout, which the view stores.
        tree->header()->moveSection(tree->header()->visualIndex(5), 1);
        // In the storage of the window the workspace was given, whatever its widget is named.
        const QString key = SceneStorage(m_defaults->defaults(), QStringLiteral("main")).storedKey(QString::fromLatin1(SessionTimelineView::columnsKey));
        QCOMPARE(key, QStringLiteral("windows/main/timeline.columns"));
        // Polled because the layout may be written after the move is handled; the unscoped key
        // must not be written at all.
        QTRY_VERIFY(m_defaults->defaults().contains(key));
        QVERIFY(!m_defaults->defaults().contains(QString::fromLatin1(SessionTimelineView::columnsKey)));
        QVERIFY(FocusedValues::of(m_view.get())->refreshAction().has_value());
    }

    void toolCallInspectorAndNarrowTimeline()
    {
        SessionWorkspaceContent *content = open(SessionTab::timeline);
        waitForEvents(content);
        QString callId;
        // Takes the first tool call in turn order.
        for (const TimelineTurn &turn : content->timelineStore().derived().turns)
            for (const TimelineItem &item : turn.items)
                if (item.asToolCall() && callId.isEmpty())
                    callId = item.id();
        QVERIFY(!callId.isEmpty());
        content->timelineState().setSelection(callId);
        QCOMPARE(content->timelineInspector()->kind(), TimelineEventInspector::Kind::toolCall);
        saveRendering(QStringLiteral("timeline-toolcall"));
        m_view->resize(760, 600);
        saveRendering(QStringLiteral("timeline-narrow"));
    }

    void loadingShowsTheSkeleton()
    {
        // Holds the first detail answer back 3000 ms, so the workspace is opened without waiting
        // and checked while it is still loading.
        m_service->setFailure(kDetail, ServiceDouble::Failure{0, {}, "application/json", {}, std::chrono::milliseconds(3000)}, 1);
        SessionWorkspaceContent *content = open(SessionTab::summary, std::nullopt, false);
        QCOMPARE(content->loadState()->stateKind(), PageStateKind::Loading);
        QVERIFY(content->findChild<SessionWorkspaceSkeleton *>());
        QVERIFY(!SessionCommandValues::of(m_view.get())->menu()); // nothing to share while loading
        QVERIFY(!FocusedValues::of(m_view.get())->exportAction());
        QCOMPARE(content->navigationTitle(), QStringLiteral("Session"));
        saveRendering(QStringLiteral("loading"));
    }

    void inspectorFlagPerTab()
    {
        // Each tab keeps its own inspector flag: Timeline starts with it on, Summary with it off.
        SessionWorkspaceContent *content = open(SessionTab::timeline);
        QVERIFY(content->isInspectorPresented());
        content->setInspectorPresented(false);
        QVERIFY(!content->inspectorColumn()->isVisible());
        content->selectTab(SessionTab::summary);
        QVERIFY(!content->isInspectorPresented());
        content->setInspectorPresented(true);
        QVERIFY(content->inspectorColumn()->isVisible());
        content->selectTab(SessionTab::timeline);
        QVERIFY(!content->inspectorColumn()->isVisible());
        QCOMPARE(FocusedValues::of(m_view.get())->inspectorAction()->isPresented, false);
        // The View menu's command flips the shown tab's flag only.
        FocusedValues::of(m_view.get())->inspectorAction()->toggle();
        QVERIFY(content->inspectorColumn()->isVisible());
        content->selectTab(SessionTab::summary);
        QVERIFY(content->inspectorColumn()->isVisible());
        // Toggling on Summary turns its flag off and leaves Timeline's on, which shows after
        // switching back.
        FocusedValues::of(m_view.get())->inspectorAction()->toggle();
        QVERIFY(!content->inspectorColumn()->isVisible());
        content->selectTab(SessionTab::timeline);
        QVERIFY(content->inspectorColumn()->isVisible());
    }

    void refreshBeforeTheTimelineLoadedAsksOnlyForTheDetail()
    {
        // Refreshing from Summary before Timeline was ever shown sends one more detail request and
        // no timeline request.
        SessionWorkspaceContent *content = open();
        QVERIFY(TestSupport::runTask(content->refresh()).finished);
        QCOMPARE(m_service->requests(kDetail).size(), 2);
        QCOMPARE(m_service->requests(kTimeline).size(), 0);

        // Once the timeline has loaded (one request), a refresh from Summary asks for it again
        // too, giving 3 detail and 2 timeline requests.
        content->selectTab(SessionTab::timeline);
        waitForEvents(content);
        content->selectTab(SessionTab::summary);
        QVERIFY(TestSupport::runTask(content->refresh()).finished);
        QCOMPARE(m_service->requests(kDetail).size(), 3);
        QCOMPARE(m_service->requests(kTimeline).size(), 2);
    }

    // The workspace's header is its toolbar alone, as the window carries the title: the tab
    // picker in the middle of the room before the toolbar, then Open in New Window, Refresh and
    // the inspector toggle, in that order; Refresh asks for the detail again.
    void toolbarCarriesThePickerAndTheCommands()
    {
        SessionWorkspaceContent *content = open();
        QVERIFY(content);
        auto *header = content->findChild<ScreenHeader *>();
        QVERIFY(header);
        QVERIFY(!header->titleLabel()->isVisible());
        QStringList items;
        QAction *refresh = nullptr;
        // Hidden actions and separators are skipped, and a widget action without an object name is
        // named after its widget.
        for (QAction *action : content->toolbar()->actions()) {
            if (!action->isVisible() || action->isSeparator())
                continue;
            const QWidget *widget = content->toolbar()->widgetForAction(action);
            items << (action->objectName().isEmpty() && widget ? widget->objectName() : action->objectName());
            if (action->objectName() == QLatin1String("refreshAction"))
                refresh = action;
        }
        QCOMPARE(items, (QStringList{QStringLiteral("openInNewWindow"), QStringLiteral("refreshAction"),
                                     QStringLiteral("inspectorToggle")}));
        const auto *picker = content->findChild<QWidget *>(QStringLiteral("sessionTabPicker"));
        // The picker's rectangle, in header coordinates, must end before the toolbar and be
        // centered, within one layout spacing, between the header's content left edge and the
        // toolbar.
        const QRect pickerRect(picker->mapTo(header, QPoint()), picker->size());
        const QRect toolbar = content->toolbar()->geometry();
        QVERIFY(pickerRect.right() < toolbar.left());
        const int middle = (header->layout()->contentsRect().left() + toolbar.left()) / 2;
        QVERIFY2(std::abs(pickerRect.center().x() - middle) <= header->layout()->spacing(),
                 qPrintable(QStringLiteral("%1, not %2").arg(pickerRect.center().x()).arg(middle)));
        QVERIFY(refresh);
        // Refresh must add exactly one detail request.
        const auto sent = m_service->requests(kDetail).size();
        refresh->trigger();
        QTRY_COMPARE(m_service->requests(kDetail).size(), sent + 1);
    }

    void timelineCommandsFollowTheTab()
    {
        SessionWorkspaceContent *content = open(SessionTab::timeline);
        waitForEvents(content);
        SessionCommandValues *commands = SessionCommandValues::of(m_view.get());
        // On Timeline the expand and collapse commands exist, and Load More exists only when the
        // events have a next cursor.
        QVERIFY(commands->workspace()->expandAll);
        QVERIFY(commands->workspace()->collapseAll);
        QCOMPARE(bool(commands->workspace()->loadMore), content->timelineStore().events().hasNextCursor());
        QVERIFY(commands->timelineFilters());
        // System events start filtered out; toggling through the command turns the category on in
        // the store.
        QVERIFY(!commands->timelineFilters()->isOn(TimelineCategory::System));
        commands->timelineFilters()->toggle(TimelineCategory::System);
        QVERIFY(content->timelineStore().enabledCategories().contains(TimelineCategory::System));
        // Switching to Summary through the command removes the timeline filters.
        commands->workspace()->selectTab(SessionTab::summary);
        QCOMPARE(content->tab(), SessionTab::summary);
        QVERIFY(!commands->timelineFilters());
        // Hiding the view withdraws the workspace commands.
        m_view->hide();
        QVERIFY(!commands->workspace());
    }

    void registryResetMakesFreshStoresAndState()
    {
        SessionWorkspaceContent *content = open(SessionTab::timeline);
        content->timelineState().setSearch(QStringLiteral("kept?"));
        QPointer<SessionWorkspaceContent> old(content);
        // Resetting the registry for the same user makes the view build new content with fresh
        // stores, so the old search is gone. The old content is deleted later, hence the poll.
        m_registry->reset(kUserId);
        QVERIFY(m_view->content() != content);
        QVERIFY(m_view->content()->timelineState().search().isEmpty());
        QTRY_VERIFY(!old);
    }

    void skeletonShape()
    {
        SessionWorkspaceSkeleton skeleton;
        // At 1400 px wide the right column reaches its maximum width and the left column takes the
        // rest, both starting at the same height.
        skeleton.resize(1400, 800);
        skeleton.show();
        QVERIFY(QTest::qWaitForWindowExposed(&skeleton));
        QCOMPARE(skeleton.rightColumn()->width(), SessionWorkspaceSkeleton::rightColumnMaximumWidth);
        QVERIFY(skeleton.leftColumn()->width() > skeleton.rightColumn()->width());
        QCOMPARE(skeleton.leftColumn()->y(), skeleton.rightColumn()->y());
        QCOMPARE(skeleton.accessibleName(), QStringLiteral("Loading"));
    }
};

} // namespace SessionWorkspaceTests

using SessionWorkspaceTests::tst_SessionWorkspace;

QTEST_MAIN(tst_SessionWorkspace)
#include "tst_SessionWorkspace.moc"
