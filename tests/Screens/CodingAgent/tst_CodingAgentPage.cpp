/*
 * Drives the coding agent page against a local service double and checks its states through the
 * page's widgets and the double's recorded requests. The init slot starts a fresh double, network
 * service, router and defaults for each test. The showPage helper then builds the store, window
 * and page, so a test can change the user id or inject failures and canned answers before the page
 * first asks for data. The store's clock is fixed to the shared test time `now`, while the page's
 * clock is the system time plus m_clockOffset, so activation tests can age the data without
 * waiting. The cleanup slot tears things down in reverse: windows first, pending events next, then
 * the store and the network objects.
 */
#include "CodingAgentTestData.h"

#include "Screens/CodingAgent/CodingAgentContent.h"
#include "Screens/CodingAgent/CodingAgentPage.h"
#include "Screens/CodingAgent/CodingAgentRecentSessionsCard.h"
#include "Screens/CodingAgent/RecentSessionsTableModel.h"

#include "App/Navigation/MacRoute.h"
#include "App/Navigation/MacRouter.h"
#include "App/Navigation/MacSidebarItem.h"
#include "Core/UserDefaults.h"
#include "Services/NetworkService.h"
#include "UI/ErrorBanner.h"
#include "UI/FilterMenu.h"
#include "UI/FocusedValues.h"
#include "UI/InsightsSkeleton.h"
#include "UI/LoadStateView.h"
#include "UI/RefreshCommandModifier.h"

#include "ServiceDouble.h"
#include "TestDefaults.h"

#include "UI/RefreshStatus.h"
#include "ScreenshotAppearance.h"

#include <QAbstractButton>
#include <QAbstractItemModelTester>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QPalette>
#include <QLabel>
#include <QMenu>
#include <QTest>

