/*
 * Tests the security log screen end to end: init() starts a service double that answers the
 * sign-in endpoints and the audit-log operation, puts the double's demo session in an in-memory
 * keychain, and builds the app model and environment on top of them. show() builds a
 * SecurityLogScreen over that environment. Each test then drives the table, status bar, category
 * picker, inspector and toolbar, and reads back the requests the double recorded to check the
 * variables the store sent. show() depends on the objects init() makes, and cleanup() destroys the
 * screen before the environment, model and service it was built on.
 */
#include "App/Model/SceneStorage.h"
#include "Screens/SecurityLog/SecurityLogContent.h"
#include "Screens/SecurityLog/SecurityLogInspector.h"
#include "Screens/SecurityLog/SecurityLogScreen.h"
#include "Screens/SecurityLog/SecurityLogTableModel.h"

#include "App/Model/MacAppModel.h"
#include "App/Model/MacEnvironment.h"
#include "Services/AvatarImageSession.h"
#include "Services/KeychainService.h"
#include "Services/MemoryKeychainBackend.h"
#include "Stores/SecurityLog/SecurityLogStore.h"
#include "UI/ClampedLabel.h"
#include "UI/ContentUnavailableView.h"
#include "UI/FocusedValues.h"
#include "UI/InspectorSplitView.h"
#include "UI/InspectorToggle.h"
#include "UI/LoadStateView.h"
#include "UI/ScreenHeader.h"
#include "UI/SegmentedPicker.h"
#include "UI/TableSupport.h"

#include "AppTestDoubles.h"
#include "AuthEndpoints.h"
#include "RecordingLinkLauncher.h"
#include "ServiceDouble.h"
#include "TestDefaults.h"
#include "ScreenshotAppearance.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QHeaderView>
#include <QFontDatabase>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

