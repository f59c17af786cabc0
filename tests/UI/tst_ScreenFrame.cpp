#include "AnsweringResource.h"
#include "TestDefaults.h"

#include "App/Model/SceneStorage.h"
#include "Core/UserDefaults.h"
#include "Stores/LoadableResource.h"
#include "UI/ActivationRefreshModifier.h"
#include "UI/CurrentResourceRefresh.h"
#include "UI/DetachedTask.h"
#include "UI/InspectorSplitView.h"
#include "UI/InspectorToggle.h"
#include "UI/ListScreenContext.h"
#include "UI/ScreenFrame.h"
#include "UI/LoadStateView.h"
#include "UI/RefreshCommandModifier.h"
#include "UI/ScreenHeader.h"

#include <QAction>
#include <QLabel>
#include <QTest>
#include <QToolBar>
#include <QVBoxLayout>

#include <memory>

namespace ScreenFrameTests {

using StringResource = LoadableResource<QString>;

LoadStateView *loadStateView()
{
    return new LoadStateView(EmptyStatePreset::custom(QStringLiteral("No Aliases"), QStringLiteral("tray")), new QWidget);
}

SceneStorage windowScene(TestDefaults &defaults)
{
    return SceneStorage(defaults.defaults(), QStringLiteral("main"));
}

// A screen framed beside its inspector column, in the window whose storage `scene` is.
struct InspectedScreen
{
    InspectedScreen(const QString &name, const QString &title, const SceneStorage &scene)
        : frame(&screen, name, title)
    {
        frame.placeWithInspector(loadStateView(), scene);
    }

    QWidget screen;
    ScreenFrame frame;
};

class tst_ScreenFrame : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void namesTheScreenAndItsParts()
    {
        TestDefaults defaults;
        InspectedScreen shown(QStringLiteral("shellAliases"), QStringLiteral("Shell Aliases"), windowScene(defaults));
        const QWidget &screen = shown.screen;
        const ScreenFrame &frame = shown.frame;

        QCOMPARE(screen.objectName(), QStringLiteral("shellAliasesScreen"));
        QCOMPARE(screen.windowTitle(), QStringLiteral("Shell Aliases"));
        QCOMPARE(frame.header()->title(), QStringLiteral("Shell Aliases"));
        QCOMPARE(frame.subtitleLabel()->objectName(), QStringLiteral("shellAliasesSubtitle"));
        QCOMPARE(frame.splitView()->column()->objectName(), QStringLiteral("shellAliasesInspectorColumn"));
        QVERIFY(frame.splitView()->isAncestorOf(frame.loadState()));
        QVERIFY(frame.header()->toolbar()->actions().contains(frame.splitView()->toggle()));
    }

    // The column's visibility is kept under "<name>.inspector" in the window's scene: a screen
    // built again in that window starts with the user's choice.
    void inspectorVisibilityIsKeptPerScreen()
    {
        TestDefaults defaults;
        const SceneStorage scene = windowScene(defaults);
        InspectedScreen(QStringLiteral("devices"), QStringLiteral("Devices"), scene).frame.splitView()->setInspectorPresented(false);
        InspectedScreen again(QStringLiteral("devices"), QStringLiteral("Devices"), scene);
        QVERIFY(!again.frame.splitView()->isInspectorPresented());
        InspectedScreen other(QStringLiteral("shellAliases"), QStringLiteral("Shell Aliases"), scene);
        QVERIFY(other.frame.splitView()->isInspectorPresented());
    }

    void placedWithoutInspectorHasNoColumn()
    {
        QWidget screen;
        ScreenFrame frame(&screen, QStringLiteral("dotfiles"), QStringLiteral("Dotfiles"));
        frame.place(loadStateView());
        QCOMPARE(frame.splitView(), nullptr);
        QCOMPARE(frame.loadState()->parentWidget(), &screen);
        QCOMPARE(frame.header()->parentWidget(), &screen);
    }

