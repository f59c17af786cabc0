#include "App/Shell/AppWindows.h"
#include "Services/AvatarImageSession.h"
#include "App/Model/MacAppModel.h"
#include "App/Model/MacEnvironment.h"
#include "App/Shell/MainWindow.h"
#include "App/Shell/MainWindowRoot.h"
#include "RecordingLinkLauncher.h"
#include "App/Sidebar/SidebarView.h"
#include "Screens/SignIn/EmailSignInSheet.h"
#include "Screens/SignIn/WelcomeView.h"
#include "Services/AuthService.h"
#include "Services/MemoryKeychainBackend.h"

#include "AppTestDoubles.h"
#include "AuthEndpoints.h"
#include "LogCapture.h"
#include "ServiceDouble.h"
#include "TaskRunner.h"
#include "TestDefaults.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The application over the double, signed out, with its main window open on the welcome screen.
struct SignedOutApp
{
    SignedOutApp()
    {
        AuthEndpoints::registerOn(service);
        listening = service.listen(0);
        qputenv("ORVELLA_API_BASE_URL", service.baseUrl().toString().toUtf8());
        model = std::make_unique<MacAppModel>(AppPlatform{keychain, links, dock, defaults.defaults()}, routers.forModel());
        useReadyLocalSetup(model->localSetup());
        avatars = std::make_unique<AvatarImageSession>(cache.path());
        environment = std::make_unique<MacEnvironment>(*model, defaults.defaults(), *avatars);
        windows = std::make_unique<AppWindows>(*environment);
        windows->openMainWindow();
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->objectName() == QLatin1String("main"))
                main = qobject_cast<MainWindow *>(w);
        }
    }

    auto signIn()
    {
        return TestSupport::runTask(model->services().auth().signInWithPassword(
            QLatin1String(AuthEndpoints::demoEmail), QLatin1String(AuthEndpoints::demoPassword)));
    }

    ServiceDouble service;
    bool listening = false;
    QTemporaryDir cache;
    TestDefaults defaults;
    MemoryKeychainBackend keychain;
    RecordingLinkLauncher links;
    RecordingDockBadge dock;
    TestRouters routers;
    std::unique_ptr<MacAppModel> model;
    std::unique_ptr<AvatarImageSession> avatars;
    std::unique_ptr<MacEnvironment> environment;
    std::unique_ptr<AppWindows> windows;
    MainWindow *main = nullptr;
};

} // namespace

// The whole main window over real HTTP: welcome screen, sign-in with the demo account, the ready
// window with its sidebar, and links received while running or while signed out.
class tst_MainWindowAgainstServiceDouble : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void signInReachesTheReadyWindowAndLinksNavigate();
    void linkReceivedOnTheWelcomeScreenOpensAfterTheAccountReset();
};

void tst_MainWindowAgainstServiceDouble::signInReachesTheReadyWindowAndLinksNavigate()
{
    SignedOutApp app;
    QVERIFY(app.listening);
    MainWindow *main = app.main;
    QVERIFY(main);
    QTRY_COMPARE(main->root()->phase(), MainWindowRoot::Phase::signIn);
    QVERIFY(main->findChild<WelcomeView *>());
    QCOMPARE(main->windowTitle(), QStringLiteral("Welcome to Orvella"));

    const auto signIn = app.signIn();
    QVERIFY(signIn.finished);
    QVERIFY(!signIn.error);
    QTRY_COMPARE(main->root()->phase(), MainWindowRoot::Phase::ready);
    QVERIFY(main->findChild<SidebarView *>());
    QTRY_COMPARE(app.model->router().selection(), MacSidebarItem::overview);
    QCOMPARE(main->windowTitle(), QStringLiteral("Orvella"));

    app.windows->handleLink(QUrl(QStringLiteral("orvella://open/users/demo/commands/42")));
    QCOMPARE(app.model->router().selection(), MacSidebarItem::commands);
    QCOMPARE(app.model->router().currentPath(), MacRoutePath{MacRoute::command(42)});

    // A link that names no place in the application is logged with its scheme and host only.
    LogCapture log;
    app.windows->handleLink(QUrl(QStringLiteral("orvella://nowhere.example/nothing-here?token=secret")));
    QCOMPARE(app.model->router().selection(), MacSidebarItem::commands);
    QVERIFY2(log.messages(QStringLiteral("MainWindowRoot")).contains(QStringLiteral("Ignoring a orvella URL for nowhere.example")),
             qPrintable(log.messages(QStringLiteral("MainWindowRoot")).join(u'|')));

    const QString directory = qEnvironmentVariable("ORVELLA_SCREENSHOT_DIR");
    if (!directory.isEmpty() && QDir().mkpath(directory))
        QVERIFY(main->grab().save(QDir(directory).filePath(QStringLiteral("main-ready-signed-in.png"))));
}

// The sign-in resets the account's navigation; a link parked before it must survive that reset
// rather than be opened first and then overwritten by the reset.
void tst_MainWindowAgainstServiceDouble::linkReceivedOnTheWelcomeScreenOpensAfterTheAccountReset()
{
    SignedOutApp app;
    QVERIFY(app.listening);
    QVERIFY(app.main);
    QTRY_COMPARE(app.main->root()->phase(), MainWindowRoot::Phase::signIn);

    app.windows->handleLink(QUrl(QStringLiteral("orvella://open/ranking/global")));
    QVERIFY(app.model->router().pendingDestination().has_value());

    const auto signIn = app.signIn();
    QVERIFY(signIn.finished);
    QVERIFY(!signIn.error);
    QTRY_COMPARE(app.main->root()->phase(), MainWindowRoot::Phase::ready);
    QCoreApplication::processEvents();
    QCOMPARE(app.model->router().selection(), MacSidebarItem::ranking);
    QVERIFY(!app.model->router().pendingDestination().has_value());
}

QTEST_MAIN(tst_MainWindowAgainstServiceDouble)
#include "tst_MainWindowAgainstServiceDouble.moc"
