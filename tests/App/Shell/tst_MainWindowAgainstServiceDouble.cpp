#include "App/Shell/MainWindowRoot.h"
#include "App/Sidebar/SidebarView.h"
#include "Screens/SignIn/WelcomeView.h"

#include "DoubleAppFixture.h"
#include "LogCapture.h"
#include "ScreenshotAppearance.h"

#include <QTest>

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
    DoubleAppFixture app;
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
    QTRY_COMPARE(main->windowTitle(), QStringLiteral("Overview — Orvella"));

    app.windows->handleLink(QUrl(QStringLiteral("orvella://open/users/demo/commands/42")));
    QCOMPARE(app.model->router().selection(), MacSidebarItem::commands);
    QCOMPARE(app.model->router().currentPath(), MacRoutePath{MacRoute::command(42)});

    // A link that names no place in the application is logged with its scheme and host only.
    LogCapture log;
    app.windows->handleLink(QUrl(QStringLiteral("orvella://nowhere.example/nothing-here?token=secret")));
    QCOMPARE(app.model->router().selection(), MacSidebarItem::commands);
    QVERIFY2(log.messages(QStringLiteral("MainWindowRoot")).contains(QStringLiteral("Ignoring a orvella URL for nowhere.example")),
             qPrintable(log.messages(QStringLiteral("MainWindowRoot")).join(u'|')));

    QVERIFY(Screenshots::save(main, QStringLiteral("main-ready-signed-in")));
}

// The sign-in resets the account's navigation; a link parked before it must survive that reset
// rather than be opened first and then overwritten by the reset.
void tst_MainWindowAgainstServiceDouble::linkReceivedOnTheWelcomeScreenOpensAfterTheAccountReset()
{
    DoubleAppFixture app;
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
