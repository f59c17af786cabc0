/*
 * Drives the Overview, Coding Activity and Reports screens against the service double that
 * RankingScreenFixture starts before each test and stops after it. Each test builds a store on the
 * fixture's network, shows a screen, waits for its load state, then inspects the requests the
 * double recorded by operation name and the widgets the screen built. The signals the screens emit
 * to open a program or a session window are recorded into member lists. The Reports tests read and
 * write the shown period through m_period. Screenshots are saved of the loaded, empty and error
 * states along the way.
 */
#include "../Rankings/RankingScreenFixture.h"

#include "ScreenshotAppearance.h"
#include "TaskRunner.h"

#include "Screens/Overview/OverviewScreen.h"
#include "Stores/WebLinks.h"
#include "Screens/Reports/ReportsScreen.h"
#include "UI/ActivationRefreshModifier.h"
#include "UI/CurrentResourceRefresh.h"
#include "UI/FilterMenu.h"
#include "UI/FocusedValues.h"
#include "UI/LoadStateView.h"
#include "UI/PeriodNavigator.h"
#include "UI/RefreshCommandModifier.h"
#include "UI/ScreenHeader.h"
#include "UI/ShareMenu.h"

#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

class tst_ActivityScreens : public QObject
{
    Q_OBJECT

private:
    RankingScreenFixture m_fixture;
    // The Reports period, which reportsContext's getter and setter share with the screen, so
    // navigation on the screen shows up here; init puts it back because tests change it.
    ReportPeriod m_period = ReportPeriod::week(2026, 50);
    QStringList m_programs;
    QStringList m_windows;

    ReportsScreen::Context reportsContext()
    {
        // The screen reads the period through the first lambda and stores a new one through the
        // second, so no test needs the screen's own copy to see where navigation went.
        return ReportsScreen::Context{[this] { return m_period; }, [this](const ReportPeriod &p) { m_period = p; }};
    }

    void recordRequests(ReportsScreen &screen)
    {
        connect(&screen, &ReportsScreen::openProgramRequested, this,
                [this](const QString &program) { m_programs << program; });
        connect(&screen, &ReportsScreen::openSessionWindowRequested, this,
                [this](const QString &id) { m_windows << id; });
    }

    // Saves the loaded screen, then forces the Empty state and saves again; the view stays Empty
    // afterwards until a later load replaces its state.
    static void shoot(QWidget *screen, LoadStateView *states, const QString &name)
    {
        Screenshots::save(screen, name + QStringLiteral("-loaded"));
        states->setState(PageStateKind::Empty);
        Screenshots::save(screen, name + QStringLiteral("-empty"));
    }

private Q_SLOTS:
    void init()
    {
        // QVERIFY here fails the current test function if the service double cannot start, before
        // any screen is built.
        QVERIFY(m_fixture.start());
        m_period = ReportPeriod::week(2026, 50);
        m_programs.clear();
        m_windows.clear();
        // The share test counts opened URLs per step, so the list must start empty in every test.
        m_fixture.opener.opened.clear();
    }
    void cleanup() { m_fixture.stop(); }

    void overviewLoadsThirtyDaysAndHandsOverAProgram()
    {
        OverviewStore store(1842, *m_fixture.network);
        OverviewScreen screen(store);
        connect(&screen, &OverviewScreen::openProgramRequested, this,
                [this](const QString &program) { m_programs << program; });
        screen.resize(1100, 900);
        screen.show();
        Screenshots::save(&screen, QStringLiteral("overview-loading"));
        QTRY_COMPARE(screen.loadStateView()->stateKind(), PageStateKind::Loaded);
        // The overview query carries only the store's user id, the 1842 passed to the store above.
        QCOMPARE(m_fixture.requests("FetchActivityOverview").first().json().value("variables").toObject(),
                 (QJsonObject{{"id", 1842}}));
        QCOMPARE(m_fixture.requests("FetchActivityCodingAgents").size(), 1);
        QCOMPARE(m_fixture.requests("FetchActivityCodingActivity").size(), 1);
        // Waits for the row because it appears only after the overview data has been laid out,
        // which can come after the Loaded state.
        QTRY_VERIFY(screen.findChild<QPushButton *>(QStringLiteral("topCommand-git")));
        screen.findChild<QPushButton *>(QStringLiteral("topCommand-git"))->click();
        QCOMPARE(m_programs, QStringList{"git"});
        shoot(&screen, screen.loadStateView(), QStringLiteral("overview"));
    }