    // The first show loads the resource once; Refresh reloads it; the subtitle leads with the
    // screen's own text once the resource has a value.
    void boundResourceLoadsRefreshesAndLeadsTheSubtitle()
    {
        TestSupport::AnsweringResource counted;
        StringResource *resource = &counted.resource;
        const int &fetches = *counted.fetches;
        QWidget screen;
        ScreenFrame frame(&screen, QStringLiteral("dotfiles"), QStringLiteral("Dotfiles"));
        frame.place(loadStateView());
        frame.bind(resource, ListScreenContext{}, [&resource]() -> std::optional<QString> {
            if (resource->state().value())
                return QStringLiteral("3 apps");
            return std::nullopt;
        });
        QCOMPARE(fetches, 0);

        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        QTRY_COMPARE(fetches, 1);
        QTRY_VERIFY(frame.subtitleLabel()->text().startsWith(QStringLiteral("3 apps")));

        auto *refresh = screen.findChild<RefreshCommandModifier *>();
        QVERIFY(refresh);
        QVERIFY(frame.header()->toolbar()->actions().contains(refresh->action()));
        refresh->action()->trigger();
        QTRY_COMPARE(fetches, 2);
    }

    // A window without the defaults (a test host, a preview) gets no refresh on activation.
    void activationRefreshNeedsTheDefaults()
    {
        TestSupport::AnsweringResource counted;
        StringResource *resource = &counted.resource;
        const int &fetches = *counted.fetches;
        TestDefaults defaults;
        QWidget withDefaults;
        ScreenFrame(&withDefaults, QStringLiteral("devices"), QStringLiteral("Devices"))
            .bind(resource, ListScreenContext{&defaults.defaults(), nullptr, std::nullopt}, {});
        QVERIFY(withDefaults.findChild<ActivationRefreshModifier *>());
        QWidget without;
        ScreenFrame(&without, QStringLiteral("devices"), QStringLiteral("Devices"))
            .bind(resource, ListScreenContext{}, {});
        QCOMPARE(without.findChild<ActivationRefreshModifier *>(), nullptr);
    }

    // A page that writes its own subtitle keeps it through loads and refreshes, and still gets
    // Refresh and its first load.
    void pageBindingLeavesTheSubtitleToThePage()
    {
        TestSupport::AnsweringResource counted;
        QWidget screen;
        ScreenFrame frame(&screen, QStringLiteral("commandDetail"), QStringLiteral("Command"));
        frame.placePage(loadStateView());
        frame.bindPage(&counted.resource, ListScreenContext{});
        frame.header()->setSubtitle(QStringLiteral("Started today"));
        QCOMPARE(frame.activation(), nullptr);
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        QTRY_COMPARE(*counted.fetches, 1);
        QTRY_VERIFY(counted.resource.state().value());
        frame.refresh()->action()->trigger();
        QTRY_COMPARE(*counted.fetches, 2);
        QTRY_VERIFY(!counted.resource.isRefreshing());
        QCOMPARE(frame.subtitleLabel()->text(), QStringLiteral("Started today"));
    }

    // A refresh of the page's own runs from the toolbar, busy while the page says so, with a
    // refresh on activation where the defaults are; the page's subtitle is left alone.
    void pageRefreshRunsThePagesAction()
    {
        TestDefaults defaults;
        QWidget screen;
        ScreenFrame frame(&screen, QStringLiteral("projectDetail"), QStringLiteral("Project"));
        frame.placePage(loadStateView());
        int runs = 0;
        frame.bindRefresh(
            [&runs]() -> QCoro::Task<> {
                ++runs;
                co_return;
            },
            ListScreenContext{&defaults.defaults(), nullptr, std::nullopt});
        frame.header()->setSubtitle(QStringLiteral("studio.local"));
        QVERIFY(frame.activation());
        QVERIFY(frame.header()->toolbar()->actions().contains(frame.refresh()->action()));
        frame.refresh()->action()->trigger();
        QTRY_COMPARE(runs, 1);
        frame.refresh()->setIsRefreshing(true);
        QVERIFY(!frame.refresh()->action()->isEnabled());
        QCOMPARE(frame.subtitleLabel()->text(), QStringLiteral("studio.local"));
    }

