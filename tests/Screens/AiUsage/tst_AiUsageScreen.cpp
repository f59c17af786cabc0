/*
 * Drives the AI usage screen against a local service double. Each test builds a store with a fixed
 * clock and the Berlin zone, shows the screen, and waits for its first load to settle. It then
 * checks the request the store sent, the chart, cards and table it drew, its layout at two widths,
 * its retry, and how it follows balance changes. init starts a fresh double and a network service
 * over it, and show() needs both, since the store sends through that service. The last two tests
 * instead build the store and page through the application model in BillingShell, the way the app
 * does.
 */
#include "../Billing/BillingShell.h"

#include "Screens/AiUsage/AiUsageScreen.h"
#include "Screens/AiUsage/AiUsageScreenFactory.h"
#include "Stores/AccountStatus/AccountStatusController.h"
#include "UI/ScreenHeader.h"
#include "Services/NetworkService.h"
#include "UI/ErrorStateView.h"
#include "UI/LoadStateView.h"
#include "UI/PeriodNavigator.h"

#include "UI/Badges.h"

#include "ScreenshotAppearance.h"
#include "ServiceDouble.h"
#include "TaskRunner.h"
#include "ScreenshotAppearance.h"

#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QSignalSpy>
#include <QTest>
#include <QTimeZone>
#include <QToolButton>

namespace AiUsageScreenTests {

namespace {

// Account id handed to the store by most tests; withoutAccountShowsNoData passes none instead.
constexpr qint64 userId = 1842;
// Every store here reports in this zone, so the month bounds it sends are local midnights
// converted to UTC.
const QTimeZone berlin("Europe/Berlin");

// True when some QLabel under root shows exactly this text and would be visible with root shown;
// labels under a hidden ancestor below root don't count.
bool showsText(const QWidget *root, const QString &text)
{
    const auto labels = root->findChildren<QLabel *>();
    return std::any_of(labels.begin(), labels.end(),
                       [&](const QLabel *label) { return label->isVisibleTo(root) && label->text() == text; });
}

} // namespace

class tst_AiUsageScreen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A fixed US English locale makes month names such as "June 2025" and number formats match the
    // expected strings on any machine.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void init();
    void cleanup();

    void monthWithoutCalls();
    void monthWithCalls();
    void steppingBackLoadsTheEarlierMonth();
    void creditsAndDailyCardsShareTheRow_data();
    void creditsAndDailyCardsShareTheRow();
    void withoutAccountShowsNoData();
    void headerShowsTitleRefreshAndStatus();
    void tryAgainRepeatsTheFirstLoad();
    void followsABalanceTheProfileAlreadyShows_data();
    void followsABalanceTheProfileAlreadyShows();
    void dismissingTheCreditsBannerRebuildsThePageWithoutIt();

private:
    // Builds the store and screen for the account at the given instant; it needs the network
    // service that init made.
    void show(std::optional<qint64> account, QDateTime now);

    // Owned per test: init fills the first two and show() the last two.
    std::unique_ptr<ServiceDouble> m_double;
    std::unique_ptr<NetworkService> m_network;
    std::unique_ptr<AiUsageStore> m_store;
    std::unique_ptr<AiUsageScreen> m_screen;
};

void tst_AiUsageScreen::init()
{
    // A new double per test, so request logs and configured failures never carry over from one
    // test to the next.
    m_double = std::make_unique<ServiceDouble>();
    // Port 0 lets the system pick a free port, which baseUrl() then reports.
    QVERIFY(m_double->listen(0));
    // Every request carries a fixed bearer token, so the tests need no sign-in.
    m_network = std::make_unique<NetworkService>([] { return std::optional<QString>(QStringLiteral("tok")); },
                                                 m_double->baseUrl());
}

void tst_AiUsageScreen::cleanup()
{
    // Torn down from the screen back to the double: the screen holds the store, the store the
    // network service, and that service talks to the double.
    m_screen.reset();
    m_store.reset();
    m_network.reset();
    m_double.reset();
}

void tst_AiUsageScreen::show(std::optional<qint64> account, QDateTime now)
{
    // The clock lambda returns the same captured instant on every call, so "now", and with it the
    // month shown, stays fixed however long the test runs.
    m_store = std::make_unique<AiUsageStore>(*m_network, account, [now] { return now; }, berlin);
    m_screen = std::make_unique<AiUsageScreen>(*m_store, AiUsageScreen::Context{});
    m_screen->resize(1180, 860);
    m_screen->show();
    // Waits until the first load leaves the loading state, whether it ended in a value, an error
    // or nothing to load; each test checks which one.
    QTRY_VERIFY(!m_store->resource().state().isLoading());
}

