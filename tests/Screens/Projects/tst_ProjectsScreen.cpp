/*
 * Tests the projects list and the project detail screen against SessionsTestService, which init
 * starts together with fresh defaults and a MacRouter. context() builds the ProjectsContext that
 * each screen receives. Its callbacks record reveals in m_revealed, keep one ProjectDetailStore
 * per id in m_details, and map only m_localHost to a temporary folder. The tests cover page
 * filling and sorting, context menus and routing, the inspector and its Space toggle stored in
 * scene storage, the loading skeleton, the detail screen's requests and toolbar, a missing
 * project, session-share bars and provisional titles.
 */
#include "UI/ClampedLabel.h"
#include "Stores/Sessions/SessionsTestService.h"

#include "App/Navigation/FilterSeeds.h"
#include "App/Navigation/MacRouter.h"
#include "Screens/Projects/ProjectDetailScreen.h"
#include "Screens/Projects/ProjectInspector.h"
#include "Screens/Projects/ProjectsScreen.h"
#include "Screens/Projects/ProjectsSkeleton.h"
#include "Screens/Projects/ProjectsStatusBar.h"
#include "Screens/Projects/ProjectsTableModel.h"
#include "Stores/Projects/ProjectDetailStore.h"
#include "Stores/Sessions/ProjectIdentifier.h"
#include "Platform/UrlOpener.h"
#include "UI/Badges.h"
#include "UI/InspectorSplitView.h"
#include "UI/LoadStateView.h"
#include "UI/ScreenHeader.h"
#include "UI/ShareMenu.h"
#include "Screens/Sessions/SessionsTableModel.h"

#include <QLineEdit>

#include "Core/UserDefaults.h"

#include "TestDefaults.h"
#include "ScreenshotAppearance.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>

namespace ProjectsScreenTests {

namespace {

// True when any label visible relative to root contains the text as a substring, whether or not
// root itself is shown.
bool showsText(const QWidget *root, const QString &text)
{
    const auto labels = root->findChildren<QLabel *>();
    return std::any_of(labels.begin(), labels.end(),
                       [&](const QLabel *label) { return label->isVisibleTo(root) && label->text().contains(text); });
}

} // namespace

class tst_ProjectsScreen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void fillsThenLoadsAllOnHeaderClick();
    void menusNavigationAndReveal();
    void inspectorShowsFiveRecentSessions();
    void spaceTogglesTheInspector();
    void loadingShowsTheProjectsSkeleton();
    void detailScreen();
    void detailPassesOnItsRequests();
    void detailToolbarSharesAndRefreshes();
    void projectNotFound();
    void sessionBars();
    void provisionalTitles_data();
    void provisionalTitles();

private:
    ProjectsContext context();

    std::unique_ptr<SessionsTestService> m_test;
    std::unique_ptr<TestDefaults> m_defaults;
    std::unique_ptr<MacRouter> m_router;
    // Keyed by project id, so every call of context() hands out the same store for an id.
    std::map<QString, std::shared_ptr<ProjectDetailStore>> m_details;
    QList<QUrl> m_revealed;
    QString m_localHost = QStringLiteral("maya-mbp.local");
    QTemporaryDir m_folder;
};

void tst_ProjectsScreen::init()
{
    m_test = std::make_unique<SessionsTestService>();
    QVERIFY(m_test->start());
    m_defaults = std::make_unique<TestDefaults>();
    m_router = std::make_unique<MacRouter>();
    m_revealed.clear();
}

void tst_ProjectsScreen::cleanup()
{
    // The detail stores were built from m_test's service, so they are released before m_test is.
    m_details.clear();
    m_router.reset();
    m_test.reset();
}