namespace SecurityLogScreenTests {

namespace {

// Used both to script replies and failures on the double and to read back the requests it recorded
// for this operation.
const QString operation = QStringLiteral("FetchUserAuditLogs");

// Builds a reply shaped as data.fetchUser.auditLogs. totalCount comes from total rather than from
// the number of edges, so a test sets how many events exist in all.
QJsonObject auditAnswer(const QJsonArray &edges, qint64 total)
{
    const QJsonObject logs{{"__typename", "AuditLogConnection"}, {"edges", edges}, {"totalCount", total}};
    return QJsonObject{{"data", QJsonObject{{"fetchUser", QJsonObject{{"__typename", "User"}, {"auditLogs", logs}}}}}};
}

} // namespace

class tst_SecurityLogScreen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // Each test gets a new double, so scripted replies and recorded requests do not carry over
        // between tests.
        service = std::make_unique<ServiceDouble>();
        AuthEndpoints::registerOn(*service);
        QVERIFY(service->listen());
        // Set before the model is built below.
        qputenv("ORVELLA_API_BASE_URL", service->baseUrl().toEncoded());
        // Stores the double's demo token, refresh token and user id in the in-memory keychain
        // before the model that uses it is made.
        KeychainService(keychain).saveSession(QLatin1String(AuthEndpoints::demoToken),
                                              QLatin1String(AuthEndpoints::demoRefreshToken), AuthEndpoints::demoUserId);
        routers = std::make_unique<TestRouters>();
        // The keychain, link launcher, dock badge and defaults are members, so they outlive every
        // object built from this platform.
        AppPlatform platform{keychain, links, dock, defaults.defaults()};
        model = std::make_unique<MacAppModel>(platform, routers->forModel());
        avatars = std::make_unique<AvatarImageSession>(cache.path());
        environment = std::make_unique<MacEnvironment>(*model, defaults.defaults(), *avatars);
    }
    void cleanup()
    {
        // Torn down in reverse order of dependency: the screen is built on the environment, and
        // the environment is built on the model and avatars.
        screen.reset();
        environment.reset();
        avatars.reset();
        model.reset();
        service.reset();
    }

    // With the default reply, the first page holds 20 of 57 events. Load More grows the table to
    // 40 rows.
    void firstPageStatusAndLoadMore()
    {
        show();
        QTRY_COMPARE(content()->model()->rowCount(), 20);
        QCOMPARE(content()->statusBar()->summaryLabel()->text(), QStringLiteral("57 events"));
        QVERIFY(content()->statusBar()->findChild<QLabel *>() != nullptr);
        QVERIFY(statusTexts().contains(QStringLiteral("20 loaded")));
        QPushButton *loadMore = content()->statusBar()->loadMoreButton();
        QVERIFY(loadMore->isVisibleTo(content()));
        QCOMPARE(loadMore->text(), QStringLiteral("Load More"));
        QVERIFY(Screenshots::save(screen.get(), QStringLiteral("security-log-first-page")));
        loadMore->click();
        QTRY_COMPARE(content()->model()->rowCount(), 40);
        // The last recorded request is the Load More one. Its pagination.lastId must be the id of
        // row 19, the last row of the first page.
        const QJsonObject second = service->requests(operation).last().json().value("variables").toObject();
        QCOMPARE(second.value("pagination").toObject().value("lastId").toInteger(),
                 content()->model()->entryAt(19).id);
    }

    // Covers one event, for the singular "1 event", and no events, for the empty state.
    void singularAndEmpty_data()
    {
        QTest::addColumn<int>("events");
        QTest::newRow("one") << 1;
        QTest::newRow("none") << 0;
    }
    void singularAndEmpty()
    {
        QFETCH(int, events);
        QJsonArray edges;
        // The single edge has an empty ipAddress.
        if (events == 1) {
            edges.append(QJsonObject{{"__typename", "AuditLog"}, {"id", 5}, {"action", "login_success"},
                                     {"actionType", "auth"}, {"ipAddress", ""}, {"status", "success"},
                                     {"createdAt", "2026-12-14T09:27:00Z"}});
        }
        // totalCount equals the number of edges, so with one event nothing remains to load and
        // Load More stays hidden.
        service->setOperationResponse(operation, auditAnswer(edges, events));
        show();
        if (events == 1) {
            QTRY_COMPARE(content()->model()->rowCount(), 1);
            QCOMPARE(content()->statusBar()->summaryLabel()->text(), QStringLiteral("1 event"));
            QVERIFY(!content()->statusBar()->loadMoreButton()->isVisibleTo(content()));
        } else {
            // With zero edges, the load state becomes Empty and shows a ContentUnavailableView
            // with the title, symbol and description checked below.
            QTRY_COMPARE(content()->loadState()->stateKind(), PageStateKind::Empty);
            auto *empty = content()->loadState()->findChild<ContentUnavailableView *>();
            QVERIFY(empty);
            QCOMPARE(empty->title(), QStringLiteral("No Security Events"));
            QCOMPARE(empty->systemImage(), QStringLiteral("lock.shield"));
            QCOMPARE(empty->description(), std::optional<QString>(QStringLiteral("Sign-ins and account changes will appear here.")));
        }
        QVERIFY(Screenshots::save(screen.get(), QStringLiteral("security-log-") + QTest::currentDataTag()));
    }

    void loadingThenErrorWithRetry()
    {
        ServiceDouble::Failure failure;
        failure.status = 500;
        failure.body = "upstream timeout";
        failure.contentType = "text/plain";
        // The failure is scripted with a count of 1. The retry below then gets the default 20-row
        // page.
        service->setFailure(operation, failure, 1);
        show();
        // Checked without waiting, right after show(), before any reply has arrived.
        QCOMPARE(content()->loadState()->stateKind(), PageStateKind::Loading);
        QVERIFY(Screenshots::save(screen.get(), QStringLiteral("security-log-loading")));
        QTRY_COMPARE(content()->loadState()->stateKind(), PageStateKind::Error);
        QVERIFY(Screenshots::save(screen.get(), QStringLiteral("security-log-error")));
        QPushButton *retry = nullptr;
        // The load state may hold several buttons. Only a visible one titled Retry is taken.
        for (QPushButton *button : content()->loadState()->findChildren<QPushButton *>()) {
            if (button->text() == QLatin1String("Retry") && button->isVisibleTo(content()))
                retry = button;
        }
        QVERIFY(retry);
        retry->click();
        QTRY_COMPARE(content()->model()->rowCount(), 20);
    }

    // Selecting a row puts one id in the store's selection, and the inspector shows that entry.
    // Clicking segment index 2 must refetch with the "security" filter and leave the inspector
    // empty.
    void categoryChangeEmptiesTheSelection()
    {
        show();
        QTRY_COMPARE(content()->model()->rowCount(), 20);
        content()->table()->selectRow(2);
        SecurityLogStore *store = storeOf();
        QCOMPARE(store->selection().size(), 1);
        QTRY_VERIFY(content()->inspector()->shownEntryId().has_value());
        QVERIFY(Screenshots::save(screen.get(), QStringLiteral("security-log-inspector")));
        content()->categoryPicker()->segment(2)->click();
        // Checked with no wait, so the selection must be cleared by the click itself, before the
        // new page comes back.
        QVERIFY(store->selection().isEmpty());
        QTRY_VERIFY(content()->model()->rowCount() > 0);
        const QJsonObject variables = service->requests(operation).last().json().value("variables").toObject();
        QCOMPARE(variables.value("filter").toObject(), (QJsonObject{{"actionType", "security"}}));
        // Every entry the model holds after the refetch must carry the filtered actionType.
        for (const AuditLogEntry &entry : content()->model()->entries())
            QCOMPARE(entry.actionType, QStringLiteral("security"));
        QVERIFY(!content()->inspector()->shownEntryId());
    }

    // Narrow (the main window at its least), the table scrolls sideways before it cuts an IP
    // address's digits ("203.…13.1").
    void narrowTableKeepsAddressesWhole()
    {
        show();
        QTRY_COMPARE(content()->model()->rowCount(), 20);
        // At 660 px wide the columns no longer fit, so a horizontal scroll bar must appear.
        screen->resize(660, 600);
        QTRY_VERIFY(content()->table()->horizontalScrollBar()->isVisible());
        QTableView *table = content()->table();
        QFont fixed = table->font();
        fixed.setFamily(QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
        for (int row = 0; row < table->model()->rowCount(); ++row) {
            const QString address = content()->model()->entries().at(size_t(row)).ipAddress;
            // Each address must fit in the IP column when set in the system fixed-width font, plus
            // 12.
            const int needs = QFontMetrics(fixed).horizontalAdvance(address) + 12;
            QVERIFY2(table->horizontalHeader()->sectionSize(SecurityLogTableModel::IpAddress) >= needs, qPrintable(address));
        }
        QVERIFY(Screenshots::saveLightAndDark(screen.get(), QStringLiteral("security-log-narrow")));
    }

    // An event titled by its JSON detail (one long word) shows every character of its title in
    // the inspector's header, broken over lines inside the column; none is lost at its edge.
    void jsonTitledEventShowsItsWholeTitle()
    {
        show();
        QTRY_COMPARE(content()->model()->rowCount(), 20);
        const std::vector<AuditLogEntry> &entries = content()->model()->entries();
        // Finds the first entry whose title begins with '{'. The row index is the iterator's
        // distance, because the model's rows follow the order of entries().
        const auto json = std::find_if(entries.cbegin(), entries.cend(),
                                       [](const AuditLogEntry &entry) { return entry.title().startsWith(QLatin1Char('{')); });
        QVERIFY(json != entries.cend());
        content()->table()->selectRow(int(json - entries.cbegin()));
        QTRY_VERIFY(content()->inspector()->shownEntryId() == std::optional(json->id));
        auto *title = content()->inspector()->findChild<ClampedLabel *>(QStringLiteral("inspectorTitle"));
        QVERIFY(title);
        QTRY_VERIFY(title->isVisible());
        QCOMPARE(title->text(), json->title());
        const QStringList lines = title->shownLines();
        // Spaces are removed on both sides. Wrapping may only add or drop spaces, so every other
        // character of the title must appear in the shown lines.
        QCOMPARE(lines.join(QString()).remove(QLatin1Char(' ')), json->title().remove(QLatin1Char(' ')));
        // Every shown line must fit in the label's contents width.
        for (const QString &line : lines)
            QVERIFY2(title->fontMetrics().horizontalAdvance(line) <= title->contentsRect().width(), qPrintable(line));
        QVERIFY(Screenshots::saveLightAndDark(screen.get(), QStringLiteral("security-log-json-title")));
    }

    void refreshAsksForTheFirstPageAgainAndKeepsTheSelection()
    {
        show();
        QTRY_COMPARE(content()->model()->rowCount(), 20);
        content()->statusBar()->loadMoreButton()->click();
        QTRY_COMPARE(content()->model()->rowCount(), 40);
        content()->table()->selectRow(1);
        const qint64 selected = content()->model()->entryAt(1).id;
        // Requests counted before the refresh, so at(before) is the first request the refresh
        // sends.
        const qsizetype before = service->requests(operation).size();
        auto *refresh = content()->findChild<QAction *>(QStringLiteral("refreshAction"));
        QVERIFY(refresh);
        // The refresh is triggered through the header toolbar's button for the action, not by
        // calling the action directly.
        qobject_cast<QToolButton *>(content()->header()->toolbar()->widgetForAction(refresh))->click();
        QTRY_VERIFY(service->requests(operation).size() > before);
        const QJsonObject variables = service->requests(operation).at(before).json().value("variables").toObject();
        // After a Load More, the refresh request carries this fixed lastId, not the id of any
        // loaded row.
        QCOMPARE(variables.value("pagination").toObject().value("lastId").toInteger(), 536870912);
        QTRY_VERIFY(!storeOf()->resource().isRefreshing());
        // Once refreshing ends, the selection still holds the id that was picked before the
        // refresh.
        QCOMPARE(storeOf()->selection(), QSet<qint64>({selected}));
    }

    // The View menu's command flips the inspector the header's toggle shows, and the choice is
    // kept in the window's storage under the screen's key.
    void viewMenuShowsAndHidesTheInspector()
    {
        show();
        QTRY_COMPARE(content()->model()->rowCount(), 20);
        // The inspector column starts visible, the split view holds the content's inspector, and
        // its toggle sits in the header toolbar.
        InspectorSplitView *split = content()->splitView();
        QVERIFY(split->column()->isVisible());
        QCOMPARE(split->inspector(), static_cast<QWidget *>(content()->inspector()));
        QVERIFY(content()->header()->toolbar()->actions().contains(split->toggle()));
        // Reads the same defaults under the same "main" scene the screen was given, so it sees the
        // flag the screen writes.
        const SceneStorage scene(defaults.defaults(), QStringLiteral("main"));
        // First pass hides the presented inspector, and the second shows it again. Each time, the
        // command's isPresented must be the opposite of the state it is about to set.
        for (const bool presented : {false, true}) {
            const auto command = FocusedValues::of(screen.get())->inspectorAction();
            QVERIFY(command);
            QCOMPARE(command->isPresented, !presented);
            command->toggle();
            QCOMPARE(split->isInspectorPresented(), presented);
            QCOMPARE(split->column()->isVisible(), presented);
            QCOMPARE(split->toggle()->isChecked(), presented);
            // The default of true is what the flag reads as before anything is stored.
            QCOMPARE(scene.layoutFlag(QStringLiteral("securityLog.inspector"), true), presented);
        }
    }

    // A hidden inspector stays hidden when the screen is made again in that window, until the
    // primary action on a row shows it.
    void hiddenInspectorIsKeptUntilThePrimaryAction()
    {
        show();
        // Hides the inspector through the split view's toggle.
        content()->splitView()->toggle()->trigger();
        QVERIFY(!content()->splitView()->isInspectorPresented());
        // A second show() replaces the screen with a new one over the same defaults and scene
        // name, so the stored hidden flag is read back.
        show();
        QTRY_COMPARE(content()->model()->rowCount(), 20);
        QVERIFY(!content()->splitView()->column()->isVisible());
        QVERIFY(!FocusedValues::of(screen.get())->inspectorAction()->isPresented);
        content()->table()->selectRow(4);
        content()->table()->setFocus();
        // Return on the selected, focused row is the primary action. It must show the column and
        // put row 4's entry in the inspector.
        QTest::keyClick(content()->table(), Qt::Key_Return);
        QVERIFY(content()->splitView()->column()->isVisible());
        QCOMPARE(content()->inspector()->shownEntryId(), std::optional(content()->model()->entryAt(4).id));
    }

    void copyPutsOneRowsEightFields()
    {
        show();
        QTRY_COMPARE(content()->model()->rowCount(), 20);
        content()->table()->selectRow(3);
        content()->table()->setFocus();
        // With row 3 selected, Copy must give one line with no newline and eight tab-separated
        // fields, equal to auditLogCopyLine for that entry.
        QTest::keySequence(content()->table(), QKeySequence::Copy);
        const QString copied = QApplication::clipboard()->text();
        QCOMPARE(copied.count(QLatin1Char('\n')), 0);
        QCOMPARE(copied.split(QLatin1Char('\t')).size(), 8);
        QCOMPARE(copied, auditLogCopyLine(content()->model()->entryAt(3)));
    }

private:
    void show()
    {
        // Assigning destroys any screen from an earlier show() in the same test.
        screen = std::make_unique<SecurityLogScreen>(*environment, SceneStorage(defaults.defaults(), QStringLiteral("main")));
        screen->resize(1200, 700);
        screen->show();
        QVERIFY(QTest::qWaitForWindowExposed(screen.get()));
        // The tester is parented to the model, so it is deleted with it, and each new screen's
        // model gets its own tester. Consistency failures are reported as test failures.
        new QAbstractItemModelTester(content()->model(), QAbstractItemModelTester::FailureReportingMode::QtTest,
                                     content()->model());
    }
    SecurityLogContent *content() const { return screen->content(); }
    SecurityLogStore *storeOf() const
    {
        // The factory passed makes nothing. The tests call this only after show().
        return model->registry().store<SecurityLogStore>(QString::fromLatin1(SecurityLogStore::registryKey),
                                                         []() -> SecurityLogStore * { return nullptr; }).get();
    }
    QStringList statusTexts() const
    {
        QStringList texts;
        // findChildren searches all descendants, so labels nested in the status bar's layout are
        // included.
        for (QLabel *label : content()->statusBar()->findChildren<QLabel *>())
            texts.append(label->text());
        return texts;
    }

    std::unique_ptr<ServiceDouble> service;
    // Temporary directory that the avatar session uses as its path. It is removed when the test
    // object is destroyed.
    QTemporaryDir cache;
    TestDefaults defaults;
    MemoryKeychainBackend keychain;
    RecordingLinkLauncher links;
    RecordingDockBadge dock;
    std::unique_ptr<TestRouters> routers;
    std::unique_ptr<MacAppModel> model;
    std::unique_ptr<AvatarImageSession> avatars;
    std::unique_ptr<MacEnvironment> environment;
    std::unique_ptr<SecurityLogScreen> screen;
};

} // namespace SecurityLogScreenTests

using SecurityLogScreenTests::tst_SecurityLogScreen;

QTEST_MAIN(tst_SecurityLogScreen)
#include "tst_SecurityLogScreen.moc"
