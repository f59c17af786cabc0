/*
 * Runs one data-driven test over three screens: coding activity, reports and ranking. Each row
 * builds its screen with a store on the fixture's network and keeps two lambdas, one that moves
 * the screen's key and one that reads its LoadStateView. The screen's CurrentResourceRefresh gets
 * a hand-driven clock, and a second window gives the test something to switch to. The fixture
 * records every request, and the test compares the variables of each reload with those of the
 * request for the shown resource, with clock times stripped.
 */
#include "../Rankings/RankingScreenFixture.h"

#include "Platform/ResourceUsagePreference.h"
#include "UI/CurrentResourceRefresh.h"
#include "Screens/Overview/OverviewScreen.h"
#include "Screens/Reports/ReportsScreen.h"
#include "UI/ActivationRefreshModifier.h"
#include "UI/FocusedValues.h"
#include "UI/LoadStateView.h"
#include "UI/PeriodNavigator.h"
#include "UI/RefreshCommandModifier.h"
#include "UI/DetachedTask.h"
#include "UI/FilterMenu.h"

#include <QApplication>
#include <QTest>

// The View menu's Refresh and the refresh on activation of the screens whose resource follows a
// key: after the key changed, both must reload what the screen now shows, not the first resource.
// A rolling range ends at the moment of its request: two requests for the same range can
// differ in the second they were sent.
static QJsonObject withoutClockTimes(QJsonObject variables)
{
    // Only a filter that has both bounds is rewritten. The range keeps its length and loses its
    // end time: since 10:00:00 and until 10:05:00 become since = 300 with no until, so two
    // requests a second apart still compare equal.
    QJsonObject filter = variables.value(QStringLiteral("filter")).toObject();
    if (filter.contains(QStringLiteral("until")) && filter.contains(QStringLiteral("since"))) {
        const QDateTime since = QDateTime::fromString(filter.value(QStringLiteral("since")).toString(), Qt::ISODate);
        const QDateTime until = QDateTime::fromString(filter.value(QStringLiteral("until")).toString(), Qt::ISODate);
        filter.remove(QStringLiteral("until"));
        filter.insert(QStringLiteral("since"), since.secsTo(until));
        variables.insert(QStringLiteral("filter"), filter);
    }
    return variables;
}

class tst_CurrentResourceRefresh : public QObject
{
    Q_OBJECT

private:
    RankingScreenFixture m_fixture;
    FixedResourceUsagePreference m_resourceUsage;
    // init resets this before every data row, because the reports screen writes the stepped period
    // back through its context setter.
    ReportPeriod m_period = ReportPeriod::week(2026, 50);

    // Asks for activation, then polls until the platform reports the window active, since
    // activation arrives asynchronously.
    static void activate(QWidget *window)
    {
        QApplication::setActiveWindow(window);
        QTRY_VERIFY(window->isActiveWindow());
    }

    QJsonObject variables(const QString &operation, int index) const
    {
        // Reads the "variables" object of the index-th recorded request of the operation; index 0
        // is the first one sent.
        return m_fixture.requests(operation).at(index).json().value("variables").toObject();
    }

private Q_SLOTS:
    void init()
    {
        QVERIFY(m_fixture.start());
        m_period = ReportPeriod::week(2026, 50);
    }
    void cleanup() { m_fixture.stop(); }

    void refreshesTheShownResource_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("operation");