    // With the setting, the overview asks again when its window becomes active over an overview
    // older than five minutes; without it, it never does.
    void overviewRefreshesAStaleOverviewOnActivation()
    {
        OverviewStore store(1842, *m_fixture.network);
        // A screen built without the settings store gets no activation modifier, which is the
        // "without it" half of the test.
        QVERIFY(!OverviewScreen(store).findChild<ActivationRefreshModifier *>());
        OverviewScreen screen(store, &m_fixture.defaults->defaults());
        auto *activation = screen.findChild<ActivationRefreshModifier *>();
        QVERIFY(activation);
        QDateTime now = QDateTime::currentDateTime();
        // The lambda captures now by reference, so moving now forward later moves the modifier's
        // clock without waiting in real time.
        activation->setClock([&now] { return now; });
        QWidget otherWindow;
        otherWindow.show();
        screen.resize(1100, 900);
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        QTRY_COMPARE(screen.loadStateView()->stateKind(), PageStateKind::Loaded);
        // Moving activation to another window and back makes the screen become active again;
        // otherWindow exists only for this.
        const auto reactivate = [&] {
            QApplication::setActiveWindow(&otherWindow);
            QTRY_VERIFY(otherWindow.isActiveWindow());
            QApplication::setActiveWindow(&screen);
            QTRY_VERIFY(screen.isActiveWindow());
        };
        const qsizetype asked = m_fixture.requests("FetchActivityOverview").size();
        // The overview has just loaded, so it is not yet five minutes old and this activation must
        // not refresh it.
        reactivate();
        // A refresh would have started on the activation: nothing is asking, nothing was asked.
        TestSupport::drainPostedEvents();
        QVERIFY(!store.overview().isRefreshing());
        QCOMPARE(m_fixture.requests("FetchActivityOverview").size(), asked);
        // 360 s is past the five-minute limit, so the next activation must ask once more.
        now = now.addSecs(6 * 60);
        reactivate();
        QTRY_COMPARE(m_fixture.requests("FetchActivityOverview").size(), asked + 1);
    }

    // The rows line up as one list: the same left edge and width, names at the start and counts
    // at the end of each row.
    void topCommandsFormAnAlignedList()
    {
        OverviewStore store(1842, *m_fixture.network);
        OverviewScreen screen(store);
        screen.resize(1100, 900);
        screen.show();
        QTRY_COMPARE(screen.loadStateView()->stateKind(), PageStateKind::Loaded);
        QCOMPARE(screen.header()->title(), QStringLiteral("Overview"));
        QVERIFY(screen.header()->subtitleLabel()->text().startsWith(QStringLiteral("Updated ")));
        QTRY_VERIFY(screen.findChild<QWidget *>(QStringLiteral("topCommandsList")));
        QWidget *list = screen.findChild<QWidget *>(QStringLiteral("topCommandsList"));
        QTRY_VERIFY(list->width() > 400);
        const QList<QPushButton *> rows = list->findChildren<QPushButton *>(QRegularExpression("^topCommand-"));
        QVERIFY(rows.size() > 2);
        std::optional<int> countRight;
        for (QPushButton *row : rows) {
            // Each row starts at the list's left edge and fills its width, so the rows read as one
            // column.
            QCOMPARE(row->x(), 0);
            QCOMPARE(row->width(), list->width());
            QLabel *count = row->findChild<QLabel *>(QStringLiteral("commandCount"));
            const int right = count->mapTo(list, count->rect().topRight()).x();
            // value_or makes the first row compare with itself; each later row's count must end at
            // the same x as the first row's.
            QCOMPARE(right, countRight.value_or(right));
            countRight = right;
            // The counts sit at the end of each row: their right edge is within 40 px of the
            // list's right edge.
            QVERIFY(right > list->width() - 40);
        }
    }

    void overviewShowsTheErrorState()
    {
        // An HTTP 500 with an empty JSON body for the overview query must put the screen into its
        // Error state.
        m_fixture.service->setFailure("FetchActivityOverview", ServiceDouble::Failure{500, "{}"});
        OverviewStore store(1842, *m_fixture.network);
        OverviewScreen screen(store);
        screen.show();
        QTRY_COMPARE(screen.loadStateView()->stateKind(), PageStateKind::Error);
        Screenshots::save(&screen, QStringLiteral("overview-error"));
    }