ProjectsContext tst_ProjectsScreen::context()
{
    ProjectsContext context;
    context.router = m_router.get();
    context.storage = &m_defaults->defaults();
    context.scene = SceneStorage(m_defaults->defaults(), QStringLiteral("main"));
    context.siteHost = QStringLiteral("orvella.dev");
    context.webURL = [](const QString &id) {
        return std::optional(QUrl(QStringLiteral("https://orvella.dev/users/mchen/coding-agent/projects/") + id));
    };
    context.detailStore = [this](const QString &id) {
        // On the first request for an id the map entry is empty and a store is created; later
        // requests return that same store.
        auto &store = m_details[id];
        if (!store)
            store = std::make_shared<ProjectDetailStore>(*m_test->service, SessionsTestService::userId, id);
        return store;
    };
    // Only this machine's folder exists; the path of the project does not matter here.
    context.localURL = [this](const QString &host, const QString &) -> std::optional<QUrl> {
        if (host != m_localHost)
            return std::nullopt;
        return QUrl::fromLocalFile(m_folder.path());
    };
    context.reveal = [this](const QUrl &url) { m_revealed.append(url); };
    return context;
}

void tst_ProjectsScreen::fillsThenLoadsAllOnHeaderClick()
{
    ProjectsStore store(*m_test->service, SessionsTestService::userId);
    ProjectsScreenContent screen(store, context());
    screen.resize(1200, 700);
    screen.show();
    // The first fill stops at 500 of the service's 800 projects, leaving Load All to fetch the
    // rest.
    QTRY_VERIFY(store.loadedCount() == 500 && !store.isLoadingPages());
    QTRY_VERIFY(showsText(&screen, QStringLiteral("500 of 800 projects loaded")));
    QVERIFY(showsText(&screen, QStringLiteral("Load all to sort by any column")));
    QVERIFY(screen.statusBar()->loadAllButton()->isVisibleTo(&screen));
    QCOMPARE(screen.subtitle(), QStringLiteral("800 projects"));
    Screenshots::save(&screen, QStringLiteral("projects-filling"));

    // The rows keep the service's order until every page is there.
    const QString firstBefore = screen.visibleProjects().front().id;
    QHeaderView *header = screen.tableView()->horizontalHeader();
    // Index 3 is the sessions column; the click lands 10 px inside its header section.
    const int sessions = 3;
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(sessions) + 10, header->height() / 2));
    // While pages are missing the click does not reorder the rows; once everything has loaded the
    // rows must be sorted ascending by session count.
    QCOMPARE(screen.visibleProjects().front().id, firstBefore);
    QTRY_VERIFY(store.allLoaded());
    QTRY_VERIFY(showsText(&screen, QStringLiteral("800 projects")));
    QVERIFY(!screen.statusBar()->loadAllButton()->isVisibleTo(&screen));
    const auto sorted = screen.visibleProjects();
    QCOMPARE(sorted.size(), std::size_t(800));
    QVERIFY(std::is_sorted(sorted.begin(), sorted.end(),
                           [](const auto &a, const auto &b) { return a.sessionCount < b.sessionCount; }));
    Screenshots::save(&screen, QStringLiteral("projects-all-loaded"));

    // The text filter folds case and keeps the loaded order's matches.
    QTest::keyClicks(screen.filterField(), QStringLiteral("  ORVELLA-desk"));
    QCOMPARE(screen.visibleProjects().size(), std::size_t(1));
}