namespace CodingAgentPageTests {

using namespace CodingAgentTestData;

namespace {

// Operation names the double records requests under; requestCount and requestedDays look requests
// up by these names.
const QString agents = QStringLiteral("FetchActivityCodingAgents");
const QString sessions = QStringLiteral("FetchMenuBarSessions");
// Expected both in the page's error view and in the recent sessions card's banner when the store
// has no user id.
const QString signInAgain = QStringLiteral("No user information available. Please sign in again.");

// Lists the texts of labels and then buttons under root that would be visible once root's window
// is shown. Widgets hidden in a load-state view's inactive states are left out, so a test sees
// only the texts of the current state.
QStringList visibleTexts(const QWidget *root)
{
    QStringList list;
    for (const QLabel *label : root->findChildren<QLabel *>()) {
        if (label->isVisibleTo(root->window()))
            list.append(label->text());
    }
    for (const QAbstractButton *button : root->findChildren<QAbstractButton *>()) {
        if (button->isVisibleTo(root->window()))
            list.append(button->text());
    }
    return list;
}

// An HTTP 500 with a JSON message body, used both for failed first loads and for failed refreshes.
ServiceDouble::Failure serverError()
{
    ServiceDouble::Failure failure;
    failure.status = 500;
    failure.body = R"({"message":"Backend unavailable"})";
    return failure;
}

// Only a 400 ms delay and no error, so a loading or updating state lasts long enough to be checked
// before the answer arrives.
ServiceDouble::Failure slowAnswer()
{
    ServiceDouble::Failure failure;
    failure.delay = std::chrono::milliseconds(400);
    return failure;
}

// Days between the filter's since and until in a recorded request's variables; a 30-day range
// gives 30. A missing or unparsable date makes QDateTime invalid, and daysTo then returns 0.
qint64 requestedDays(const ServiceDouble::RecordedRequest &request)
{
    const QJsonObject filter = request.json().value("variables").toObject().value("filter").toObject();
    return QDateTime::fromString(filter.value("since").toString(), Qt::ISODate)
        .daysTo(QDateTime::fromString(filter.value("until").toString(), Qt::ISODate));
}

// First button with exactly this text that would be visible in root's window, or null. Hidden
// buttons with the same text in other states are skipped.
QAbstractButton *buttonWithText(QWidget *root, const QString &text)
{
    for (QAbstractButton *button : root->findChildren<QAbstractButton *>()) {
        if (button->text() == text && button->isVisibleTo(root->window()))
            return button;
    }
    return nullptr;
}

// The fixture's answer with nothing to show: no tokens, no cost, no Claude usage and a Codex
// plan without windows or credits.
QJsonObject nothingToShow(const QJsonObject &fixture)
{
    // QJsonObject::value returns copies, so each changed level is inserted back into its parent
    // all the way up to the root object.
    QJsonObject body = fixture;
    QJsonObject dataObject = body.value("data").toObject();
    QJsonObject user = dataObject.value("fetchUser").toObject();
    QJsonObject otel = user.value("aiCodeOtel").toObject();
    // Null block usage and a Codex plan with no windows and no credits leave the quota part with
    // nothing to draw.
    otel.insert("anthropicBlockUsage", QJsonValue());
    QJsonObject codexUsage = otel.value("codexBlockUsage").toObject();
    codexUsage.insert("windows", QJsonArray());
    codexUsage.insert("credits", QJsonValue());
    otel.insert("codexBlockUsage", codexUsage);
    user.insert("aiCodeOtel", otel);
    QJsonObject activity = user.value("activity").toObject();
    QJsonObject range = activity.value("rangeStats").toObject();
    QJsonObject detailObject = range.value("codingAgentDetail").toObject();
    // All totals are zeroed and every daily series and the model breakdown are emptied, which
    // should lead the page to its Empty state rather than Loaded.
    for (const char *total : {"totalInputTokens", "totalOutputTokens", "totalCacheReadTokens",
                              "totalCacheCreationTokens", "totalReasoningTokens", "totalCost"})
        detailObject.insert(QLatin1String(total), 0);
    for (const char *series : {"dailyTokens", "dailyCosts", "dailyCodeChanges", "modelBreakdown"})
        detailObject.insert(QLatin1String(series), QJsonArray());
    range.insert("codingAgentDetail", detailObject);
    activity.insert("rangeStats", range);
    user.insert("activity", activity);
    dataObject.insert("fetchUser", user);
    body.insert("data", dataObject);
    return body;
}

} // namespace

// Each private slot is one Qt Test case; init and cleanup run around every one of them.
class tst_CodingAgentPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void firstVisitShowsTheSkeletonThenTheDashboard();
    void eachRangeLoadsOnce();
    void refreshAsksForTheRangeAndTheSessions();
    void activationRefreshesStaleData_data();
    void activationRefreshesStaleData();
    void nothingToShowOffersSetUp();
    void withoutUserIdBothFail();
    void failedFirstLoadRetries();
    void failedRefreshKeepsTheDashboard();
    void sessionsCardRetryShowsLoadingThenTheTable();
    void sessionsCardTableAndActions();
    void renderings();

private:
    CodingAgentPage *showPage(int width = 1240);
    void waitForDashboard();
    // Requests recorded so far under one operation name; both the first load and each refresh add
    // to it.
    qsizetype requestCount(const QString &operation) const { return m_service->requests(operation).size(); }
    // Activation arrives asynchronously through the window system, so this waits until Qt reports
    // the window as active.
    void activate(QWidget *window)
    {
        QApplication::setActiveWindow(window);
        QTRY_VERIFY(window->isActiveWindow());
    }

    std::unique_ptr<ServiceDouble> m_service;
    std::unique_ptr<NetworkService> m_network;
    std::unique_ptr<MacRouter> m_router;
    std::unique_ptr<TestDefaults> m_defaults;
    // Made in showPage rather than in init, so a test can set m_userId or service answers before
    // the store exists.
    std::unique_ptr<CodingAgentStore> m_store;
    std::unique_ptr<QWidget> m_window;
    std::unique_ptr<QWidget> m_otherWindow;
    CodingAgentPage *m_page = nullptr;
    // Read by the store through a lambda each time it asks; nullopt stands for a signed-out user.
    std::optional<qint64> m_userId = 1842;
    qint64 m_clockOffset = 0; // seconds ahead of the system clock
    // Counted by the connection to setUpThisMacRequested made in showPage.
    int m_setUpRequests = 0;
};

