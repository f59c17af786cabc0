#include "AnsweringResource.h"
#include "TestDefaults.h"

#include "App/Model/SceneStorage.h"
#include "Core/UserDefaults.h"
#include "Stores/StoreError.h"
#include "Stores/KeyedResource.h"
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
#include <QApplication>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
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
        : frame(&screen, ListScreenContext{nullptr, nullptr, scene}, name, title)
    {
        LoadStateView *loadState = loadStateView();
        frame.place(loadState, loadState, ScreenFrame::Inspector::Beside);
    }

    QWidget screen;
    ScreenFrame frame;
};

// A string resource whose first fetch fails and whose later ones answer "value".
struct FailingFirstResource
{
    FailingFirstResource()
        : fetches(std::make_shared<int>(0))
        , resource(QStringLiteral("String"), StringResource::IsEmpty{},
                   [count = fetches](FetchPolicy, std::stop_token) -> QCoro::Task<std::optional<QString>> {
                       if (++*count == 1)
                           throw StoreError(QStringLiteral("You're offline."));
                       co_return QStringLiteral("value");
                   })
    {
    }

    std::shared_ptr<int> fetches;
    StringResource resource;
};

// The window's user defaults, as a screen's host hands them over.
ListScreenContext withDefaultsContext(TestDefaults &defaults)
{
    return ListScreenContext{&defaults.defaults(), nullptr, windowScene(defaults)};
}

// The calls a screen could make in the wrong order, each run in a child process of this test.
const char *const kWrongOrderVariable = "ORVELLA_FRAME_WRONG_ORDER";

void makeWrongCalls(const QByteArray &which)
{
    TestSupport::AnsweringResource counted;
    QWidget screen;
    ScreenFrame frame(&screen, ListScreenContext{}, QStringLiteral("devices"), QStringLiteral("Devices"));
    if (which == "bound twice") {
        frame.bind(counted.resource);
        frame.bind(counted.resource);
    } else if (which == "placed twice") {
        frame.place(loadStateView(), nullptr);
        frame.place(loadStateView(), nullptr);
    } else if (which == "footer before the body") {
        frame.addFooter(new QWidget);
    } else if (which == "filters before the body") {
        frame.addFilterRow(new QWidget);
    } else if (which == "two principal controls") {
        frame.setPrincipal(new QWidget);
        frame.setPrincipal(new QWidget);
    } else if (which == "status without a resource") {
        frame.bind(ScreenSource(), {.refresh = []() -> QCoro::Task<> { co_return; }, .load = ScreenFrame::Options::Load::None});
    }
}