void tst_ProjectsScreen::menusNavigationAndReveal()
{
    ProjectsStore store(*m_test->service, SessionsTestService::userId);
    ProjectsScreenContent screen(store, context());
    screen.show();
    QTRY_VERIFY(store.projects().state().hasValue());
    const ProjectEdgeData local = store.projects().state().value()->front();
    QCOMPARE(local.host, m_localHost);
    std::unique_ptr<QMenu> menu(screen.contextMenu(local, nullptr));
    QStringList texts;
    for (QAction *action : menu->actions())
        texts << action->text();
    // The empty texts are separators, which puts "Reveal in File Manager" at index 4.
    QCOMPARE(texts, (QStringList{"Open", "Show Sessions", "", "Copy Path", "Reveal in File Manager", "", "Copy Link",
                                 "Open on orvella.dev"}));
    menu->actions().at(4)->trigger();
    QCOMPARE(m_revealed, QList<QUrl>{QUrl::fromLocalFile(m_folder.path())});

    ProjectEdgeData remote = local;
    remote.host = QStringLiteral("devbox-01");
    // localURL answers only for m_localHost, so a project on another host gets no reveal item.
    menu.reset(screen.contextMenu(remote, nullptr));
    const QList<QAction *> remoteActions = menu->actions();
    QVERIFY(std::none_of(remoteActions.begin(), remoteActions.end(),
                         [](QAction *a) { return a->text() == QLatin1String("Reveal in File Manager"); }));

    screen.showSessions(local);
    // Showing sessions seeds the sessions filter with the project id alone and switches the
    // sidebar to sessions.
    QCOMPARE(m_router->pendingSessionsFilter(), (SessionsFilterSeed{local.id, std::nullopt, std::nullopt}));
    QCOMPARE(m_router->selection(), MacSidebarItem::sessions);
    screen.openProject(local);
    // Opening a project pushes its route onto the end of the sessions sidebar's path.
    QCOMPARE(m_router->paths().value(MacSidebarItem::sessions).last(), MacRoute::project(local.id));
}

void tst_ProjectsScreen::inspectorShowsFiveRecentSessions()
{
    ProjectsStore store(*m_test->service, SessionsTestService::userId);
    ProjectsScreenContent screen(store, context());
    screen.resize(1200, 700);
    screen.show();
    QTRY_VERIFY(store.projects().state().hasValue());
    screen.tableView()->selectRow(0);
    QTRY_VERIFY(qobject_cast<ProjectInspector *>(screen.inspectorContent()));
    // orvella-desktop has twelve sessions in the double; five are listed.
    QTRY_COMPARE(screen.inspectorContent()->findChildren<QToolButton *>(QStringLiteral("recentSessionRow")).size(), 5);
    auto *inspector = qobject_cast<ProjectInspector *>(screen.inspectorContent());
    QVERIFY(inspector->revealButton());
    // The active span was cut after its first date ("Nov 16, 2026 –"): the row shows both.
    const ProjectEdgeData &first = *screen.tableModel()->item(0);
    // The span text is built the same way the inspector builds it, from the row's start and end
    // times in the inspector's locale, so the label can be found by its text.
    const QString span = projectActiveSpanText(first.startTime, first.endTime, inspector->locale());
    QLabel *spanLabel = nullptr;
    for (QLabel *label : inspector->findChildren<QLabel *>()) {
        if (label->text() == span)
            spanLabel = label;
    }
    QVERIFY(spanLabel);
    QTRY_VERIFY(spanLabel->isVisible());
    // With word wrap the needed height comes from the label's width; without it the label must
    // also be wide enough for the whole text.
    const int needed = spanLabel->wordWrap() ? spanLabel->heightForWidth(spanLabel->contentsRect().width())
                                             : spanLabel->sizeHint().height();
    QVERIFY2(spanLabel->height() >= needed && (spanLabel->wordWrap()
                                               || spanLabel->width() >= spanLabel->fontMetrics().horizontalAdvance(span)),
             qPrintable(QStringLiteral("%1 in %2x%3").arg(span).arg(spanLabel->width()).arg(spanLabel->height())));
    // Recent session titles too long for the column end in an ellipsis, not mid-word.
    const auto titles = inspector->findChildren<ClampedLabel *>(QStringLiteral("recentSessionTitle"));
    QCOMPARE(titles.size(), 5);
    for (const ClampedLabel *title : titles)
        QVERIFY2(title->shownText() == title->text() || title->shownText().endsWith(QChar(0x2026)),
                 qPrintable(title->shownText()));
    // At least one title must actually be shortened, so the ellipsis check above has something to
    // check.
    QVERIFY(std::any_of(titles.begin(), titles.end(), [](const ClampedLabel *title) { return title->isElided(); }));
    Screenshots::save(&screen, QStringLiteral("projects-inspector"));
    screen.tableView()->selectRow(1);
    QTRY_VERIFY(qobject_cast<ProjectInspector *>(screen.inspectorContent()));
    // The second row's inspector has no reveal button.
    QVERIFY(!qobject_cast<ProjectInspector *>(screen.inspectorContent())->revealButton());
}