void tst_CodingAgentPage::init()
{
    m_service = std::make_unique<ServiceDouble>();
    // Port 0 lets the system pick a free port; baseUrl then points the network service at it.
    QVERIFY(m_service->listen(0));
    m_network = std::make_unique<NetworkService>([] { return std::optional<QString>(QStringLiteral("tok")); },
                                                 m_service->baseUrl());
    m_router = std::make_unique<MacRouter>();
    m_defaults = std::make_unique<TestDefaults>();
    // Reset for every test because a test such as withoutUserIdBothFail changes these values.
    m_userId = 1842;
    m_clockOffset = 0;
    m_setUpRequests = 0;
}

void tst_CodingAgentPage::cleanup()
{
    // The windows, and with them the page that was built over *m_store, go first. processEvents
    // then runs the deferred deletions before the store and the network objects are destroyed.
    m_window.reset();
    m_otherWindow.reset();
    m_page = nullptr;
    QApplication::processEvents();
    m_store.reset();
    m_router.reset();
    m_network.reset();
    m_service.reset();
    m_defaults.reset();
}

CodingAgentPage *tst_CodingAgentPage::showPage(int width)
{
    // The store's clock stays at `now`, while the page's environment clock below moves with
    // m_clockOffset, so only the page sees time passing.
    m_store = std::make_unique<CodingAgentStore>(*m_network, [this] { return m_userId; }, [] { return now; });
    m_window = std::make_unique<QWidget>();
    m_window->resize(width, 900);
    auto *layout = new QVBoxLayout(m_window.get());
    layout->setContentsMargins(0, 0, 0, 0);
    // The page is a child of the window, which owns it; m_page is only a non-owning pointer.
    m_page = new CodingAgentPage(*m_store,
                                 CodingAgentEnvironment{*m_router, m_defaults->defaults(), nullptr,
                                                        [this] {
                                                            return QDateTime::currentDateTimeUtc().addSecs(m_clockOffset);
                                                        }},
                                 m_window.get());
    connect(m_page, &CodingAgentPage::setUpThisMacRequested, this, [this] { ++m_setUpRequests; });
    layout->addWidget(m_page);
    m_window->show();
    return m_page;
}

// The dashboard counts as ready once the page has content and the store's recent sessions hold a
// value, which means both operations have been answered.
void tst_CodingAgentPage::waitForDashboard()
{
    QTRY_VERIFY(m_page->content());
    QTRY_VERIFY(m_store->recentSessions().hasValue());
}

void tst_CodingAgentPage::firstVisitShowsTheSkeletonThenTheDashboard()
{
    // Delaying the first agents answer lets the skeleton be checked synchronously right after
    // showPage.
    m_service->setFailure(agents, slowAnswer(), 1);
    showPage();
    QCOMPARE(m_page->loadStateView()->stateKind(), PageStateKind::Loading);
    QWidget *shown = m_page->loadStateView()->currentView();
    // The skeleton may be the current view itself or nested inside it.
    QVERIFY(qobject_cast<InsightsSkeleton *>(shown) || shown->findChild<InsightsSkeleton *>());
    QCOMPARE(m_page->windowTitle(), "Coding Agent");
    waitForDashboard();
    QCOMPARE(m_page->loadStateView()->stateKind(), PageStateKind::Loaded);
    // The expected subtitle is built with the same helper from the range label and the stats'
    // last-updated time.
    QCOMPARE(m_page->subtitleLabel()->text(),
             RefreshStatus::subtitle(QStringLiteral("Last 30 days"), m_store->stats().current().lastUpdated(), false));
    QVERIFY(m_page->subtitleLabel()->text().startsWith("Last 30 days · Updated "));
    QCOMPARE(m_page->rangePicker()->text(), "Last 30 Days");
    QCOMPARE(requestCount(agents), 1);
    // The default range is 30 days, and it is sent as a 30-day since-until window.
    QCOMPARE(requestedDays(m_service->requests(agents).last()), 30);
    QVERIFY(m_page->content()->quotaCards());
}