    void codingActivityFollowsTheRangePicker()
    {
        CodingActivityStore store(1842, *m_fixture.network);
        CodingActivityScreen screen(store, &m_fixture.defaults->defaults());
        screen.resize(1100, 900);
        screen.show();
        QTRY_COMPARE(screen.loadStateView()->stateKind(), PageStateKind::Loaded);
        QCOMPARE(screen.header()->title(), QStringLiteral("Coding Activity"));
        QVERIFY(screen.header()->subtitleLabel()->text().startsWith(QStringLiteral("Updated ")));
        // The range picker lives inside the header, and the refresh command's action sits on the
        // header's toolbar.
        QVERIFY(screen.header()->isAncestorOf(screen.rangePicker()));
        QVERIFY(screen.header()->toolbar()->actions().contains(screen.refresh()->command()->action()));
        QCOMPARE(m_fixture.requests("FetchActivityCodingActivity").size(), 1);
        screen.rangePicker()->setDays(7);
        // The signal is emitted by hand after setDays; the store reloads on daysChanged, which
        // gives a second request and a range key of 7.
        Q_EMIT screen.rangePicker()->daysChanged(7);
        QTRY_COMPARE(m_fixture.requests("FetchActivityCodingActivity").size(), 2);
        QCOMPARE(store.ranges().key(), 7);
        shoot(&screen, screen.loadStateView(), QStringLiteral("coding-activity"));
        // With the query failing, changing to 90 days starts a request that fails, and the screen
        // must switch from Loaded to Error.
        m_fixture.service->setFailure("FetchActivityCodingActivity", ServiceDouble::Failure{500, "{}"});
        Q_EMIT screen.rangePicker()->daysChanged(90);
        QTRY_COMPARE(screen.loadStateView()->stateKind(), PageStateKind::Error);
        Screenshots::save(&screen, QStringLiteral("coding-activity-error"));
    }

    void reportsSendThePeriodAndStep()
    {
        ReportsStore store(1842, *m_fixture.network, m_period);
        ReportsScreen screen(store, reportsContext());
        recordRequests(screen);
        screen.resize(1100, 900);
        screen.show();
        Screenshots::save(&screen, QStringLiteral("reports-loading"));
        QTRY_COMPARE(screen.loadStateView()->stateKind(), PageStateKind::Loaded);
        // The variables of the index-th aggregated-range request, in the order they were sent.
        auto filterOf = [this](int index) {
            return m_fixture.requests("FetchUserAggregatedRange").at(index).json().value("variables").toObject();
        };
        QCOMPARE(filterOf(0).value("reportFilter").toObject(),
                 (QJsonObject{{"type", "weekly"}, {"number", 50}, {"year", 2026}}));
        QCOMPARE(filterOf(0).value("range").toObject(),
                 (QJsonObject{{"startDate", "2026-12-07"}, {"endDate", "2026-12-13"}}));

        // A top command hands its program over, as on the overview.
        const QList<QPushButton *> commands = screen.findChildren<QPushButton *>(QRegularExpression("^topCommand-"));
        QVERIFY(!commands.isEmpty());
        commands.first()->click();
        // The program handed over is the row's object name with the "topCommand-" prefix cut off.
        QCOMPARE(m_programs, QStringList{commands.first()->objectName().sliced(QStringLiteral("topCommand-").size())});

        // A selected top session can open in its own window. The first row is already current
        // (as once the list has had focus), so only the selection can tell that it was chosen.
        QTRY_VERIFY(screen.topSessionsCard());
        QListWidget *list = screen.topSessionsCard()->list();
        // NoUpdate makes the first row current without selecting it, so neither the open button
        // nor the published focused value may react yet.
        list->selectionModel()->setCurrentIndex(list->model()->index(0, 0), QItemSelectionModel::NoUpdate);
        QVERIFY(!screen.topSessionsCard()->openInNewWindowButton()->isEnabled());
        QVERIFY(!FocusedValues::of(&screen)->selectedSession());
        // A real click selects the row; only then is the open button enabled and the selected
        // session published for the focused window.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
        QVERIFY(screen.topSessionsCard()->openInNewWindowButton()->isEnabled());
        const std::optional<SelectedSessionValue> published = FocusedValues::of(&screen)->selectedSession();
        QVERIFY(published.has_value());
        QCOMPARE(published->id, screen.topSessionsCard()->selectedSession()->sessionId);
        screen.topSessionsCard()->openInNewWindowButton()->click();
        // Clicking the button emits exactly one request to open the session in its own window.
        QCOMPARE(m_windows.size(), 1);
        shoot(&screen, screen.loadStateView(), QStringLiteral("reports"));

        // Stepping back one week goes through the context's setter and starts a second request.
        screen.periodNavigator()->previous();
        QCOMPARE(m_period, ReportPeriod::week(2026, 49));
        QTRY_COMPARE(m_fixture.requests("FetchUserAggregatedRange").size(), 2);

        // Switching to months keeps the month that the shown week falls in, and the range then
        // covers that whole month from its first to its last day.
        screen.kindButton(ReportPeriod::Kind::Month)->click();
        QCOMPARE(m_period, ReportPeriod::month(2026, 11));
        QTRY_COMPARE(m_fixture.requests("FetchUserAggregatedRange").size(), 3);
        QCOMPARE(filterOf(2).value("reportFilter").toObject(),
                 (QJsonObject{{"type", "monthly"}, {"number", 11}, {"year", 2026}}));
        QCOMPARE(filterOf(2).value("range").toObject(),
                 (QJsonObject{{"startDate", "2026-11-01"}, {"endDate", "2026-11-30"}}));
    }