// Space on the table acts on the kit's split view, which keeps the choice for the window.
void tst_ProjectsScreen::spaceTogglesTheInspector()
{
    ProjectsStore store(*m_test->service, SessionsTestService::userId);
    ProjectsScreenContent screen(store, context());
    // Wide enough for the column beside the table (where it is not, Space opens it over the table).
    screen.resize(1200, 700);
    screen.show();
    QTRY_VERIFY(store.projects().state().hasValue());
    QVERIFY(screen.splitView()->isInspectorPresented());
    screen.tableView()->setFocus();
    QTest::keyClick(screen.tableView(), Qt::Key_Space);
    QVERIFY(!screen.splitView()->isInspectorPresented());
    const SceneStorage window(m_defaults->defaults(), QStringLiteral("main"));
    // The stored false wins over the default of true passed here, which shows the toggle was saved
    // under the window's "main" scene.
    QCOMPARE(window.layoutFlag(QStringLiteral("projects.inspector"), true), false);
    QTest::keyClick(screen.tableView(), Qt::Key_Space);
    QVERIFY(screen.splitView()->isInspectorPresented());
    QCOMPARE(window.layoutFlag(QStringLiteral("projects.inspector"), false), true);
}

void tst_ProjectsScreen::loadingShowsTheProjectsSkeleton()
{
    ServiceDouble::Failure slow;
    // The first request of this operation is delayed by 3 s, which keeps the skeleton up; the 10 s
    // timeout below allows for that delay.
    slow.delay = std::chrono::milliseconds(3000);
    m_test->double_->setFailure(QStringLiteral("FetchCodingAgentProjects"), slow, 1);
    ProjectsStore store(*m_test->service, SessionsTestService::userId);
    ProjectsScreenContent screen(store, context());
    screen.resize(1200, 700);
    screen.show();
    QTRY_VERIFY(store.projects().state().isLoading());
    QCOMPARE(screen.loadStateView()->stateKind(), PageStateKind::Loading);
    // The screen's own rows, not the generic placeholder.
    QVERIFY(screen.loadStateView()->currentView()->findChild<ProjectsSkeleton *>());
    // The status bar told of "0 of 0 projects" beside a Load All that could load nothing: it
    // belongs to the loaded projects and comes with them.
    auto *bar = screen.findChild<QWidget *>(QStringLiteral("projectsStatusBar"));
    QVERIFY(bar);
    QVERIFY(!bar->isVisible());
    QVERIFY(!screen.findChild<QPushButton *>(QStringLiteral("loadAllProjects"))->isVisible());
    Screenshots::save(&screen, QStringLiteral("projects-loading"));
    QTRY_VERIFY_WITH_TIMEOUT(store.projects().state().hasValue(), 10000);
    QTRY_VERIFY(bar->isVisible());
}