class tst_ScreenFrame : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        const QByteArray which = qgetenv(kWrongOrderVariable);
        if (which.isEmpty())
            return;
        makeWrongCalls(which);
        // Reached only when nothing asserted: the parent sees a clean exit and fails.
        std::exit(0);
    }

    // A first load that failed is tried again when the screen is shown again, by every screen
    // bound with the usual load; one that loads at the first show only leaves it to "Retry".
    void failedFirstLoadIsTriedAgainOnShow_data()
    {
        QTest::addColumn<ScreenFrame::Options::Load>("load");
        QTest::addColumn<int>("fetchesAfterSecondShow");
        QTest::addColumn<PageStateKind>("stateAfterSecondShow");
        QTest::newRow("each show (the default)") << ScreenFrame::Options::Load::EveryShow << 2 << PageStateKind::Loaded;
        QTest::newRow("first show") << ScreenFrame::Options::Load::FirstShow << 1 << PageStateKind::Error;
    }
    void failedFirstLoadIsTriedAgainOnShow()
    {
        QFETCH(ScreenFrame::Options::Load, load);
        QFETCH(int, fetchesAfterSecondShow);
        QFETCH(PageStateKind, stateAfterSecondShow);
        FailingFirstResource failing;
        QWidget screen;
        ScreenFrame frame(&screen, ListScreenContext{}, QStringLiteral("devices"), QStringLiteral("Devices"));
        LoadStateView *loadState = loadStateView();
        loadState->setResource(&failing.resource);
        frame.place(loadState, loadState);
        frame.bind(failing.resource, {.load = load});

        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        QTRY_COMPARE(loadState->stateKind(), PageStateKind::Error);
        QCOMPARE(*failing.fetches, 1);
        screen.hide();
        screen.show();
        QTRY_COMPARE(*failing.fetches, fetchesAfterSecondShow);
        QTRY_COMPARE(loadState->stateKind(), stateAfterSecondShow);
        // A loaded resource is not asked again on the next show.
        screen.hide();
        screen.show();
        QCoreApplication::processEvents();
        QCOMPARE(*failing.fetches, fetchesAfterSecondShow);
    }

    // With the user's defaults in its context every bound screen refreshes on activation, unless
    // it asks not to; the refresh runs the screen's own action where it names one.
    void activationRefreshIsOnUnlessTheScreenAsks_data()
    {
        QTest::addColumn<bool>("asksNot");
        QTest::addColumn<bool>("ownRefresh");
        QTest::newRow("a resource") << false << false;
        QTest::newRow("the screen's refresh") << false << true;
        QTest::newRow("asked not to") << true << false;
    }
    void activationRefreshIsOnUnlessTheScreenAsks()
    {
        QFETCH(bool, asksNot);
        QFETCH(bool, ownRefresh);
        TestSupport::AnsweringResource counted;
        TestDefaults defaults;
        QWidget screen;
        ScreenFrame frame(&screen, withDefaultsContext(defaults), QStringLiteral("commandDetail"), QStringLiteral("Command"));
        int ownRuns = 0;
        ScreenFrame::Options options{.refreshesOnActivation = !asksNot};
        if (ownRefresh) {
            options.subtitle = ScreenFrame::Options::Subtitle::Screen;
            options.refresh = [&ownRuns]() -> QCoro::Task<> {
                ++ownRuns;
                co_return;
            };
            options.load = ScreenFrame::Options::Load::None;
            frame.bind(ScreenSource(), std::move(options));
            // A page with a refresh of its own tells the frame when its data was updated.
            if (frame.activation())
                frame.activation()->setLastUpdated(QDateTime::currentDateTimeUtc());
        } else {
            frame.bind(counted.resource, std::move(options));
        }
        QCOMPARE(frame.activation() != nullptr, !asksNot);
        QCOMPARE(screen.findChild<ActivationRefreshModifier *>() != nullptr, !asksNot);
        if (asksNot)
            return;
        // Data older than five minutes is refreshed when the window becomes active again.
        frame.activation()->setClock([] { return QDateTime::currentDateTimeUtc().addSecs(600); });
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        QTRY_VERIFY(ownRefresh || counted.resource.lastUpdated());
        QWidget otherWindow;
        otherWindow.show();
        QApplication::setActiveWindow(&otherWindow);
        QTRY_VERIFY(otherWindow.isActiveWindow());
        const int fetchesBefore = *counted.fetches;
        const int runsBefore = ownRuns;
        QSignalSpy started(frame.activation(), &ActivationRefreshModifier::refreshStarted);
        QApplication::setActiveWindow(&screen);
        QTRY_COMPARE(started.size(), 1);
        if (ownRefresh)
            QTRY_COMPARE(ownRuns, runsBefore + 1);
        else
            QTRY_COMPARE(*counted.fetches, fetchesBefore + 1);
    }

    // The frame follows a keyed resource and a resource its store replaces by itself: Refresh,
    // its state and the refresh status act on the resource shown now, with no call from the
    // screen.
    void movingSourceIsFollowedByTheFrame_data()
    {
        QTest::addColumn<bool>("keyed");
        QTest::newRow("keyed resource") << true;
        QTest::newRow("replaced resource") << false;
    }
    void movingSourceIsFollowedByTheFrame()
    {
        QFETCH(bool, keyed);
        std::vector<std::unique_ptr<TestSupport::AnsweringResource>> made;
        KeyedResource<int, QString> ranges(7, [&made](int days) {
            made.push_back(std::make_unique<TestSupport::AnsweringResource>(QStringLiteral("%1 days").arg(days)));
            // The keyed resource owns what it makes: it gets a resource fetching through the answering one.
            auto *answering = made.back().get();
            return std::make_unique<LoadableResource<QString>>(
                QStringLiteral("String"), LoadableResource<QString>::IsEmpty{},
                [answering](FetchPolicy, std::stop_token) -> QCoro::Task<std::optional<QString>> {
                    ++*answering->fetches;
                    co_return *answering->answer;
                });
        });
        // A store that replaces its resource says so with a signal of its own.
        QObject store;
        const ScreenSource source = keyed
            ? ScreenSource(ranges)
            : ScreenSource([&ranges]() -> LoadableResourceBase * { return &ranges.current(); }, &store,
                           &QObject::objectNameChanged);

        QWidget screen;
        ScreenFrame frame(&screen, ListScreenContext{}, QStringLiteral("codingActivity"), QStringLiteral("Coding Activity"));
        frame.place(loadStateView(), nullptr);
        frame.bind(source);
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        QTRY_VERIFY(frame.subtitleLabel()->text().startsWith(QStringLiteral("Updated")));
        QCOMPARE(*made.at(0)->fetches, 1);

        ranges.setKey(30);
        if (!keyed)
            store.setObjectName(QStringLiteral("replaced"));
        // Never shown, the new resource has no status yet: the subtitle no longer shows the old one's.
        QTRY_COMPARE(frame.subtitleLabel()->text(), QString());
        frame.refresh()->action()->trigger();
        QTRY_COMPARE(*made.at(1)->fetches, 1);
        QTRY_VERIFY(frame.subtitleLabel()->text().startsWith(QStringLiteral("Updated")));
        QCOMPARE(*made.at(0)->fetches, 1);
    }

    // The calls a screen makes to its frame in the wrong order stop a debug build at once.
    void wrongOrderAsserts_data()
    {
        QTest::addColumn<QByteArray>("which");
        QTest::addColumn<QByteArray>("assertedIn");
        const std::pair<const char *, const char *> rows[] = {
            {"bound twice", "ScreenFrame::bind"},
            {"placed twice", "ScreenFrame::place"},
            {"footer before the body", "ScreenFrame::addFooter"},
            {"filters before the body", "ScreenFrame::addFilterRow"},
            {"two principal controls", "ScreenHeader::setPrincipal"},
            {"status without a resource", "ScreenFrame::bind"},
        };
        for (const auto &[which, assertedIn] : rows)
            QTest::newRow(which) << QByteArray(which) << QByteArray(assertedIn);
    }
    void wrongOrderAsserts()
    {
#ifdef QT_NO_DEBUG
        QSKIP("Assertions are compiled out of this build.");
#endif
        QFETCH(QByteArray, which);
        QFETCH(QByteArray, assertedIn);
        QProcess child;
        child.setProcessChannelMode(QProcess::MergedChannels);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(kWrongOrderVariable), QString::fromLatin1(which));
        // The crash is the expected end: no debugger to print its stack.
        environment.insert(QStringLiteral("QTEST_DISABLE_STACK_DUMP"), QStringLiteral("1"));
        child.setProcessEnvironment(environment);
        // A batched test executable runs the test its first argument names.
        QStringList arguments{QStringLiteral("namesTheScreenAndItsParts")};
        const QString self = QCoreApplication::applicationFilePath();
        if (QFileInfo(self).fileName() != QStringLiteral("tst_ScreenFrame"))
            arguments.prepend(QStringLiteral("tst_ScreenFrame"));
        child.start(self, arguments);
        QVERIFY(child.waitForFinished(60'000));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        QVERIFY(child.readAll().contains("ASSERT failure in " + assertedIn));
    }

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
        ScreenFrame frame(&screen, ListScreenContext{}, QStringLiteral("dotfiles"), QStringLiteral("Dotfiles"));
        LoadStateView *loadState = loadStateView();
        frame.place(loadState, loadState);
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
        ScreenFrame frame(&screen, ListScreenContext{}, QStringLiteral("dotfiles"), QStringLiteral("Dotfiles"));
        LoadStateView *loadState = loadStateView();
        frame.place(loadState, loadState);
        frame.bind(*resource, {.leading = [&resource]() -> std::optional<QString> {
            if (resource->state().value())
                return QStringLiteral("3 apps");
            return std::nullopt;
        }});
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

    // A host without the defaults (a test's, a preview) gets no refresh on activation.
    void activationRefreshNeedsTheDefaults()
    {
        TestSupport::AnsweringResource counted;
        TestDefaults defaults;
        QWidget withDefaults;
        ScreenFrame(&withDefaults, withDefaultsContext(defaults), QStringLiteral("devices"), QStringLiteral("Devices"))
            .bind(counted.resource);
        QVERIFY(withDefaults.findChild<ActivationRefreshModifier *>());
        QWidget without;
        ScreenFrame(&without, ListScreenContext{}, QStringLiteral("devices"), QStringLiteral("Devices"))
            .bind(counted.resource);
        QCOMPARE(without.findChild<ActivationRefreshModifier *>(), nullptr);
    }

    // A page that writes its own subtitle keeps it through loads and refreshes, and still gets
    // Refresh and its first load.
    void pageBindingLeavesTheSubtitleToThePage()
    {
        TestSupport::AnsweringResource counted;
        QWidget screen;
        ScreenFrame frame(&screen, ListScreenContext{}, QStringLiteral("commandDetail"), QStringLiteral("Command"));
        LoadStateView *loadState = loadStateView();
        frame.place(loadState, loadState);
        frame.bind(counted.resource, {.subtitle = ScreenFrame::Options::Subtitle::Screen});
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
        ScreenFrame frame(&screen, withDefaultsContext(defaults), QStringLiteral("projectDetail"),
                          QStringLiteral("Project"));
        LoadStateView *loadState = loadStateView();
        frame.place(loadState, loadState);
        int runs = 0;
        frame.bind(ScreenSource(), {.subtitle = ScreenFrame::Options::Subtitle::Screen,
                                    .refresh = [&runs]() -> QCoro::Task<> {
                                        ++runs;
                                        co_return;
                                    },
                                    .load = ScreenFrame::Options::Load::None});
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
        ScreenFrame frame(&screen, ListScreenContext{}, QStringLiteral("featureFlags"), QStringLiteral("Feature Flags"),
                          QStringLiteral("featureFlagsPage"));
        auto *body = new QWidget;
        LoadStateView *loadState = loadStateView();
        loadState->setParent(body);
        frame.place(body, loadState);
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
    // once the store says it replaced it, the replaced one is neither refreshed nor followed.
    void replacedResourceIsNoLongerFollowed_data()
    {
        QTest::addColumn<bool>("customRefresh");
        QTest::newRow("the resource's refresh") << false;
        QTest::newRow("the screen's refresh") << true;
    }
    void replacedResourceIsNoLongerFollowed()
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
        QObject store;
        QWidget screen;
        ScreenFrame frame(&screen, withDefaultsContext(defaults), QStringLiteral("securityLog"),
                          QStringLiteral("Security Log"));
        LoadStateView *loadState = loadStateView();
        frame.place(loadState, loadState);
        frame.bind({[&shown]() -> LoadableResourceBase * { return shown; }, &store, &QObject::objectNameChanged},
                   {.leading = [&shown]() -> std::optional<QString> {
                        return shown->state().value() ? *shown->state().value() : QString();
                    },
                    .refresh = refresh,
                    .load = ScreenFrame::Options::Load::None});
        QVERIFY(frame.activation());
        QCOMPARE(screen.findChild<ActivationRefreshModifier *>(), frame.activation());
        QVERIFY(frame.currentRefresh());
        QCOMPARE(frame.currentRefresh()->command(), frame.refresh());
        QVERIFY(frame.header()->toolbar()->actions().contains(frame.refresh()->action()));

        frame.refresh()->action()->trigger();
        QTRY_COMPARE(*first.fetches, 1);
        QTRY_VERIFY(frame.subtitleLabel()->text().startsWith(QStringLiteral("first")));

        shown = &second.resource;
        store.setObjectName(QStringLiteral("replaced"));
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
        QObject store;
        QWidget screen;
        ScreenFrame frame(&screen, withDefaultsContext(defaults), QStringLiteral("sessions"), QStringLiteral("Sessions"));
        LoadStateView *loadState = loadStateView();
        frame.place(loadState, loadState);
        frame.bind({[&shown]() -> LoadableResourceBase * { return shown; }, &store, &QObject::objectNameChanged},
                   {.subtitle = ScreenFrame::Options::Subtitle::Screen, .load = ScreenFrame::Options::Load::None});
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
        store.setObjectName(QStringLiteral("replaced"));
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
        ScreenFrame frame(&screen, withDefaultsContext(defaults), QStringLiteral("projects"), QStringLiteral("Projects"));
        auto *content = new QWidget;
        LoadStateView *loadState = loadStateView();
        auto *statusBar = new QLabel(QStringLiteral("40 projects"));
        auto *column = new QVBoxLayout(content);
        column->addWidget(loadState, 1);
        column->addWidget(statusBar);
        auto *filters = new QLabel(QStringLiteral("Filter projects"));
        frame.place(content, loadState, ScreenFrame::Inspector::Beside);
        frame.addFilterRow(filters);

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
        ScreenFrame frame(&screen, withDefaultsContext(defaults), QStringLiteral("ranking"), QStringLiteral("Ranking"));
        LoadStateView *loadState = loadStateView();
        if (withInspector) {
            frame.place(loadState, loadState, ScreenFrame::Inspector::Beside);
            frame.addFilterRow(new QLabel(QStringLiteral("Commands")));
        } else {
            frame.place(loadState, loadState);
        }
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
        ScreenFrame frame(&screen, ListScreenContext{}, QStringLiteral("sessionWorkspace"), QStringLiteral("Session"));
        if (!titled)
            frame.hideTitle();
        auto *picker = new QLabel(QStringLiteral("Summary | Timeline"));
        frame.setPrincipal(picker);
        frame.bind(ScreenSource(), {.subtitle = ScreenFrame::Options::Subtitle::Screen,
                                    .refresh = []() -> QCoro::Task<> { co_return; },
                                    .load = ScreenFrame::Options::Load::None});
        LoadStateView *loadState = loadStateView();
        frame.place(loadState, loadState);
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

    // A load of the screen's own runs at each show or at the first only, and never while the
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
        ScreenFrame frame(&screen, ListScreenContext{}, QStringLiteral("siteConfiguration"),
                          QStringLiteral("Site Configuration"));
        frame.bind(counted.resource, {.load = everyShow ? ScreenFrame::Options::Load::EveryShow
                                                        : ScreenFrame::Options::Load::FirstShow,
                                      .loadAction = refreshAction(counted.resource)});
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
