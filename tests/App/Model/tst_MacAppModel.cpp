/*
 * Exercises the app model that connects the stored keychain session, account status loading, the
 * per-account store registry, the routers and the dock badge. Each test builds a fresh MacAppModel
 * over in-memory doubles: a keychain, test defaults, a recording link launcher and dock badge, and
 * a HeldGraphQLClient whose requests stay unanswered until the test releases them, each answered
 * through answerFor. Holding answers lets a test check the state before any reply arrives, and
 * release late replies for an account that has since been replaced. init recreates most doubles
 * before every test, and cleanup releases whatever is still held.
 */
#include "App/Links/IncomingLinkHandler.h"
#include "App/Model/MacAppModel.h"
#include "Services/AuthService.h"
#include "App/Navigation/MacNavigator.h"
#include "App/Navigation/RouterLinkNavigation.h"
#include "RecordingLinkLauncher.h"
#include "Services/MemoryKeychainBackend.h"
#include "Stores/StoreError.h"

#include "AppTestDoubles.h"
#include "TaskRunner.h"
#include "TestDefaults.h"
#include "Core/UserDefaults.h"

#include <QDateTime>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>

namespace {

// Empty store type, used only as a key for registry().store so a test can compare the instance
// handed out for one account with the one handed out for the next.
struct CommandsStore : QObject
{
};

// Canned service answers chosen by operation name: user id 1 is an admin whose plan ends a day
// from now and who has 3 unread notifications, while any other id is not an admin, has no plan end
// and has 5 unread. Every other operation name, including the invitations query, gets the same
// invitation list.
QJsonObject answerFor(const OrvellaAPI::OperationRequest &request)
{
    // The id comes from the request variables; a request without variables is answered as id 0.
    const qint64 id = request.variables ? request.variables->value(QStringLiteral("id")).toInteger() : 0;
    if (request.name == QLatin1String("FetchUserProfile")) {
        // 86400 seconds is one day, so the plan end always lies ahead of the current time.
        const double future = double(QDateTime::currentSecsSinceEpoch() + 86400);
        return QJsonObject{{QStringLiteral("fetchUser"),
                            QJsonObject{{QStringLiteral("__typename"), QStringLiteral("User")},
                                        {QStringLiteral("id"), id},
                                        {QStringLiteral("isAdmin"), id == 1},
                                        {QStringLiteral("planEndAt"), id == 1 ? QJsonValue(future) : QJsonValue()}}}};
    }
    if (request.name == QLatin1String("FetchUserNotifications")) {
        const QJsonObject notifications{{QStringLiteral("edges"), QJsonArray{}},
                                        {QStringLiteral("totalCount"), 0},
                                        {QStringLiteral("unreadCount"), id == 1 ? 3 : 5}};
        return QJsonObject{{QStringLiteral("fetchUser"),
                            QJsonObject{{QStringLiteral("id"), id}, {QStringLiteral("notifications"), notifications}}}};
    }
    // Three invitations, of which only the first is both pending and unexpired; the tests expect
    // an invitation count of 1 from this list.
    const double now = double(QDateTime::currentSecsSinceEpoch());
    auto invitation = [](const char *status, double expiresAt) {
        return QJsonObject{{QStringLiteral("status"), QString::fromLatin1(status)}, {QStringLiteral("expiresAt"), expiresAt}};
    };
    return QJsonObject{{QStringLiteral("myPendingInvitations"),
                        QJsonArray{invitation("PENDING", now + 3600), invitation("pending", now - 3600),
                                   invitation("accepted", now + 3600)}}};
}

} // namespace

class tst_MacAppModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void launchWithStoredSessionLoadsTheAccount();
    void accountSwitchDropsThePreviousAccount();
    void userIdOutsideInt32FailsTheProfileLoad();
    void profileLoadsAreSharedAndFreshOnesKept();
    void linkWhileSignedOutOpensAfterSignIn();
    void signOutResetsRouterAndBadges();
    void dockBadgeFollowsTheSetting_data();
    void dockBadgeFollowsTheSetting();
    void profileLoadAfterAFailedStartRestoresTheLogin();