    // A page's body (a gate, a dashboard's scroll) sits under the header; the load state the
    // page names is the one inside it.
    void pageBodySitsBelowTheHeader()
    {
        QWidget screen;
        ScreenFrame frame(&screen, QStringLiteral("featureFlags"), QStringLiteral("Feature Flags"),
                              QStringLiteral("featureFlagsPage"));
        auto *body = new QWidget;
        LoadStateView *loadState = loadStateView();
        loadState->setParent(body);
        frame.placePage(body, loadState);
        QCOMPARE(screen.objectName(), QStringLiteral("featureFlagsPage"));
        QCOMPARE(frame.subtitleLabel()->objectName(), QStringLiteral("featureFlagsSubtitle"));
        QCOMPARE(body->parentWidget(), &screen);
        QCOMPARE(frame.loadState(), loadState);
        QCOMPARE(frame.splitView(), nullptr);
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        QVERIFY(frame.header()->geometry().bottom() < body->geometry().top());
    }

    // Refresh, its status and the activation refresh act on the resource the screen shows now:
    // after rebind() the replaced one is neither refreshed nor followed.
    void currentResourceIsFollowedAfterRebind_data()
    {
        QTest::addColumn<bool>("customRefresh");
        QTest::newRow("the resource's refresh") << false;
        QTest::newRow("the screen's refresh") << true;
    }
    void currentResourceIsFollowedAfterRebind()
    {
        QFETCH(bool, customRefresh);
        TestSupport::AnsweringResource first(QStringLiteral("first"));
        TestSupport::AnsweringResource second(QStringLiteral("second"));
        StringResource *shown = &first.resource;
        int customRuns = 0;
        ScreenFrame::Action refresh;
        if (customRefresh) {
            refresh = [&shown, &customRuns]() -> QCoro::Task<> {
                ++customRuns;
                co_await shown->refresh();
            };
        }
        TestDefaults defaults;
        QWidget screen;
        ScreenFrame frame(&screen, QStringLiteral("securityLog"), QStringLiteral("Security Log"));
        frame.place(loadStateView());
        frame.bindCurrent([&shown]() -> LoadableResourceBase * { return shown; },
                          ListScreenContext{&defaults.defaults(), nullptr, std::nullopt},
                          [&shown]() -> std::optional<QString> { return shown->state().value() ? *shown->state().value() : QString(); },
                          refresh);
        QVERIFY(frame.activation());
        QCOMPARE(screen.findChild<ActivationRefreshModifier *>(), frame.activation());
        QVERIFY(frame.currentRefresh());
        QCOMPARE(frame.currentRefresh()->command(), frame.refresh());
        QVERIFY(frame.header()->toolbar()->actions().contains(frame.refresh()->action()));

        frame.refresh()->action()->trigger();
        QTRY_COMPARE(*first.fetches, 1);
        QTRY_VERIFY(frame.subtitleLabel()->text().startsWith(QStringLiteral("first")));

        shown = &second.resource;
        frame.rebind();
        QTRY_VERIFY(frame.refresh()->action()->isEnabled());
        frame.refresh()->action()->trigger();
        QTRY_COMPARE(*second.fetches, 1);
        QTRY_VERIFY(frame.subtitleLabel()->text().startsWith(QStringLiteral("second")));
        QCOMPARE(*first.fetches, 1);
        QCOMPARE(customRuns, customRefresh ? 2 : 0);
    }