void tst_CodingAgentPage::eachRangeLoadsOnce()
{
    showPage();
    waitForDashboard();
    m_page->rangePicker()->setDays(30); // the range already chosen starts nothing
    m_page->rangePicker()->rebuildMenu();
    // The menu is rebuilt so its actions reflect the current choice: three ranges, with 7 days
    // first.
    QList<QAction *> items = m_page->rangePicker()->rangeMenu()->actions();
    QCOMPARE(items.size(), 3);
    QCOMPARE(items[0]->text(), "Last 7 Days");
    // Triggering switches the store's key to 7 at once. No 7-day stats exist yet, so the page
    // shows Loading before the second agents request returns.
    items[0]->trigger();
    QCOMPARE(m_store->stats().key(), 7);
    QCOMPARE(m_page->loadStateView()->stateKind(), PageStateKind::Loading);
    QTRY_COMPARE(m_page->loadStateView()->stateKind(), PageStateKind::Loaded);
    QCOMPARE(requestCount(agents), 2);
    QCOMPARE(requestedDays(m_service->requests(agents).last()), 7);
    QVERIFY(m_page->subtitleLabel()->text().startsWith("Last 7 days · Updated "));

    // Going back to 30 days shows the kept 30-day stats at once, without a Loading state. After
    // pending events, no third agents request has been sent. Sessions were asked for only once,
    // because changing the range does not refetch them.
    m_page->rangePicker()->setDays(30);
    QCOMPARE(m_page->loadStateView()->stateKind(), PageStateKind::Loaded);
    QVERIFY(m_page->subtitleLabel()->text().startsWith("Last 30 days · "));
    QApplication::processEvents();
    QCOMPARE(requestCount(agents), 2);
    QCOMPARE(requestCount(sessions), 1);
}

void tst_CodingAgentPage::refreshAsksForTheRangeAndTheSessions()
{
    showPage();
    waitForDashboard();
    m_page->rangePicker()->setDays(7);
    // The 7-day stats are loaded by the second agents request.
    QTRY_COMPARE(m_store->stats().current().stateKind(), PageStateKind::Loaded);
    QCOMPARE(requestCount(agents), 2);

    // Delaying the refresh's answer keeps the "Updating…" subtitle on screen long enough to be
    // read.
    m_service->setFailure(agents, slowAnswer(), 1);
    QAction *refresh = m_page->refreshCommand()->action();
    QCOMPARE(refresh->text(), "Refresh");
    refresh->trigger();
    QTRY_COMPARE(m_page->subtitleLabel()->text(), "Last 7 days · Updating…");
    QTRY_VERIFY(!m_store->stats().current().isRefreshing());
    QCOMPARE(requestCount(agents), 3);
    QCOMPARE(requestedDays(m_service->requests(agents).last()), 7);
    // A refresh also refetches the sessions; that request is sent asynchronously, so the check
    // waits for it.
    QTRY_COMPARE(requestCount(sessions), 2);
    // The kept 30-day statistics are left as they were.
    QCOMPARE(m_store->stats().resource(30).isRefreshing(), false);
}

void tst_CodingAgentPage::activationRefreshesStaleData_data()
{
    // Each row gives whether refreshing on activation is enabled, how many seconds the page's
    // clock jumps before reactivation, and how many refreshes follow; 301 seconds counts as stale
    // and 200 as fresh.
    QTest::addColumn<bool>("settingOn");
    QTest::addColumn<qint64>("ageSeconds");
    QTest::addColumn<qsizetype>("refreshes");
    QTest::newRow("stale, on") << true << qint64(301) << qsizetype(1);
    QTest::newRow("stale, off") << false << qint64(301) << qsizetype(0);
    QTest::newRow("fresh, on") << true << qint64(200) << qsizetype(0);
}