void tst_AiUsageScreen::monthWithoutCalls()
{
    // A mid-June instant: Berlin is on UTC+2 then, so the month's first local midnight is 22:00
    // UTC the evening before, and its last second, 23:59:59 on the 30th, is 21:59:59 UTC. These
    // are the bounds compared below.
    show(userId, QDateTime(QDate(2025, 6, 17), QTime(15, 0), berlin));
    const auto requests = m_double->requests(QStringLiteral("FetchUserAiUsage"));
    // Exactly one usage request: showing the screen loads once, and nothing else fetched usage.
    QCOMPARE(requests.size(), 1);
    const QJsonObject variables = requests.first().json().value("variables").toObject();
    QCOMPARE(variables.value("timeRange").toObject(),
             (QJsonObject{{"startTime", "2025-05-31T22:00:00Z"}, {"endTime", "2025-06-30T21:59:59Z"}}));
    // The daily breakdown takes the same bounds plus the zone name, so its days are cut at Berlin
    // midnights.
    QCOMPARE(variables.value("dailyFilter").toObject(),
             (QJsonObject{{"startTime", "2025-05-31T22:00:00Z"}, {"endTime", "2025-06-30T21:59:59Z"},
                          {"timezone", "Europe/Berlin"}}));
    // The login key must be present with a null value, not left out of the variables.
    QVERIFY(variables.contains("login") && variables.value("login").isNull());

    QVERIFY(m_screen->chart());
    // One stack per day of the month: 30 for June.
    QCOMPARE(m_screen->chart()->model().stacks.size(), 30);
    QCOMPARE(m_screen->dailyCardSubtitle(), QStringLiteral("June 2025"));
    // With no calls the recent-calls card builds no table at all, and the empty message shows in
    // its place.
    QVERIFY(!m_screen->recentCallsCard()->table());
    // Polled, since the label may only become visible once pending events have run.
    QTRY_VERIFY(showsText(m_screen.get(), QStringLiteral("No AI calls this month.")));
    Screenshots::save(m_screen.get(), QStringLiteral("ai-usage-no-calls"));
}

void tst_AiUsageScreen::monthWithCalls()
{
    // December has 31 days, hence 31 stacks.
    show(userId, QDateTime(QDate(2026, 12, 14), QTime(10, 30), berlin));
    QCOMPARE(m_screen->chart()->model().stacks.size(), 31);
    // The fixture's balance: quota 500, 47.2 used, 50 bonus.
    QCOMPARE(m_screen->creditsCard()->availableLabel()->text(), QStringLiteral("502.8"));
    QCOMPARE(m_screen->creditsCard()->usedLabel()->text(), QStringLiteral("47.2 of 500 used"));
    QVERIFY(m_screen->creditsCard()->topUpButton()->isEnabled());
    QTableView *calls = m_screen->recentCallsCard()->table();
    QVERIFY(calls);
    // The table is sized to show every row without scrolling: 26 pixels per row on top of a fixed
    // 32, so 5 rows give 162.
    QCOMPARE(calls->height(), 26 * calls->model()->rowCount() + 32);
    // Model and status are the kit's mark-and-name label and outcome label, not plain text; a
    // failed call carries its detail as help text.
    QStringList outcomes;
    for (int row = 0; row < calls->model()->rowCount(); ++row) {
        QVERIFY(qobject_cast<AiModelLabel *>(calls->indexWidget(calls->model()->index(row, 2))));
        auto *outcome = qobject_cast<OutcomeBadge *>(calls->indexWidget(calls->model()->index(row, 3)));
        QVERIFY(outcome);
        // The outcome cell's own display text is empty, so the badge is its only content.
        QVERIFY(calls->model()->index(row, 3).data().toString().isEmpty());
        outcomes.append(outcome->accessibleName());
        if (outcome->accessibleName() == QLatin1String("Failed"))
            QCOMPARE(outcome->toolTip(), QStringLiteral("rate limited by provider"));
        else
            QVERIFY(outcome->toolTip().isEmpty());
    }
    // The fixture holds exactly one failed call, and the loop above checked its tooltip.
    QCOMPARE(outcomes.count(QStringLiteral("Failed")), 1);
    Screenshots::save(m_screen.get(), QStringLiteral("ai-usage-month"));
    // Each card is also captured on its own.
    Screenshots::save(m_screen->creditsCard(), QStringLiteral("ai-credits-card"));
    Screenshots::save(m_screen->recentCallsCard(), QStringLiteral("recent-ai-calls-card"));
}