    // A list that writes its own subtitle ("120 sessions") gets Refresh and the activation refresh
    // on the resource it shows now, and its subtitle is never replaced by a refresh status.
    void commandBindingLeavesTheSubtitleToTheList()
    {
        TestSupport::AnsweringResource first(QStringLiteral("first"));
        TestSupport::AnsweringResource second(QStringLiteral("second"));
        StringResource *shown = &first.resource;
        TestDefaults defaults;
        QWidget screen;
        ScreenFrame frame(&screen, QStringLiteral("sessions"), QStringLiteral("Sessions"));
        frame.place(loadStateView());
        frame.bindCommand([&shown]() -> LoadableResourceBase * { return shown; },
                          ListScreenContext{&defaults.defaults(), nullptr, std::nullopt});
        frame.header()->setSubtitle(QStringLiteral("120 sessions"));
        QVERIFY(frame.activation());
        QVERIFY(frame.header()->toolbar()->actions().contains(frame.refresh()->action()));
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        // The loads are the list's own: showing it starts none.
        QCoreApplication::processEvents();
        QCOMPARE(*first.fetches, 0);

        frame.refresh()->action()->trigger();
        QTRY_COMPARE(*first.fetches, 1);
        QTRY_VERIFY(first.resource.lastUpdated());
        QTRY_VERIFY(frame.refresh()->action()->isEnabled());
        shown = &second.resource;
        frame.rebind();
        frame.refresh()->action()->trigger();
        QTRY_COMPARE(*second.fetches, 1);
        QTRY_VERIFY(second.resource.lastUpdated());
        QCOMPARE(*first.fetches, 1);
        QCOMPARE(frame.subtitleLabel()->text(), QStringLiteral("120 sessions"));
    }

    // A list whose load state shares its side of the split with a status bar, under a row of
    // filters as wide as the screen: the status bar stays beside the inspector column, the
    // filters sit between the header and the split.
    void listContentAndFiltersArePlacedAroundTheSplit()
    {
        TestDefaults defaults;
        QWidget screen;
        ScreenFrame frame(&screen, QStringLiteral("projects"), QStringLiteral("Projects"));
        auto *content = new QWidget;
        LoadStateView *loadState = loadStateView();
        auto *statusBar = new QLabel(QStringLiteral("40 projects"));
        auto *column = new QVBoxLayout(content);
        column->addWidget(loadState, 1);
        column->addWidget(statusBar);
        auto *filters = new QLabel(QStringLiteral("Filter projects"));
        frame.placeWithInspector(content, loadState, windowScene(defaults), filters);

        QCOMPARE(frame.loadState(), loadState);
        QCOMPARE(frame.splitView()->content(), content);
        QVERIFY(frame.splitView()->isAncestorOf(statusBar));
        QVERIFY(!frame.splitView()->isAncestorOf(filters));
        QCOMPARE(frame.splitView()->column()->objectName(), QStringLiteral("projectsInspectorColumn"));
        QVERIFY(frame.header()->toolbar()->actions().contains(frame.splitView()->toggle()));
        screen.resize(900, 600);
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        QCOMPARE(filters->parentWidget(), &screen);
        QVERIFY(frame.header()->geometry().bottom() < filters->geometry().top());
        QVERIFY(filters->geometry().bottom() < frame.splitView()->geometry().top());
        QCOMPARE(filters->width(), screen.width());
    }

    // A footer spans the screen below whatever was placed: the split of a list with its filters,
    // or a page's body.
    void footerSitsBelowThePlacedBody_data()
    {
        QTest::addColumn<bool>("withInspector");
        QTest::newRow("list beside its inspector") << true;
        QTest::newRow("page") << false;
    }
    void footerSitsBelowThePlacedBody()
    {
        QFETCH(bool, withInspector);
        TestDefaults defaults;
        QWidget screen;
        ScreenFrame frame(&screen, QStringLiteral("ranking"), QStringLiteral("Ranking"));
        LoadStateView *loadState = loadStateView();
        if (withInspector)
            frame.placeWithInspector(loadState, loadState, windowScene(defaults), new QLabel(QStringLiteral("Commands")));
        else
            frame.placePage(loadState, loadState);
        auto *footer = new QLabel(QStringLiteral("Rankings update daily."));
        frame.addFooter(footer);
        QWidget *body = withInspector ? static_cast<QWidget *>(frame.splitView()) : loadState;
        screen.resize(900, 600);
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        QCOMPARE(footer->parentWidget(), &screen);
        QVERIFY(frame.header()->geometry().bottom() < body->geometry().top());
        QVERIFY(body->geometry().bottom() < footer->geometry().top());
        QCOMPARE(footer->width(), screen.width());
        QCOMPARE(footer->geometry().bottom(), screen.height() - 1);
    }