void tst_CodingAgentPage::activationRefreshesStaleData()
{
    QFETCH(bool, settingOn);
    QFETCH(qint64, ageSeconds);
    QFETCH(qsizetype, refreshes);
    // Written before showPage so the page reads the setting from the start.
    m_defaults->defaults().setValue(QStringLiteral("general.refreshStaleOnActivate"), settingOn);
    showPage();
    activate(m_window.get());
    waitForDashboard();
    m_otherWindow = std::make_unique<QWidget>();
    m_otherWindow->show();
    // Activating another window first makes the next activation of m_window a real change of the
    // active window.
    activate(m_otherWindow.get());
    // Only the page's clock moves ahead; the store's clock stays at `now`.
    m_clockOffset = ageSeconds;
    activate(m_window.get());
    // The test waits only when a refresh is expected; otherwise processEvents runs and the exact
    // counts below show that no refresh was started.
    if (refreshes > 0)
        QTRY_COMPARE(requestCount(sessions), 1 + refreshes);
    QApplication::processEvents();
    QCOMPARE(requestCount(agents), 1 + refreshes);
    QCOMPARE(requestCount(sessions), 1 + refreshes);
}

void tst_CodingAgentPage::nothingToShowOffersSetUp()
{
    // The agents answer is the fixture emptied by nothingToShow, while the sessions keep their
    // usual answer.
    m_service->setOperationResponse(agents, nothingToShow(m_service->fixture(agents)));
    showPage();
    QTRY_COMPARE(m_page->loadStateView()->stateKind(), PageStateKind::Empty);
    const QStringList texts = visibleTexts(m_page);
    QVERIFY(texts.contains("No coding agent data"));
    QVERIFY(texts.contains("Set up Claude Code or Codex tracking on this computer to see tokens, cost and models here."));
    QAbstractButton *setUp = buttonWithText(m_page, "Set Up This Computer…");
    QVERIFY(setUp);
    // Each click emits setUpThisMacRequested once, and the connection from showPage counts it.
    setUp->click();
    QCOMPARE(m_setUpRequests, 1);
}

void tst_CodingAgentPage::withoutUserIdBothFail()
{
    // Without a user id both operations fail inside the store, so the double never receives a
    // request.
    m_userId = std::nullopt;
    showPage();
    QTRY_COMPARE(m_page->loadStateView()->stateKind(), PageStateKind::Error);
    QVERIFY(visibleTexts(m_page).contains(signInAgain));
    QTRY_COMPARE(m_store->recentSessions().stateKind(), PageStateKind::Error);
    // A card built directly over the store's sessions resource shows the same sign-in error in its
    // named banner.
    CodingAgentRecentSessionsCard card(m_store->recentSessions(), *m_router);
    auto *banner = card.findChild<ErrorBanner *>("recentSessionsError");
    QVERIFY(banner);
    QCOMPARE(banner->message(), signInAgain);
    QCOMPARE(requestCount(agents), 0);
    QCOMPARE(requestCount(sessions), 0);
}

void tst_CodingAgentPage::failedFirstLoadRetries()
{
    // Only the first agents request fails; the retry gets the fixture answer, which makes two
    // requests in all.
    m_service->setFailure(agents, serverError(), 1);
    showPage();
    QTRY_COMPARE(m_page->loadStateView()->stateKind(), PageStateKind::Error);
    QVERIFY(visibleTexts(m_page).contains("Couldn't Load"));
    QAbstractButton *retry = buttonWithText(m_page, "Retry");
    QVERIFY(retry);
    retry->click();
    waitForDashboard();
    QCOMPARE(requestCount(agents), 2);
}

void tst_CodingAgentPage::failedRefreshKeepsTheDashboard()
{
    showPage();
    waitForDashboard();
    // The refresh fails after a good load, so the page stays Loaded with its content. The failure
    // shows in a refresh banner and not in the error view.
    m_service->setFailure(agents, serverError(), 1);
    m_page->refreshCommand()->action()->trigger();
    QTRY_VERIFY(m_store->stats().current().refreshError().has_value());
    QCOMPARE(m_page->loadStateView()->stateKind(), PageStateKind::Loaded);
    QVERIFY(m_page->content());
    QTRY_VERIFY(m_page->loadStateView()->refreshBanner());
    QVERIFY(m_page->loadStateView()->refreshBanner()->isVisibleTo(m_window.get()));
}