private:
    // Builds a model over the doubles made in init; account status requests go to the held client,
    // so each test decides when they are answered.
    std::unique_ptr<MacAppModel> makeModel();

    // Recreated in init for every test; m_links and m_dock live as long as the test object, which
    // is why init clears the dock's recorded counts.
    std::unique_ptr<TestRouters> m_routers;
    std::unique_ptr<TestDefaults> m_defaults;
    std::unique_ptr<MemoryKeychainBackend> m_keychain;
    std::unique_ptr<HeldGraphQLClient> m_client;
    RecordingLinkLauncher m_links;
    RecordingDockBadge m_dock;
};

void tst_MacAppModel::initTestCase()
{
    // Requests that bypass the test client (the current user, the beacon) fail at once.
    qputenv("ORVELLA_API_BASE_URL", "http://127.0.0.1:9");
}

void tst_MacAppModel::init()
{
    m_routers = std::make_unique<TestRouters>();
    m_defaults = std::make_unique<TestDefaults>();
    m_keychain = std::make_unique<MemoryKeychainBackend>();
    m_client = std::make_unique<HeldGraphQLClient>();
    // Every request is answered by answerFor unless a test swaps in its own function, as the
    // placeholder-login test does.
    m_client->answer = answerFor;
    m_dock.counts.clear();
}

void tst_MacAppModel::cleanup()
{
    // Answers any request still held, so nothing stays pending once the test function has
    // returned.
    m_client->releaseAll();
}

std::unique_ptr<MacAppModel> tst_MacAppModel::makeModel()
{
    AppPlatform platform{*m_keychain, m_links, m_dock, m_defaults->defaults()};
    platform.accountStatusClient = m_client.get();
    return std::make_unique<MacAppModel>(platform, m_routers->forModel());
}

void tst_MacAppModel::launchWithStoredSessionLoadsTheAccount()
{
    // The session for user 1 is saved before the model exists, so the model picks it up while it
    // is being constructed.
    KeychainService(*m_keychain).saveSession(QStringLiteral("token"), QStringLiteral("refresh"), 1);
    auto model = makeModel();

    // The registry switches to account 1 at once, while the account status stays empty until the
    // held answers are released.
    QCOMPARE(model->registry().accountId(), std::optional<qint64>(1));
    QVERIFY(!model->account());
    // Construction alone issues the profile, notifications and invitations requests, in that
    // order.
    QCOMPARE(m_client->names(), (QStringList{QStringLiteral("FetchUserProfile"), QStringLiteral("FetchUserNotifications"),
                                             QStringLiteral("FetchMyPendingInvitations")}));
    m_client->releaseAll();
    QTRY_COMPARE(model->account(), std::optional<MacAccountStatus>(MacAccountStatus{true, true}));
    // 3 unread notifications from user 1's answer and 1 live invitation; the dock shows the unread
    // count.
    QTRY_COMPARE(model->sidebarBadges(), (SidebarBadgeCounts{3, 1}));
    QCOMPARE(m_dock.counts.last(), std::optional<qint64>(3));
}

