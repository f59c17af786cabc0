/*
 * Checks that MacNavigator updates MacRouter or SettingsRouter and then drives the window system.
 * RecordingWindowSystem reports the windows preset in `shown` and records each call as a string,
 * naming windows by their index in that list. The tests cover which main window gets fronted, that
 * the router changes before the window comes up, and the routes to the settings and session
 * windows.
 */
#include "App/Navigation/MacNavigator.h"
#include "App/Navigation/MacRouter.h"
#include "App/Navigation/SettingsRouter.h"

#include "AppTestDoubles.h"

#include <QTest>

// Lets QList<WindowHandle> serve as a QTest data column.
Q_DECLARE_METATYPE(QList<WindowHandle>)

class tst_MacNavigator : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void showMainWindow_data();
    void showMainWindow();
    void openRoutesBeforeShowing();
    void settingsAndSessionWindows();
};

void tst_MacNavigator::showMainWindow_data()
{
    QTest::addColumn<QList<WindowHandle>>("windows");
    QTest::addColumn<QStringList>("calls");

    const QString unhide = QStringLiteral("unhide");
    const QString activate = QStringLiteral("activate");
    // Each row starts with unhide and activate; what follows depends on the first usable main
    // window.
    QTest::newRow("no window") << QList<WindowHandle>{} << QStringList{unhide, activate, QStringLiteral("open main")};
    // Other windows do not count, and a main window that is neither visible nor minimised is
    // treated as closed, so a new one is opened.
    QTest::newRow("main closed, session and settings open")
        << QList<WindowHandle>{{QStringLiteral("session-1"), true, false}, {QStringLiteral("settings"), true, false},
                               {QStringLiteral("main"), false, false}}
        << QStringList{unhide, activate, QStringLiteral("open main")};
    // The minimised main window at index 1 is restored, then fronted.
    QTest::newRow("main minimised")
        << QList<WindowHandle>{{QString(), true, false}, {QStringLiteral("main-2"), false, true}}
        << QStringList{unhide, activate, QStringLiteral("deminiaturize 1"), QStringLiteral("front 1")};
    // The hidden main-1 is skipped and the first visible one, at index 1, is fronted; main-3 is
    // never touched.
    QTest::newRow("first visible main wins")
        << QList<WindowHandle>{{QStringLiteral("main-1"), false, false}, {QStringLiteral("main-2"), true, false},
                               {QStringLiteral("main-3"), true, false}}
        << QStringList{unhide, activate, QStringLiteral("front 1")};
}

void tst_MacNavigator::showMainWindow()
{
    QFETCH(QList<WindowHandle>, windows);
    QFETCH(QStringList, calls);
    MacRouter router;
    SettingsRouter settings;
    RecordingWindowSystem system;
    system.shown = windows;

    MacNavigator(router, settings, system).showMainWindow();

    QCOMPARE(system.calls, calls);
}

void tst_MacNavigator::openRoutesBeforeShowing()
{
    MacRouter router;
    SettingsRouter settings;
    RecordingWindowSystem system;
    MacNavigator navigator(router, settings, system);
    QStringList order;
    connect(&router, &MacRouter::selectionChanged, this, [&] { order << QStringLiteral("router"); });

    // The window comes up already showing the new state.
    system.calls.clear();
    // Window calls are appended after the router's signal, so the list shows that the router
    // changed before any window call.
    navigator.open(DeepLinkDestination::agentSession(QStringLiteral("s")));
    order << system.calls;
    QCOMPARE(order, (QStringList{QStringLiteral("router"), QStringLiteral("unhide"), QStringLiteral("activate"),
                                 QStringLiteral("open main")}));
    QCOMPARE(router.currentPath(), MacRoutePath{MacRoute::session(QStringLiteral("s"))});

    navigator.present(MacSheet::openLink());
    QCOMPARE(router.sheet(), std::optional(MacSheet::openLink()));
    navigator.show(MacSidebarItem::sessions); // already selected: still fronts the window
    // open, present and show each bring up the main window, and with no window shown each opens a
    // new one: 3 in all.
    QCOMPARE(system.calls.count(QStringLiteral("open main")), 3);
}

void tst_MacNavigator::settingsAndSessionWindows()
{
    MacRouter router;
    SettingsRouter settings;
    RecordingWindowSystem system;
    MacNavigator navigator(router, settings, system);

    navigator.open(DeepLinkDestination::webhookDetail(7));
    QCOMPARE(settings.pane(), SettingsPane::integrations);
    QCOMPARE(settings.focusWebhookId(), std::optional<qint64>(7));
    // Settings destinations only activate the app and open the settings window; the main router's
    // selection stays as it was.
    QCOMPARE(system.calls, (QStringList{QStringLiteral("activate"), QStringLiteral("open settings")}));
    QCOMPARE(router.selection(), MacSidebarItem::overview);

    system.calls.clear();
    navigator.openSettings(); // keeps the pane last shown
    QCOMPARE(settings.pane(), SettingsPane::integrations);
    // Asking for the advanced pane leaves the router on general and drops the webhook focus.
    navigator.openSettings(SettingsPane::advanced);
    QCOMPARE(settings.pane(), SettingsPane::general);
    QVERIFY(!settings.focusWebhookId());

    system.calls.clear();
    navigator.openSessionWindow(SessionRef{QStringLiteral("abc")});
    QCOMPARE(system.calls, QStringList{QStringLiteral("open session abc")});
}

QTEST_GUILESS_MAIN(tst_MacNavigator)
#include "tst_MacNavigator.moc"