void tst_AiUsageScreen::steppingBackLoadsTheEarlierMonth()
{
    show(userId, QDateTime(QDate(2025, 6, 17), QTime(15, 0), berlin));
    // previous() changes the store's period at once, but the fetch for it follows asynchronously,
    // hence QTRY on the request count.
    m_screen->periodNavigator()->previous();
    QCOMPARE(m_store->period(), ReportPeriod::month(2025, 5));
    QTRY_COMPARE(m_double->requests(QStringLiteral("FetchUserAiUsage")).size(), 2);
    // Waits for May's data to land before reading the chart; May has 31 days.
    QTRY_VERIFY(m_store->resource().state().hasValue());
    QCOMPARE(m_screen->chart()->model().stacks.size(), 31);
    QCOMPARE(m_screen->dailyCardSubtitle(), QStringLiteral("May 2025"));
}

void tst_AiUsageScreen::creditsAndDailyCardsShareTheRow_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("sideBySide");
    // At 1180 the two cards fit side by side with widths in a one-to-two ratio; at 620 they stack.
    QTest::newRow("wide: one to two") << 1180 << true;
    QTest::newRow("narrow: stacked") << 620 << false;
}

void tst_AiUsageScreen::creditsAndDailyCardsShareTheRow()
{
    QFETCH(int, width);
    QFETCH(bool, sideBySide);
    show(userId, QDateTime(QDate(2026, 12, 14), QTime(10, 30), berlin));
    // Resized after the first load, so the check is that the row lays itself out again for the new
    // width.
    m_screen->resize(width, 860);
    QWidget *credits = m_screen->creditsCard();
    auto *daily = m_screen->findChild<QWidget *>(QStringLiteral("dailyCreditsCard"));
    QVERIFY(credits && daily);
    // Both cards share one parent, so their geometries compare directly.
    QCOMPARE(credits->parentWidget(), daily->parentWidget());
    // Layout follows the resize from the event loop, so this waits until both cards have a size.
    QTRY_VERIFY(credits->width() > 0 && daily->width() > 0 && daily->isVisible());
    const QRect left = credits->geometry();
    const QRect right = daily->geometry();
    if (sideBySide) {
        QCOMPARE(left.top(), right.top());
        QCOMPARE(left.height(), right.height());
        // QRect::right() is left + width − 1, so the gap is right.left() − left.right() − 1, and
        // it must be 16 within a pixel.
        QVERIFY(qAbs(right.left() - left.right() - 1 - 16) <= 1); // frames are rounded to pixels
        QVERIFY(left.width() >= 320);
        // The daily card takes twice the credits card's width, within 2 pixels of rounding: a
        // 340-wide credits card pairs with a daily card 678 to 682 wide.
        QVERIFY2(qAbs(right.width() - 2 * left.width()) <= 2, qPrintable(QStringLiteral("%1 and %2").arg(left.width()).arg(right.width())));
    } else {
        QCOMPARE(left.width(), right.width());
        QCOMPARE(left.left(), right.left());
        // Stacked: the daily card starts at least 16 pixels below the credits card's bottom edge,
        // at the same x and width.
        QVERIFY(right.top() >= left.bottom() + 16);
        // Even when stacked in a narrow window, the chart keeps a height of at least 190.
        QVERIFY(m_screen->chart()->height() >= 190);
    }
    Screenshots::save(m_screen.get(), QStringLiteral("ai-usage-") + QLatin1String(sideBySide ? "wide" : "narrow"));
}

void tst_AiUsageScreen::withoutAccountShowsNoData()
{
    // No account id, so the store has nothing to ask for.
    show(std::nullopt, QDateTime(QDate(2025, 6, 17), QTime(15, 0), berlin));
    // Read straight after show(): once loading has settled, the empty state is already set.
    QCOMPARE(m_screen->loadStateView()->stateKind(), PageStateKind::Empty);
    QTRY_VERIFY(showsText(m_screen.get(), QStringLiteral("No Data")));
    // The empty state comes from having no account, not from an answer: no usage request was sent.
    QVERIFY(m_double->requests(QStringLiteral("FetchUserAiUsage")).isEmpty());
    Screenshots::save(m_screen.get(), QStringLiteral("ai-usage-no-data"));
}