void tst_MacAppModel::accountSwitchDropsThePreviousAccount()
{
    KeychainService(*m_keychain).saveSession(QStringLiteral("token"), QStringLiteral("refresh"), 1);
    auto model = makeModel();
    m_client->releaseAll();
    QTRY_COMPARE(model->sidebarBadges(), (SidebarBadgeCounts{3, 1}));
    // Store created under account 1, compared below with the one handed out after the switch.
    const auto oldStore = model->registry().store<CommandsStore>(QStringLiteral("commands"), [] { return new CommandsStore; });

    // A refresh for account 1 is still in flight when account 2 signs in.
    m_client->released = 0;
    m_client->requests.clear();
    // The refresh task is kept alive so its three requests stay pending across the sign-in.
    auto refresh = model->accountStatus().refresh();
    const int lateAnswers = int(m_client->requests.size());
    QCOMPARE(lateAnswers, 3);

    QStringList events;
    connect(&model->registry(), &MacStoreRegistry::generationChanged, this, [&] { events << QStringLiteral("registry"); });
    connect(model.get(), &MacAppModel::accountChanged, this, [&] { events << QStringLiteral("account"); });
    connect(model.get(), &MacAppModel::sidebarBadgesChanged, this, [&] { events << QStringLiteral("badges"); });
    m_dock.counts.clear();

    // Signing in as account 2 must bump the registry generation first, then announce the account
    // and the badges, and clear the dock badge with a single nullopt.
    model->handleAuthEvent(AuthEvent{AuthEvent::Kind::SignedIn, false, 2});

    QCOMPARE(events, (QStringList{QStringLiteral("registry"), QStringLiteral("account"), QStringLiteral("badges")}));
    QCOMPARE(m_dock.counts, QList<std::optional<qint64>>{std::nullopt});
    QCOMPARE(model->registry().accountId(), std::optional<qint64>(2));
    const auto newStore = model->registry().store<CommandsStore>(QStringLiteral("commands"), [] { return new CommandsStore; });
    QVERIFY(newStore.get() != oldStore.get());

    // The late answers for account 1 change nothing.
    m_client->releaseUpTo(lateAnswers);
    QTRY_VERIFY(m_client->released == lateAnswers);
    // Lets the continuations of those answers run before the state is checked, so a stale write
    // would show up here.
    TestSupport::drainPostedEvents();
    QVERIFY(!model->account());
    QCOMPARE(model->sidebarBadges(), SidebarBadgeCounts{});

    // Now account 2's answers arrive: isAdmin false and no planEndAt give {false, false}, and its
    // 5 unread notifications plus the same single invitation give {5, 1}.
    m_client->releaseAll();
    QTRY_COMPARE(model->account(), std::optional<MacAccountStatus>(MacAccountStatus{false, false}));
    QTRY_COMPARE(model->sidebarBadges(), (SidebarBadgeCounts{5, 1}));
}

// A wrapped id would load (and show) somebody else's profile.
void tst_MacAppModel::userIdOutsideInt32FailsTheProfileLoad()
{
    // 4294967297 is 2^32 + 1, so cutting it to 32 bits would give id 1, the admin user answerFor
    // serves; the load must fail before either user query is sent.
    KeychainService(*m_keychain).saveSession(QStringLiteral("token"), QStringLiteral("refresh"), 4294967297);
    auto model = makeModel();
    m_client->releaseAll();

    QTRY_VERIFY(model->accountStatus().profile().loadError().has_value());
    QVERIFY(!m_client->names().contains(QStringLiteral("FetchUserProfile")));
    QVERIFY(!m_client->names().contains(QStringLiteral("FetchUserNotifications")));
    QVERIFY(!model->account());
}

void tst_MacAppModel::profileLoadsAreSharedAndFreshOnesKept()
{
    KeychainService(*m_keychain).saveSession(QStringLiteral("token"), QStringLiteral("refresh"), 1);
    auto model = makeModel();
    AccountStatusController &status = model->accountStatus();

    // Two callers ask for the profile before any answer arrives; both finish from one load, so
    // only one profile request is sent.
    auto first = TestSupport::startTask(status.ensureProfile());
    auto second = TestSupport::startTask(status.ensureProfile());
    QVERIFY(!first->finished && !second->finished);
    m_client->releaseAll();
    QTRY_VERIFY(first->finished && second->finished);
    QCOMPARE(m_client->names().count(QStringLiteral("FetchUserProfile")), 1);

    // Activation within the staleness limit asks the service for nothing.
    const qsizetype asked = m_client->requests.size();
    // The profile was loaded moments ago, so refreshIfStale finishes without waiting and sends
    // nothing, and a second activation does the same.
    auto activation = TestSupport::runTask(status.refreshIfStale());
    QVERIFY(activation.finished);
    auto again = TestSupport::runTask(status.refreshIfStale());
    QVERIFY(again.finished);
    QCOMPARE(m_client->requests.size(), asked);
}