    // A principal control (a tab picker) stands in the middle of the room the title leaves
    // before the toolbar: beside the title, or across the header where the window carries it.
    void principalControlTakesTheMiddleOfTheHeader_data()
    {
        QTest::addColumn<bool>("titled");
        QTest::newRow("titled") << true;
        QTest::newRow("title in the window") << false;
    }
    void principalControlTakesTheMiddleOfTheHeader()
    {
        QFETCH(bool, titled);
        QWidget screen;
        ScreenFrame frame(&screen, QStringLiteral("sessionWorkspace"), QStringLiteral("Session"));
        if (!titled)
            frame.hideTitle();
        auto *picker = new QLabel(QStringLiteral("Summary | Timeline"));
        frame.setPrincipal(picker);
        frame.bindRefresh([]() -> QCoro::Task<> { co_return; }, ListScreenContext{});
        frame.placePage(loadStateView());
        screen.resize(900, 500);
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        QCoreApplication::processEvents();
        QLabel *title = frame.header()->titleLabel();
        QCOMPARE(title->isVisible(), titled);
        const QRect toolbar = frame.header()->toolbar()->geometry();
        const int roomStart = titled ? title->geometry().right() : frame.header()->layout()->contentsRect().left();
        QVERIFY(picker->geometry().left() > roomStart);
        QVERIFY(picker->geometry().right() < toolbar.left());
        const int spacing = frame.header()->layout()->spacing();
        QVERIFY2(std::abs(picker->geometry().center().x() - (roomStart + toolbar.left()) / 2) <= spacing,
                 qPrintable(QStringLiteral("%1 in %2..%3").arg(picker->geometry().center().x()).arg(roomStart).arg(toolbar.left())));
        QVERIFY(frame.header()->toolbar()->actions().contains(frame.refresh()->action()));
    }

    // A load bound to the shows runs at each show or at the first only, and never while the
    // screen is only built.
    void loadsFollowTheShows_data()
    {
        QTest::addColumn<bool>("everyShow");
        QTest::addColumn<int>("fetchesAfterSecondShow");
        QTest::newRow("each show") << true << 2;
        QTest::newRow("first show") << false << 1;
    }
    void loadsFollowTheShows()
    {
        QFETCH(bool, everyShow);
        QFETCH(int, fetchesAfterSecondShow);
        TestSupport::AnsweringResource counted;
        QWidget screen;
        ScreenFrame frame(&screen, QStringLiteral("siteConfiguration"), QStringLiteral("Site Configuration"));
        if (everyShow)
            frame.loadOnShow(refreshAction(counted.resource));
        else
            frame.loadOnFirstShow(refreshAction(counted.resource));
        QCoreApplication::processEvents();
        QCOMPARE(*counted.fetches, 0);
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        QTRY_COMPARE(*counted.fetches, 1);
        screen.hide();
        screen.show();
        QTRY_COMPARE(*counted.fetches, fetchesAfterSecondShow);
        // Nothing more is on its way.
        QCoreApplication::processEvents();
        QCOMPARE(*counted.fetches, fetchesAfterSecondShow);
    }
};

} // namespace ScreenFrameTests

using ScreenFrameTests::tst_ScreenFrame;
QTEST_MAIN(tst_ScreenFrame)
#include "tst_ScreenFrame.moc"