void tst_AiUsageScreen::headerShowsTitleRefreshAndStatus()
{
    show(userId, QDateTime(QDate(2026, 12, 14), QTime(10, 30), berlin));
    ScreenHeader *header = m_screen->header();
    QCOMPARE(header->title(), QStringLiteral("AI Usage & Credits"));
    // The subtitle is filled only once the load has a time to report, so it is polled.
    QTRY_VERIFY(header->subtitleLabel()->text().startsWith(QStringLiteral("Updated")));
    // The month navigator lives in the header's toolbar rather than in the page body.
    QVERIFY(header->toolbar()->isAncestorOf(m_screen->periodNavigator()));
    QStringList tools;
    // Only visible actions with text that aren't separators count as tools; the joined list is
    // printed if Refresh is missing.
    for (const QAction *action : header->toolbar()->actions()) {
        if (action->isVisible() && !action->isSeparator() && !action->text().isEmpty())
            tools.append(action->text());
    }
    QVERIFY2(tools.contains(QStringLiteral("Refresh")), qPrintable(tools.join(u',')));
}

// "Try Again" runs the load the screen started with, so the skeleton replaces the error while it
// runs; a refresh would leave the error standing with no sign of the retry.
void tst_AiUsageScreen::tryAgainRepeatsTheFirstLoad()
{
    // The first usage request answers 500 and later ones succeed, since the failure is limited to
    // one use.
    m_double->setFailure(QStringLiteral("FetchUserAiUsage"), ServiceDouble::Failure{.status = 500}, 1);
    show(userId, QDateTime(QDate(2026, 12, 14), QTime(10, 30), berlin));
    AiUsageStore::Usage &resource = m_store->resource();
    // show() waited for loading to end, so the resource is already in its error state here.
    QCOMPARE(resource.stateKind(), PageStateKind::Error);
    auto *error = m_screen->findChild<ErrorStateView *>();
    QVERIFY(error && error->isVisibleTo(m_screen.get()));
    QList<PageStateKind> states;
    // Records the state after each change, to prove that the retry passes through Loading rather
    // than going straight from Error to Loaded.
    connect(&resource, &LoadableResourceBase::stateChanged, this, [&] { states.append(resource.stateKind()); });
    // A refresh would emit isRefreshingChanged; a repeated first load must not.
    QSignalSpy refreshing(&resource, &LoadableResourceBase::isRefreshingChanged);

    error->retryButton()->click();
    QTRY_VERIFY(resource.hasValue());
    QCOMPARE(states, (QList<PageStateKind>{PageStateKind::Loading, PageStateKind::Loaded}));
    QCOMPARE(refreshing.count(), 0);
}

void tst_AiUsageScreen::followsABalanceTheProfileAlreadyShows_data()
{
    QTest::addColumn<double>("profileBonus");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<int>("usageRequests");
    // The usage fixture holds 500 credits a month, 47.2 used and 50 bonus.
    QTest::newRow("same balance, shown again") << 50.0 << false << 1;
    // The bonus changes while the page is hidden; once shown again the page has fetched usage a
    // second time.
    QTest::newRow("a purchase, shown again") << 150.0 << false << 2;
    // The same change while the page stays visible also leads to exactly one more fetch.
    QTest::newRow("a purchase while shown") << 150.0 << true << 2;
}

