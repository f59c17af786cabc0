#include "App/Shell/DetailHost.h"
#include "App/Shell/MainSplitView.h"
#include "App/Shell/Hosts/OpenLinkSheet.h"
#include "App/Sidebar/SidebarView.h"

#include "ShellFixture.h"

#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSplitter>
#include <QTest>

class tst_MainSplitView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void bothColumnsWithSidebarLimits();
    void detailFollowsSelectionAndPaths();
    void sheetsFollowTheRouter();
    void sheetRequestedEarlierIsPresented();
    void sheetOverAMinimisedWindowWaitsForIt();
    void sidebarDraggedShutIsHiddenAndComesBackAtItsWidth();

private:
    QString detailText(const char *name) const
    {
        return m_view->findChild<QLabel *>(QLatin1String(name))->text();
    }

    std::unique_ptr<ShellFixture> m_shell;
    std::unique_ptr<MainSplitView> m_view;
};

void tst_MainSplitView::init()
{
    m_shell = std::make_unique<ShellFixture>(true);
    m_view = std::make_unique<MainSplitView>(*m_shell->environment,
                                             SceneStorage(m_shell->defaults.defaults(), QStringLiteral("main")),
                                             m_shell->navigatorFactory());
    m_view->resize(1000, 700);
    m_view->show();
}

void tst_MainSplitView::cleanup()
{
    m_view.reset();
    m_shell.reset();
}

void tst_MainSplitView::bothColumnsWithSidebarLimits()
{
    auto *sidebar = m_view->findChild<SidebarView *>();
    QVERIFY(sidebar->isVisible());
    QVERIFY(m_view->findChild<DetailHost *>()->isVisible());
    QCOMPARE(sidebar->minimumWidth(), 200);
    QCOMPARE(sidebar->maximumWidth(), 280);
    QCOMPARE(sidebar->width(), 224);
}

void tst_MainSplitView::detailFollowsSelectionAndPaths()
{
    MacRouter &router = m_shell->model->router();
    auto overviewShown = [this] {
        const QWidget *overview = m_view->findChild<QWidget *>(QStringLiteral("overviewScreen"));
        return overview && overview->isVisibleTo(m_view.get());
    };
    QVERIFY(overviewShown());
    router.push(MacRoute::session(QStringLiteral("s1")));
    router.setSelection(MacSidebarItem::sessions);
    router.push(MacRoute::session(QStringLiteral("s1")));
    router.setSelection(MacSidebarItem::commands);
    const QWidget *commandsScreen = m_view->findChild<QWidget *>(QStringLiteral("commandsScreen"));
    QVERIFY(commandsScreen && commandsScreen->isVisibleTo(m_view.get()));
    QVERIFY(m_view->findChild<QPushButton *>(QStringLiteral("detailBack"))->isHidden());
    // Coming back shows the pushed screen again; going back shortens the stored path.
    router.setSelection(MacSidebarItem::sessions);
    // The session route shows the session's workspace, on the main window's registry.
    auto workspaceShown = [this] {
        for (const QWidget *workspace : m_view->findChildren<QWidget *>(QStringLiteral("sessionWorkspaceView")))
            if (workspace->isVisibleTo(m_view.get()))
                return true;
        return false;
    };
    QVERIFY(workspaceShown());
    QTest::mouseClick(m_view->findChild<QPushButton *>(QStringLiteral("detailBack")), Qt::LeftButton);
    QVERIFY(router.paths().value(MacSidebarItem::sessions).isEmpty());
    // The item's own screen is back at the root of its stack.
    const QWidget *sessionsScreen = m_view->findChild<QWidget *>(QStringLiteral("sessionsScreen"));
    QVERIFY(sessionsScreen && sessionsScreen->isVisibleTo(m_view.get()));
    router.reset();
    QVERIFY(overviewShown());
}

void tst_MainSplitView::sheetsFollowTheRouter()
{
    MacRouter &router = m_shell->model->router();
    router.setSheet(MacSheet::openLink());
    QTRY_VERIFY(m_view->presentedSheet());
    QVERIFY(qobject_cast<OpenLinkSheet *>(m_view->presentedSheet()));
    // Another sheet replaces the shown one.
    router.setSheet(MacSheet::publicProfile(QStringLiteral("ada")));
    QVERIFY(!qobject_cast<OpenLinkSheet *>(m_view->presentedSheet()));
    QCOMPARE(m_view->presentedSheet()->objectName(), QStringLiteral("publicProfileSheet"));
    // Closing the sheet clears the router's.
    m_view->presentedSheet()->reject();
    QCOMPARE(router.sheet(), std::nullopt);
    QVERIFY(!m_view->presentedSheet());
}