void tst_ProjectsScreen::detailScreen()
{
    const QString id = projectIdentifier(QStringLiteral("maya-mbp.local"), QStringLiteral("/Users/maya/src/orvella-desktop"));
    auto store = context().detailStore(id);
    SessionsTable::Context tableContext;
    tableContext.storage = &m_defaults->defaults();
    ProjectDetailContent screen(store, context(), tableContext);
    QCOMPARE(screen.title(), QStringLiteral("orvella-desktop")); // from the identifier, before the load
    screen.resize(1200, 800);
    screen.show();
    QTRY_VERIFY(screen.sessionsTable());
    QTRY_VERIFY(store->sessions().sessions().state().hasValue());
    QCOMPARE(screen.subtitle(), QStringLiteral("maya-mbp.local"));
    QVERIFY(screen.headerCard()->revealButton());
    // The detail table drops the project column, since every row belongs to this project.
    QVERIFY(!screen.sessionsTable()->model()->section(SessionsTableModel::Column::project));
    Screenshots::save(&screen, QStringLiteral("project-detail"));

    screen.showInSessions();
    QCOMPARE(m_router->pendingSessionsFilter(), (SessionsFilterSeed{id, std::nullopt, std::nullopt}));
    // A session with no machine gives nothing to filter by, so showMachine leaves the filter
    // empty.
    SessionEdgeData noMachine;
    m_router->setPendingSessionsFilter(std::nullopt);
    screen.showMachine(noMachine);
    QCOMPARE(m_router->pendingSessionsFilter(), std::nullopt);
}