    // Title, the refresh status, then the period controls, the share menu and Refresh in that
    // order.
    void reportsHeaderCarriesThePeriodControls()
    {
        ReportsStore store(1842, *m_fixture.network, m_period);
        ReportsScreen::Context context = reportsContext();
        // The opener and settings store are set so that the header builds its share menu and
        // refresh controls as in the app.
        context.opener = &m_fixture.opener;
        context.storage = &m_fixture.defaults->defaults();
        ReportsScreen screen(store, std::move(context));
        screen.resize(1000, 700);
        screen.show();
        QTRY_COMPARE(screen.loadStateView()->stateKind(), PageStateKind::Loaded);
        QCOMPARE(screen.header()->title(), QStringLiteral("Reports"));
        QVERIFY(screen.header()->subtitleLabel()->text().startsWith(QStringLiteral("Updated ")));
        QStringList items;
        QToolBar *toolbar = screen.header()->toolbar();
        for (QAction *action : toolbar->actions()) {
            if (!action->isSeparator())
                items << (action->objectName().isEmpty() ? toolbar->widgetForAction(action)->objectName()
                                                         : action->objectName());
        }
        QCOMPARE(items, (QStringList{"reportsPeriodControls", "shareMenu", "refreshAction"}));
        {
            // At the smallest main window's detail width every item stays in the toolbar.
            screen.resize(680, 700);
            // Posted layout requests are flushed so the toolbar lays itself out at the new width
            // before it is checked.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            for (QAction *action : toolbar->actions()) {
                // A visible action whose widget is hidden has been moved to the toolbar's
                // overflow, which must not happen at this width.
                if (!action->isSeparator() && action->isVisible())
                    QTRY_VERIFY2(toolbar->widgetForAction(action)->isVisible(),
                                 qPrintable(toolbar->widgetForAction(action)->objectName()));
            }
            Screenshots::save(&screen, QStringLiteral("reports-narrow"));
            // The screen is widened again before positions are measured, so the narrow layout does
            // not affect the comparison below.
            screen.resize(1000, 700);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        }
        // Stepping to a month of another title width leaves every control where it was.
        QWidget *share = screen.shareMenu();
        const int shareX = share->mapTo(&screen, QPoint(0, 0)).x();
        const int navigatorX = screen.periodNavigator()->mapTo(&screen, QPoint(0, 0)).x();
        screen.kindButton(ReportPeriod::Kind::Month)->click();
        // A month title has a different width from a week title, so this step checks that the
        // controls do not shift with the title's length.
        screen.periodNavigator()->previous();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCOMPARE(share->mapTo(&screen, QPoint(0, 0)).x(), shareX);
        QCOMPARE(screen.periodNavigator()->mapTo(&screen, QPoint(0, 0)).x(), navigatorX);
    }

    void reportsWithoutReportAndOnFailure()
    {
        // This month has no report in the fixture: the load still succeeds, but no report cards
        // are built.
        m_period = ReportPeriod::month(2025, 6);
        ReportsStore store(1842, *m_fixture.network, m_period);
        ReportsScreen screen(store, reportsContext());
        screen.show();
        QTRY_COMPARE(screen.loadStateView()->stateKind(), PageStateKind::Loaded);
        QVERIFY(!screen.topSessionsCard()); // no report: no report cards
        m_fixture.service->setFailure("FetchUserAggregatedRange", ServiceDouble::Failure{500, "{}"});
        // Stepping forward with the query failing must put the screen into its Error state.
        screen.periodNavigator()->next();
        QTRY_COMPARE(screen.loadStateView()->stateKind(), PageStateKind::Error);
        Screenshots::save(&screen, QStringLiteral("reports-error"));
    }

    void reportsShareThePeriodsPage_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QStringList>("paths"); // the page of week 50, week 49, then November

        QTest::newRow("signed in") << "ada"
                                   << QStringList{"/ada/report/2026/w/50", "/ada/report/2026/w/49",
                                                  "/ada/report/2026/m/11"};
        // With an empty login there are no paths, so every step checks the "no link" case instead.
        QTest::newRow("no login: no link") << "" << QStringList{};
    }

    void reportsShareThePeriodsPage()
    {
        QFETCH(QString, login);
        QFETCH(QStringList, paths);

        ReportsStore store(1842, *m_fixture.network, m_period);
        ReportsScreen::Context context = reportsContext();
        context.opener = &m_fixture.opener;
        context.siteHost = QStringLiteral("orvella.dev");
        // The lambda captures the login by value, so each data row builds links for its own login.
        context.webURL = [login](const ReportPeriod &period) { return WebLinks::reportWebURL(login, period); };
        ReportsScreen screen(store, std::move(context));
        screen.resize(1000, 700);
        screen.show();
        ShareMenu *share = screen.shareMenu();
        QVERIFY(share);

        // Step 0 leaves the period as it is, step 1 steps back one week and step 2 switches to the
        // month; paths holds the expected page for each step in that order.
        const std::function<void()> steps[] = {
            [] {}, [&screen] { screen.periodNavigator()->previous(); },
            [&screen] { screen.kindButton(ReportPeriod::Kind::Month)->click(); }};
        for (int step = 0; step < 3; ++step) {
            steps[step]();
            // The menu items are looked up again after each step because the menu may be rebuilt
            // when the period changes.
            auto *open = share->shareMenu()->findChild<QAction *>(QStringLiteral("openOnWebItem"));
            auto *copy = share->shareMenu()->findChild<QAction *>(QStringLiteral("copyLinkItem"));
            QVERIFY(copy);
            if (paths.isEmpty()) {
                QVERIFY(!open);
                QVERIFY(!copy->isEnabled());
                // Without a link, the open item is missing, Copy Link is disabled and no copy-link
                // action is published for the Edit menu.
                QVERIFY(!FocusedValues::of(&screen)->copyLinkAction());
                continue;
            }
            QVERIFY(open);
            // The item's label names the site host set in the context.
            QCOMPARE(open->text(), QStringLiteral("Open on orvella.dev"));
            open->trigger();
            // Each step triggers the item once, so after step n there are n + 1 opened URLs.
            QCOMPARE(m_fixture.opener.opened.size(), step + 1);
            QVERIFY2(m_fixture.opener.opened.last().path().endsWith(paths.at(step)),
                     qPrintable(m_fixture.opener.opened.last().toString()));
            // The Edit menu's Copy Link copies the shown period's page.
            const std::optional<CopyLinkCommandAction> copyLink = FocusedValues::of(&screen)->copyLinkAction();
            QVERIFY(copyLink);
            // The published Copy Link URL must be the same page that was just opened for the shown
            // period.
            QCOMPARE(copyLink->url, m_fixture.opener.opened.last());
        }
    }
};

QTEST_MAIN(tst_ActivityScreens)
#include "tst_ActivityScreens.moc"