void tst_MainSplitView::sheetRequestedEarlierIsPresented()
{
    m_view.reset();
    m_shell->model->router().setSheet(MacSheet::openLink());
    MainSplitView view(*m_shell->environment, SceneStorage(m_shell->defaults.defaults(), QStringLiteral("main")),
                       m_shell->navigatorFactory());
    view.show();
    QTRY_VERIFY(qobject_cast<OpenLinkSheet *>(view.presentedSheet()));
}

// A sheet shown over a minimised window came up on its own while the window stayed minimised
// (a window manager then refused to restore the window when asked).
void tst_MainSplitView::sheetOverAMinimisedWindowWaitsForIt()
{
    QTRY_VERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    m_view->showMinimized();
    QVERIFY(m_view->isMinimized());
    MacRouter &router = m_shell->model->router();
    router.setSheet(MacSheet::publicProfile(QStringLiteral("ada")));
    QCoreApplication::processEvents();
    QVERIFY(!m_view->presentedSheet());

    m_view->showNormal();
    QTRY_VERIFY(m_view->presentedSheet());
    QCOMPARE(m_view->presentedSheet()->objectName(), QStringLiteral("publicProfileSheet"));
    QVERIFY(m_view->presentedSheet()->isVisible());

    // A request withdrawn while the window is minimised is not presented when it comes back.
    m_view->presentedSheet()->reject();
    m_view->showMinimized();
    router.setSheet(MacSheet::openLink());
    router.setSheet(std::nullopt);
    m_view->showNormal();
    QCoreApplication::processEvents();
    QVERIFY(!m_view->presentedSheet());
}

// Dragged shut, the sidebar was still "shown" to the View menu: showing it again left it 0 px
// wide under a menu that kept offering to hide it.
void tst_MainSplitView::sidebarDraggedShutIsHiddenAndComesBackAtItsWidth()
{
    // In a window, as the View menu finds it.
    QWidget window;
    m_view->setParent(&window);
    const auto unparent = qScopeGuard([this] { m_view->setParent(nullptr); });
    m_view->resize(1000, 700);
    m_view->show();
    window.resize(1000, 700);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *splitter = m_view->findChild<QSplitter *>(QStringLiteral("mainSplitter"));
    auto *sidebar = m_view->findChild<SidebarView *>();
    QSplitterHandle *handle = splitter->handle(1);
    // One drag through the horizontal offsets given, released at the last.
    const auto drag = [handle](std::initializer_list<int> offsets) {
        // From where the press was on the screen: the handle moves along with the drag.
        const QPoint start = handle->mapToGlobal(handle->rect().center());
        const auto at = [handle, start](int dx) { return handle->mapFromGlobal(start + QPoint(dx, 0)); };
        QTest::mousePress(handle, Qt::LeftButton, {}, at(0));
        for (int dx : offsets)
            QTest::mouseMove(handle, at(dx));
        QTest::mouseRelease(handle, Qt::LeftButton, {}, at(std::data(offsets)[offsets.size() - 1]));
    };
    drag({20, 40}); // the width the user chose
    QCOMPARE(sidebar->width(), 264);
    const SidebarControl control = MainSplitView::sidebarControlOf(&window);
    QCOMPARE(control.isShown(), std::optional(true));

    // On its way shut it passes its least width (200 px), which is not the one to restore.
    drag({-70, -400});
    QCOMPARE(splitter->sizes().value(0), 0);
    QCOMPARE(control.isShown(), std::optional(false));
    control.setShown(true);
    QCOMPARE(control.isShown(), std::optional(true));
    QTRY_COMPARE(sidebar->width(), 264);

    // Hidden from the menu, it comes back at the same width.
    control.setShown(false);
    QVERIFY(!sidebar->isVisible());
    control.setShown(true);
    QTRY_COMPARE(sidebar->width(), 264);
}

QTEST_MAIN(tst_MainSplitView)
#include "tst_MainSplitView.moc"
