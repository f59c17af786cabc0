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
#include "ServiceDouble.h"
#include "TaskRunner.h"
#include "TestDefaults.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

// The whole main window over real HTTP: welcome screen, sign-in with the demo account, the ready
// window with its sidebar, and a link received while running.
class tst_MainWindowAgainstServiceDouble : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void signInReachesTheReadyWindowAndLinksNavigate();
};

void tst_MainWindowAgainstServiceDouble::signInReachesTheReadyWindowAndLinksNavigate()
{
    ServiceDouble service;
    AuthEndpoints::registerOn(service);
    QVERIFY(service.listen(0));
    qputenv("ORVELLA_API_BASE_URL", service.baseUrl().toString().toUtf8());
    QTemporaryDir cache;
    TestDefaults defaults;
    MemoryKeychainBackend keychain;
    RecordingLinkLauncher links;
    RecordingDockBadge dock;
    AppPlatform platform{keychain, links, dock, defaults.defaults()};
    MacAppModel model(platform);
    AvatarImageSession avatars(cache.path());
    MacEnvironment environment(model, defaults.defaults(), avatars);
    AppWindows windows(environment);

    windows.openMainWindow();
    MainWindow *main = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String("main"))
            main = qobject_cast<MainWindow *>(w);
    }
    QVERIFY(main);
    QTRY_COMPARE(main->root()->phase(), MainWindowRoot::Phase::signIn);
    QVERIFY(main->findChild<WelcomeView *>());

    const auto signIn = TestSupport::runTask(
        model.services().auth().signInWithPassword(QLatin1String(AuthEndpoints::demoEmail), QLatin1String(AuthEndpoints::demoPassword)));
    QVERIFY(signIn.finished);
    QVERIFY(!signIn.error);
    QTRY_COMPARE(main->root()->phase(), MainWindowRoot::Phase::ready);
    QVERIFY(main->findChild<SidebarView *>());
    QTRY_COMPARE(main->findChild<QLabel *>(QStringLiteral("detailTitle"))->text(), QStringLiteral("Overview"));

    windows.handleLink(QUrl(QStringLiteral("orvella://open/users/demo/commands/42")));
    QCOMPARE(model.router().selection(), MacSidebarItem::commands);
    QCOMPARE(model.router().currentPath(), MacRoutePath{MacRoute::command(42)});
    QCOMPARE(main->findChild<QLabel *>(QStringLiteral("detailScreen"))->text(), QStringLiteral("command"));

    const QString directory = qEnvironmentVariable("ORVELLA_SCREENSHOT_DIR");
    if (!directory.isEmpty() && QDir().mkpath(directory))
        QVERIFY(main->grab().save(QDir(directory).filePath(QStringLiteral("main-ready-signed-in.png"))));
}

QTEST_MAIN(tst_MainWindowAgainstServiceDouble)
#include "tst_MainWindowAgainstServiceDouble.moc"