void tst_MacAppModel::linkWhileSignedOutOpensAfterSignIn()
{
    // No session is saved, so the model starts signed out.
    auto model = makeModel();
    RecordingWindowSystem windows;
    bool ready = false;
    // The readiness callback returns the local flag, so the test decides when links may be opened.
    IncomingLinkHandler handler(
        model->services().auth(),
        std::make_unique<RouterLinkNavigation>(
            model->router(), [&] { return MacNavigator(model->router(), model->settingsRouter(), windows); },
            [&] { return ready; }));

    // Not ready yet, so the link is parked as the router's pending destination and no window is
    // touched.
    handler.handle(QUrl(QStringLiteral("orvella://open/users/ada/commands/42")));
    QCOMPARE(model->router().pendingDestination(), std::optional(DeepLinkDestination::commandDetail(42)));
    QVERIFY(windows.calls.isEmpty());

    // Puts the router in a non-default state so that the reset on sign-in can be seen.
    model->router().navigate(MacSidebarItem::badges, {MacRoute::billing()});
    model->handleAuthEvent(AuthEvent{AuthEvent::Kind::SignedIn, false, 7});
    QCOMPARE(model->router().selection(), MacSidebarItem::overview); // the router was reset...
    QCOMPARE(model->router().pendingDestination(), std::optional(DeepLinkDestination::commandDetail(42))); // ...the link kept

    ready = true;
    // With the flag set, the parked link is consumed, the command opens in the commands stack and
    // the main window is brought up.
    handler.openPendingDestination();
    QVERIFY(!model->router().pendingDestination());
    QCOMPARE(model->router().selection(), MacSidebarItem::commands);
    QCOMPARE(model->router().currentPath(), MacRoutePath{MacRoute::command(42)});
    QCOMPARE(windows.calls, (QStringList{QStringLiteral("unhide"), QStringLiteral("activate"), QStringLiteral("open main")}));

    // Ready: a link opens at once; an ignored link changes nothing.
    handler.handle(QUrl(QStringLiteral("https://orvella.dev/users/ada/settings/webhooks/7")));
    // A web link to a webhook goes to the integrations pane of the settings router with that
    // webhook in focus.
    QCOMPARE(model->settingsRouter().pane(), SettingsPane::integrations);
    QCOMPARE(model->settingsRouter().focusWebhookId(), std::optional<qint64>(7));
    // A mail link is not handled, so nothing is parked for later.
    handler.handle(QUrl(QStringLiteral("mailto:x@example.com")));
    QVERIFY(!model->router().pendingDestination());
}

void tst_MacAppModel::signOutResetsRouterAndBadges()
{
    KeychainService(*m_keychain).saveSession(QStringLiteral("token"), QStringLiteral("refresh"), 1);
    auto model = makeModel();
    m_client->releaseAll();
    QTRY_COMPARE(model->sidebarBadges(), (SidebarBadgeCounts{3, 1}));
    // Opening a sheet, parking a destination and starting a sign-out confirmation give the
    // sign-out something to clear.
    model->router().open(DeepLinkDestination::teamInvite(QStringLiteral("t")));
    model->router().setPendingDestination(DeepLinkDestination::of(DeepLinkDestination::Kind::plans));
    model->setIsConfirmingSignOut(true);

    // Sign-out goes through the auth service rather than handleAuthEvent, so the model state below
    // changes through the service alone.
    model->services().auth().signOut();

    QVERIFY(!model->services().auth().isAuthenticated());
    QCOMPARE(model->registry().accountId(), std::optional<qint64>());
    QVERIFY(!model->account());
    QCOMPARE(model->sidebarBadges(), SidebarBadgeCounts{});
    // The dock badge is cleared to nullopt rather than set to zero.
    QCOMPARE(m_dock.counts.last(), std::optional<qint64>());
    QCOMPARE(model->router().selection(), MacSidebarItem::overview);
    QVERIFY(!model->router().sheet());
    QVERIFY(!model->router().pendingDestination());
}