void tst_ProjectsScreen::detailPassesOnItsRequests()
{
    const QString id = projectIdentifier(QStringLiteral("maya-mbp.local"), QStringLiteral("/Users/maya/src/orvella-desktop"));
    ProjectDetailContent screen(context().detailStore(id), context(), SessionsTable::Context{});
    QList<std::pair<QString, SessionTab>> opened;
    QStringList windows;
    connect(&screen, &ProjectDetailContent::openSessionRequested, this,
            [&opened](const QString &sessionId, SessionTab tab) { opened.append({sessionId, tab}); });
    connect(&screen, &ProjectDetailContent::openSessionInWindowRequested, this,
            [&windows](const QString &sessionId) { windows.append(sessionId); });
    screen.resize(1200, 800);
    screen.show();
    QTRY_VERIFY(screen.sessionsTable());
    QTRY_VERIFY(!screen.sessionsTable()->model()->rows().empty());

    auto *show = screen.headerCard()->findChild<QPushButton *>(QStringLiteral("showInSessions"));
    QVERIFY(show);
    show->click();
    QCOMPARE(m_router->pendingSessionsFilter(), (SessionsFilterSeed{id, std::nullopt, std::nullopt}));

    // The table's requests reach the screen's host, which the table itself does not know.
    QTableView *view = screen.sessionsTable()->tableView();
    const QString first = screen.sessionsTable()->model()->rows().front().sessionId;
    view->selectionModel()->select(view->model()->index(0, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    QTest::keyClick(view, Qt::Key_Return);
    // Return opens the selected session on its summary tab.
    QCOMPARE(opened, (QList<std::pair<QString, SessionTab>>{{first, SessionTab::summary}}));
    QTest::keyClick(view, Qt::Key_Return, Qt::AltModifier);
    QCOMPARE(windows, QStringList{first});
    // Alt+Return opens the session in a window instead, without a second in-place open.
    QCOMPARE(opened.size(), 1);
}

void tst_ProjectsScreen::detailToolbarSharesAndRefreshes()
{
    // Records each URL it is asked to open and reports success, so the share menu can be built
    // with an opener.
    struct Opener : UrlOpener
    {
        bool openUrl(const QUrl &url) override
        {
            opened.append(url);
            return true;
        }
        QList<QUrl> opened;
    } opener;
    const QString id = projectIdentifier(QStringLiteral("maya-mbp.local"), QStringLiteral("/Users/maya/src/orvella-desktop"));
    ProjectsContext projects = context();
    projects.opener = &opener;
    ProjectDetailContent screen(projects.detailStore(id), projects, SessionsTable::Context{});
    screen.resize(1200, 800);
    screen.show();
    QTRY_VERIFY(screen.sessionsTable());
    QCOMPARE(screen.screenHeader()->title(), QStringLiteral("orvella-desktop"));
    QCOMPARE(screen.screenHeader()->subtitleLabel()->text(), QStringLiteral("maya-mbp.local"));
    QVERIFY(screen.shareMenu());
    // The share menu's web URL is the one the context's webURL gives for this id.
    QCOMPARE(screen.shareMenu()->webUrl(), projects.webURL(id));
    QStringList items;
    QAction *refresh = nullptr;
    for (QAction *action : screen.screenHeader()->toolbar()->actions()) {
        if (action->isVisible() && !action->isSeparator())
            items << action->objectName();
        if (action->objectName() == QLatin1String("refreshAction"))
            refresh = action;
    }
    // The share menu, Refresh and the sessions table's inspector toggle, in that order.
    QCOMPARE(items, (QStringList{QString(), QStringLiteral("refreshAction"), QStringLiteral("inspectorToggle")}));
    // The count before the trigger, since the screen's own load has already sent requests.
    const auto sent = m_test->requests("FetchCodingAgentSessions").size();
    refresh->trigger();
    QTRY_VERIFY(m_test->requests("FetchCodingAgentSessions").size() > sent);
}

void tst_ProjectsScreen::projectNotFound()
{
    auto store = context().detailStore(projectIdentifier(QStringLiteral("gone"), QStringLiteral("/nowhere")));
    ProjectDetailContent screen(store, context(), SessionsTable::Context{});
    screen.show();
    QTRY_VERIFY(showsText(&screen, QStringLiteral("Project Not Found")));
    // The title falls back to the last component of the identifier's path.
    QCOMPARE(screen.title(), QStringLiteral("nowhere"));
}

void tst_ProjectsScreen::sessionBars()
{
    ProjectsTableModel model;
    QAbstractItemModelTester tester(&model);
    ProjectEdgeData most;
    most.sessionCount = 12;
    ProjectEdgeData third = most;
    third.sessionCount = 4;
    // The second argument is the largest session count. Each bar's share is its count over it: 12
    // / 12 = 1.0 and 4 / 12.
    model.setRows({most, third}, 12);
    const int column = int(ProjectsTableModel::Column::sessions);
    QCOMPARE(model.index(0, column).data(ProjectsTableModel::SessionShareRole).toDouble(), 1.0);
    QCOMPARE(model.index(1, column).data(ProjectsTableModel::SessionShareRole).toDouble(), 4.0 / 12.0);
    // With no sessions anywhere every bar is empty.
    third.sessionCount = 0;
    model.setRows({third}, 0);
    // With a largest count of 0 the share is 0.0, not a division by zero.
    QCOMPARE(model.index(0, column).data(ProjectsTableModel::SessionShareRole).toDouble(), 0.0);
}

void tst_ProjectsScreen::provisionalTitles_data()
{
    QTest::addColumn<QString>("identifier");
    QTest::addColumn<QString>("title");

    // A trailing slash is ignored and the last path component becomes the title.
    QTest::newRow("host and path") << projectIdentifier(QStringLiteral("h"), QStringLiteral("/a/app/")) << "app";
    QTest::newRow("empty path") << projectIdentifier(QStringLiteral("h"), QString()) << "Unknown";
    QTest::newRow("not base64") << "%%%" << "Project";
    // A value that is not base64, or that decodes to text without a colon, falls back to
    // "Project".
    QTest::newRow("no colon") << QString::fromLatin1(QByteArray("nocolon").toBase64()) << "Project";
}

void tst_ProjectsScreen::provisionalTitles()
{
    QFETCH(QString, identifier);
    QFETCH(QString, title);
    QCOMPARE(provisionalProjectTitle(identifier), title);
}

} // namespace ProjectsScreenTests

using ProjectsScreenTests::tst_ProjectsScreen;

QTEST_MAIN(tst_ProjectsScreen)
#include "tst_ProjectsScreen.moc"