        QTest::newRow("coding activity, range changed") << "codingActivity" << "FetchActivityCodingActivity";
        QTest::newRow("reports, period stepped") << "reports" << "FetchUserAggregatedRange";
        QTest::newRow("ranking, category changed") << "ranking" << "FetchAIUsageRanking";
    }

    void refreshesTheShownResource()
    {
        QFETCH(QString, screen);
        QFETCH(QString, operation);

        CodingActivityStore codingStore(1842, *m_fixture.network);
        ReportsStore reportsStore(1842, *m_fixture.network, m_period);
        std::shared_ptr<RankingStore> rankingStore = m_fixture.rankingStore();
        std::unique_ptr<QWidget> widget;
        std::function<void()> changeKey;
        std::function<LoadStateView *()> states;
        CurrentResourceRefresh *refresh = nullptr;
        if (screen == QLatin1String("codingActivity")) {
            auto *coding = new CodingActivityScreen(codingStore, &m_fixture.defaults->defaults(), &m_resourceUsage);
            widget.reset(coding);
            refresh = coding->refresh();
            changeKey = [coding] { Q_EMIT coding->rangePicker()->daysChanged(7); };
            states = [coding] { return coding->loadStateView(); };
        } else if (screen == QLatin1String("reports")) {
            // The reports screen reads and writes its period through these two lambdas, so
            // stepping the navigator changes m_period.
            ReportsScreen::Context context{[this] { return m_period; }, [this](const ReportPeriod &p) { m_period = p; }};
            context.storage = &m_fixture.defaults->defaults();
            context.resourceUsage = &m_resourceUsage;
            auto *reports = new ReportsScreen(reportsStore, std::move(context));
            widget.reset(reports);
            refresh = reports->refresh();
            changeKey = [reports] { reports->periodNavigator()->previous(); };
            states = [reports] { return reports->loadStateView(); };
        } else {
            RankingView::Context context = m_fixture.rankingContext();
            context.resourceUsage = &m_resourceUsage;
            auto *ranking = new RankingView(*rankingStore, *m_fixture.router, context);
            widget.reset(ranking);
            refresh = ranking->refresh();
            // The ranking's key is the router's category, not state held by the view.
            changeKey = [this] { m_fixture.router->setRankingCategory(RankingCategory::aiUsage); };
            states = [ranking] { return ranking->loadStateView(); };
        }
        QDateTime now = QDateTime::currentDateTimeUtc();
        // The activation refresh reads the time from this lambda, so moving `now` forward later
        // passes its five-minute threshold without waiting.
        refresh->activation()->setClock([&now] { return now; });

        QWidget otherWindow;
        otherWindow.show();
        widget->resize(1000, 700);
        widget->show();
        // The platform activates a shown window later; let that happen before leaving it.
        QVERIFY(QTest::qWaitForWindowExposed(widget.get()));
        activate(widget.get());
        // The widget goes inactive before it loads, so only the later return to it counts as the
        // activation under test.
        activate(&otherWindow);
        QTRY_COMPARE(states()->stateKind(), PageStateKind::Loaded);
        changeKey();
        // Coding activity and reports must show two requests of their operation, the first load
        // and the reload for the new key; the ranking must show exactly one request of its
        // operation.
        QTRY_COMPARE(m_fixture.requests(operation).size(), 1 + (screen != QLatin1String("ranking")));
        QTRY_COMPARE(states()->stateKind(), PageStateKind::Loaded);
        // The last recorded request is the one for the resource now on screen, and both reloads
        // below must match it.
        const int shownIndex = m_fixture.requests(operation).size() - 1;
        const QJsonObject shown = variables(operation, shownIndex);

        // The View menu's command, as the window publishes it for the shown screen.
        const std::optional<RefreshCommandAction> action = FocusedValues::of(widget.get())->refreshAction();
        QVERIFY(action.has_value());
        QVERIFY(!action->isRefreshing);
        // The action's perform is started as a detached task, so the test keeps running and polls
        // for its request.
        startDetached(action->perform);
        QTRY_COMPARE(m_fixture.requests(operation).size(), shownIndex + 2);
        QCOMPARE(withoutClockTimes(variables(operation, shownIndex + 1)), withoutClockTimes(shown));
        // The command must be idle before the next phase, so that the activation refresh does not
        // meet a refresh that is still running.
        QTRY_VERIFY(!refresh->command()->isBusy());

        // Leaving the window and coming back after more than five minutes reloads the same resource.
        now = now.addSecs(6 * 60);
        activate(&otherWindow);
        // Moving to the other window sends nothing; only coming back to the screen triggers the
        // reload.
        QCOMPARE(m_fixture.requests(operation).size(), shownIndex + 2);
        activate(widget.get());
        QTRY_COMPARE(m_fixture.requests(operation).size(), shownIndex + 3);
        QCOMPARE(withoutClockTimes(variables(operation, shownIndex + 2)), withoutClockTimes(shown));
    }
};

QTEST_MAIN(tst_CurrentResourceRefresh)
#include "tst_CurrentResourceRefresh.moc"