void tst_CodingAgentPage::sessionsCardRetryShowsLoadingThenTheTable()
{
    // Only the first sessions request fails. The agents load succeeds, so the page shows its
    // content and just the card shows the error.
    m_service->setFailure(sessions, serverError(), 1);
    showPage();
    QTRY_VERIFY(m_page->content());
    CodingAgentRecentSessionsCard *card = m_page->content()->recentSessionsCard();
    QTRY_VERIFY(card->findChild<ErrorBanner *>("recentSessionsError"));
    auto *banner = card->findChild<ErrorBanner *>("recentSessionsError");
    QTRY_VERIFY(buttonWithText(banner, "Retry"));
    // The card's error banner offers Retry but no way to dismiss it.
    QVERIFY(!banner->findChild<QAbstractButton *>("dismissButton"));
    QCOMPARE(visibleTexts(banner).filter("Dismiss").size(), 0);

    // The retried request is delayed, so the card's loading text can be seen before the five
    // fixture sessions fill the table.
    m_service->setFailure(sessions, slowAnswer(), 1);
    buttonWithText(banner, "Retry")->click();
    QTRY_COMPARE(visibleTexts(card).filter("Loading sessions…").size(), 1);
    QTRY_VERIFY(card->table());
    QCOMPARE(card->table()->model()->rowCount(), 5);
}

void tst_CodingAgentPage::sessionsCardTableAndActions()
{
    // In the sessions fixture the first edge's pwd is set to null and the last edge is dropped.
    // The table then has four rows, and row 0 shows a dash in column 1.
    QJsonObject answer = m_service->fixture(sessions);
    QJsonObject dataObject = answer.value("data").toObject();
    QJsonObject user = dataObject.value("fetchUser").toObject();
    QJsonObject otel = user.value("aiCodeOtel").toObject();
    QJsonObject list = otel.value("sessions").toObject();
    QJsonArray edges = list.value("edges").toArray();
    QJsonObject first = edges.at(0).toObject();
    first.insert("pwd", QJsonValue());
    edges[0] = first;
    edges.removeLast();
    list.insert("edges", edges);
    otel.insert("sessions", list);
    user.insert("aiCodeOtel", otel);
    dataObject.insert("fetchUser", user);
    answer.insert("data", dataObject);
    m_service->setOperationResponse(sessions, answer);
    const QString firstId = first.value("sessionId").toString();

    showPage();
    waitForDashboard();
    CodingAgentRecentSessionsCard *card = m_page->content()->recentSessionsCard();
    QTRY_VERIFY(card->table());
    QTableView *table = card->table();
    // Checks the model's consistency for the rest of the test and reports any breach as a QtTest
    // failure.
    QAbstractItemModelTester tester(table->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(table->model()->rowCount(), 4);
    QCOMPARE(table->model()->headerData(3, Qt::Horizontal).toString(), "Tokens");
    QCOMPARE(table->model()->index(0, 3).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight | Qt::AlignVCenter));
    auto *model = qobject_cast<RecentSessionsTableModel *>(table->model());
    QVERIFY(model);
    QVERIFY(!model->sessions().front().title.isEmpty());
    QCOMPARE(model->index(0, 0).data(Qt::ToolTipRole).toString(), model->sessions().front().title);
    // The table's height fits its rows exactly: 4 rows of 25 plus 38 gives 138.
    QCOMPARE(table->height(), 25 * 4 + 38);
    QCOMPARE(table->model()->index(0, 1).data().toString(), "—");
    QVERIFY(table->model()->index(1, 1).data().toString() != "—");

    // The selected session is published through the card's focused values. It follows the table's
    // selection and clears with it.
    QVERIFY(!FocusedValues::of(card)->selectedSession());
    table->selectRow(0);
    QCOMPARE(card->selection(), firstId);
    QCOMPARE(FocusedValues::of(card)->selectedSession()->id, firstId);
    table->clearSelection();
    QVERIFY(!FocusedValues::of(card)->selectedSession());

    // An empty id list gives a menu with no actions; one id gives Open Session and Copy Session
    // ID, in that order.
    QMenu *none = card->sessionMenu({}, table);
    QVERIFY(none->actions().isEmpty());
    QMenu *menu = card->sessionMenu({firstId}, table);
    QCOMPARE(menu->actions().size(), 2);
    QCOMPARE(menu->actions()[0]->text(), "Open Session");
    QCOMPARE(menu->actions()[1]->text(), "Copy Session ID");
    // Filling the clipboard with other text first shows that the copy action is what wrote the id.
    QApplication::clipboard()->setText("something else");
    menu->actions()[1]->trigger();
    QCOMPARE(QApplication::clipboard()->text(), firstId);

    // Opening a session pushes its summary route onto the current sidebar item's path and keeps
    // the sidebar selection unchanged.
    m_router->setSelection(MacSidebarItem::codingAgent);
    menu->actions()[0]->trigger();
    QCOMPARE(m_router->currentPath().size(), 1);
    QCOMPARE(m_router->currentPath().first(), MacRoute::session(firstId, SessionTab::summary));
    QCOMPARE(m_router->selection(), MacSidebarItem::codingAgent);

    // The show-all link switches the sidebar to sessions, and the coding agent path keeps its one
    // pushed route.
    card->findChild<QAbstractButton *>("showAllSessionsLink")->click();
    QCOMPARE(m_router->selection(), MacSidebarItem::sessions);
    QCOMPARE(m_router->paths().value(MacSidebarItem::codingAgent).size(), 1);
}