// A purchase the profile already showed (Plan & Billing's Refresh, the activation refetch)
// left the page on its old balance, since only the purchase watch's checks refreshed it.
void tst_AiUsageScreen::followsABalanceTheProfileAlreadyShows()
{
    QFETCH(double, profileBonus);
    QFETCH(bool, visible);
    QFETCH(int, usageRequests);
    // A profile with the usage fixture's quota and use and the given bonus, so only the bonus
    // differs between the first profile and the second.
    const auto profile = [](double bonus) {
        return BillingShell::profile(std::nullopt, QStringLiteral("maya@example.com"),
                                     {{"monthlyQuota", 500.0}, {"monthlyUsed", 47.2}, {"bonusBalance", bonus}});
    };
    BillingShell shell(profile(50));
    AccountStatusController &status = shell.model->accountStatus();
    // Loads the first profile before the store is built, so the refresh below is a change from a
    // known balance.
    QVERIFY(TestSupport::runTask(status.ensureProfile()).finished);
    // makeStore and content each return a factory, called here once; m_store takes ownership of
    // the store, and the page stays local to the test.
    m_store.reset(AiUsageScreens::makeStore(*shell.environment)());
    std::unique_ptr<QWidget> screen(AiUsageScreens::content(*shell.environment)(*m_store));
    screen->show();
    // Counts usage requests on the shell's own double, not on m_double.
    const auto requests = [&shell] { return int(shell.service.requests(QStringLiteral("FetchUserAiUsage")).size()); };
    QTRY_VERIFY(m_store->resource().state().hasValue());
    QCOMPARE(requests(), 1);
    // In the hidden rows the profile changes while the page isn't shown.
    if (!visible)
        screen->hide();
    // From here on the profile answer carries profileBonus, which the next refresh picks up.
    shell.service.setOperationResponse(QStringLiteral("FetchUserProfile"),
                                       QJsonObject{{"data", QJsonObject{{"fetchUser", profile(profileBonus)}}}});
    // Refreshes the profile directly, with no purchase watch involved.
    QVERIFY(TestSupport::runTask(status.refresh()).finished);
    screen->show();
    // Counted only after the page is shown again, so the hidden row passes whether the refetch ran
    // during the refresh or on showing.
    QTRY_COMPARE(requests(), usageRequests);
    // Waits for the refetch to finish, so the repeat check below can't race it.
    QTRY_VERIFY(!m_store->resource().isRefreshing());
    // Settled: showing the page again asks nothing more.
    screen->hide();
    screen->show();
    // Runs pending events once, so any fetch that showing the page triggers is recorded before the
    // count is read.
    QCoreApplication::processEvents();
    QCOMPARE(requests(), usageRequests);
}

// The banner's own Dismiss button clears the credits, which rebuilds the page from inside the
// button's click: the new page shows at once without the banner, the old one goes later.
void tst_AiUsageScreen::dismissingTheCreditsBannerRebuildsThePageWithoutIt()
{
    // Empty credits give the profile its default balance.
    BillingShell shell(BillingShell::profile(std::nullopt, QStringLiteral("maya@example.com"), {}));
    AccountStatusController &status = shell.model->accountStatus();
    QVERIFY(TestSupport::runTask(status.ensureProfile()).finished);
    m_store.reset(AiUsageScreens::makeStore(*shell.environment)());
    std::unique_ptr<QWidget> screen(AiUsageScreens::content(*shell.environment)(*m_store));
    screen->show();
    QTRY_VERIFY(m_store->resource().state().hasValue());
    // Setting added credits makes the page show its banner.
    status.billing().setCreditsAdded(25.0);
    // The QPointer turns null when the old banner is deleted, which the last check waits for.
    QPointer<QWidget> banner = screen->findChild<QWidget *>(QStringLiteral("creditsAddedBanner"));
    QVERIFY(banner);
    QVERIFY(banner->isVisibleTo(screen.get()));
    QPushButton *dismiss = nullptr;
    // Finds the button by accessible name; if several match, the last one wins.
    for (QPushButton *button : banner->findChildren<QPushButton *>()) {
        if (button->accessibleName() == QStringLiteral("Dismiss"))
            dismiss = button;
    }
    QVERIFY(dismiss);
    // The click clears the credits, and the page is rebuilt inside the click handler itself.
    dismiss->click();
    QCOMPARE(status.billing().creditsAdded(), std::nullopt);
    // Straight after the click, with no events run, the old banner still exists but is no longer
    // under the screen, and the rebuilt page's card pair is already there.
    QVERIFY(!screen->findChild<QWidget *>(QStringLiteral("creditsAddedBanner")));
    QVERIFY(screen->findChild<QWidget *>(QStringLiteral("aiUsageCardPair")));
    // The old page, banner included, is deleted later from the event loop, not inside its own
    // click.
    QTRY_VERIFY(!banner);
}

} // namespace AiUsageScreenTests

using AiUsageScreenTests::tst_AiUsageScreen;

QTEST_MAIN(tst_AiUsageScreen)
#include "tst_AiUsageScreen.moc"