void tst_MacAppModel::dockBadgeFollowsTheSetting_data()
{
    QTest::addColumn<QVariant>("setting");
    QTest::addColumn<qint64>("count");
    QTest::addColumn<std::optional<qint64>>("shown");
    QTest::newRow("absent, positive") << QVariant() << qint64(1234) << std::optional<qint64>(1234);
    QTest::newRow("absent, zero") << QVariant() << qint64(0) << std::optional<qint64>();
    QTest::newRow("absent, negative") << QVariant() << qint64(-4) << std::optional<qint64>();
    QTest::newRow("off") << QVariant(false) << qint64(5) << std::optional<qint64>();
    QTest::newRow("on") << QVariant(true) << qint64(5) << std::optional<qint64>(5);
    QTest::newRow("not a Boolean") << QVariant(7) << qint64(5) << std::optional<qint64>(5);
}

void tst_MacAppModel::dockBadgeFollowsTheSetting()
{
    QFETCH(QVariant, setting);
    QFETCH(qint64, count);
    QFETCH(std::optional<qint64>, shown);
    auto model = makeModel();
    // Only rows with a value write the setting, so the absent rows check the default.
    if (setting.isValid())
        m_defaults->defaults().setValue(QStringLiteral("general.showsDockBadge"), setting);

    // The dock is updated during this call, since the last recorded count is checked straight
    // after.
    model->accountStatus().setUnreadNotificationCount(count);

    QCOMPARE(m_dock.counts.last(), shown);
    // The stored count is clamped at zero: the -4 row reads back 0.
    QCOMPARE(model->accountStatus().unreadNotificationCount(), std::max<qint64>(count, 0));
}

// Started while the service was unreachable, the session has only a placeholder user: no login,
// so no account chip, no subscription link. The first profile that loads once the service is
// back fetches the user again.
void tst_MacAppModel::profileLoadAfterAFailedStartRestoresTheLogin()
{
    KeychainService(*m_keychain).saveSession(QStringLiteral("token"), QStringLiteral("refresh"), 1);
    auto model = makeModel();
    AuthService &auth = model->services().auth();
    // With the service unreachable at start, the session holds a placeholder user with id 1 and no
    // login.
    QCOMPARE(auth.currentUser(), std::optional<User>(User::placeholder(1)));

    // Only the current-user query gets a new answer, a full user with a login; every other
    // operation keeps answerFor.
    m_client->answer = [](const OrvellaAPI::OperationRequest &request) {
        if (request.name != QLatin1String("FetchCurrentUser"))
            return answerFor(request);
        return QJsonObject{{QStringLiteral("fetchUser"),
                            QJsonObject{{QStringLiteral("__typename"), QStringLiteral("User")},
                                        {QStringLiteral("id"), 1},
                                        {QStringLiteral("login"), QStringLiteral("ada")},
                                        {QStringLiteral("email"), QStringLiteral("ada@example.com")}}}};
    };
    // Routes the auth service's requests through the held client.
    auth.setNetworkService(m_client.get());
    // The comma expression releases held requests on every retry, so answers sent after earlier
    // ones come back are also released until the login appears.
    QTRY_VERIFY((m_client->releaseAll(), auth.currentUser() && auth.currentUser()->login == QLatin1String("ada")));
    // The current user is fetched again exactly once.
    QCOMPARE(m_client->names().count(QStringLiteral("FetchCurrentUser")), 1);
    // The checkout coordinator picks up the restored login.
    QCOMPARE(model->checkoutCoordinator().currentLogin(), QStringLiteral("ada"));
}

QTEST_GUILESS_MAIN(tst_MacAppModel)
#include "tst_MacAppModel.moc"