void tst_CodingAgentPage::renderings()
{
    // Saves screenshots of the loading, loaded (wide, narrow and dark) and empty states, and of
    // the failed first load.
    m_service->setFailure(agents, slowAnswer(), 1);
    showPage(1240);
    Screenshots::save(m_window.get(), "codingagent-loading");
    waitForDashboard();
    QTRY_VERIFY(m_page->content()->recentSessionsCard()->table());
    m_window->resize(1240, 2000);
    QApplication::processEvents();
    Screenshots::save(m_window.get(), "codingagent-loaded-wide");
    m_window->resize(720, 2400);
    QApplication::processEvents();
    Screenshots::save(m_window.get(), "codingagent-loaded-narrow");
    // The light palette is kept and restored after the dark shot, so the later shots are light
    // again.
    const QPalette light = QApplication::palette();
    QApplication::setPalette(screenshotPalette(true));
    m_window->resize(1240, 2000);
    QApplication::processEvents();
    Screenshots::save(m_window.get(), "codingagent-loaded-wide-dark");
    QApplication::setPalette(light);
    // A fresh client for each state: the cached answer would otherwise be shown again.
    const auto freshClient = [this] {
        // The window and page are destroyed before the store, as in cleanup. A new network service
        // is then made over the same double.
        m_window.reset();
        m_page = nullptr;
        QApplication::processEvents();
        m_store.reset();
        m_network = std::make_unique<NetworkService>([] { return std::optional<QString>(QStringLiteral("tok")); },
                                                     m_service->baseUrl());
    };
    freshClient();
    m_service->setOperationResponse(agents, nothingToShow(m_service->fixture(agents)));
    showPage(900);
    QTRY_COMPARE(m_page->loadStateView()->stateKind(), PageStateKind::Empty);
    Screenshots::save(m_window.get(), "codingagent-empty");
    freshClient();

    // Clearing the canned answers removes the empty one, so the failure set next decides the
    // outcome of the first agents request.
    m_service->clearOperationResponses();
    m_service->setFailure(agents, serverError(), 1);
    showPage(900);
    QTRY_COMPARE(m_page->loadStateView()->stateKind(), PageStateKind::Error);
    Screenshots::save(m_window.get(), "codingagent-failed");
}

} // namespace CodingAgentPageTests

using CodingAgentPageTests::tst_CodingAgentPage;

// Creates the QApplication that the widgets need and runs every private slot of the class.
QTEST_MAIN(tst_CodingAgentPage)
#include "tst_CodingAgentPage.moc"
