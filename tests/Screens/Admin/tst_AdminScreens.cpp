/*
 * Tests the administrator's feature-flag and site-configuration screens against a local service
 * double. Each test function gets a fresh double, keychain session, model, avatar session and
 * environment from init, and cleanup releases them. Tests set the account status themselves,
 * because the double refuses the profile fetch. showBoth then builds both screens over the shared
 * environment. Tests act on the pages and check what the double recorded, counted per GraphQL
 * operation name, and the state the pages show afterwards.
 */
#include "App/Model/SceneStorage.h"
#include "UI/ScreenHeader.h"
#include "Screens/Admin/AdminGate.h"
#include "Screens/Admin/FeatureFlagEditSheet.h"
#include "Screens/Admin/FeatureFlagsScreen.h"
#include "Screens/Admin/FeatureFlagsTable.h"
#include "Screens/Admin/SiteConfigurationScreen.h"

#include "App/Model/MacAppModel.h"
#include "App/Model/MacEnvironment.h"
#include "Services/AvatarImageSession.h"
#include "Services/KeychainService.h"
#include "Services/MemoryKeychainBackend.h"
#include "Stores/Admin/FeatureFlagsStore.h"
#include "Stores/Admin/SiteConfigurationStore.h"
#include "Stores/MacStoreRegistry.h"
#include "UI/LoadStateView.h"
#include "UI/StyledCellDelegate.h"
#include "UI/TableSupport.h"

#include "AppTestDoubles.h"
#include "AuthEndpoints.h"
#include "RecordingLinkLauncher.h"
#include "ServiceDouble.h"
#include "TaskRunner.h"
#include "TestDefaults.h"
#include "ScreenshotAppearance.h"

#include <QAbstractItemModelTester>
#include <QAbstractButton>
#include <QApplication>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

namespace AdminScreensTests {

namespace {

// Scans every application widget for a shown message box with this object name and returns null
// while none is visible, so QTRY_VERIFY can poll it until the alert appears.
QMessageBox *visibleMessageBox(const QString &objectName)
{
    for (QWidget *widget : QApplication::allWidgets()) {
        auto *box = qobject_cast<QMessageBox *>(widget);
        if (box && box->isVisible() && box->objectName() == objectName)
            return box;
    }
    return nullptr;
}

// Account states the gate test drives: Unknown never calls setAccount, and RoleLost sets
// administrator, lets both pages load, then withdraws the role.
enum class Status { Unknown, NotAdmin, Admin, RoleLost };

// Only the admin flag is set; every other field keeps MacAccountStatus's default.
std::optional<MacAccountStatus> account(bool isAdmin)
{
    MacAccountStatus status;
    status.isAdmin = isAdmin;
    return status;
}

} // namespace

} // namespace AdminScreensTests

// Q_DECLARE_METATYPE must stand at global scope, so the namespace is closed around it; it lets
// QFETCH carry Status as test data.
Q_DECLARE_METATYPE(AdminScreensTests::Status)

namespace AdminScreensTests {

class tst_AdminScreens : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this before each test function and each data row, so request counts on the
    // double and store generations start at zero every time.
    void init()
    {
        service = std::make_unique<ServiceDouble>();
        AuthEndpoints::registerOn(*service);
        QVERIFY(service->listen());
        // The test says who the user is: the application's own account status never arrives.
        ServiceDouble::Failure unavailable;
        unavailable.status = 503;
        service->setFailure(QStringLiteral("FetchUserProfile"), unavailable);
        // Set before the model is built, so the model built below is given the double's address.
        qputenv("ORVELLA_API_BASE_URL", service->baseUrl().toEncoded());
        // Saves the demo tokens and user id into the memory keychain that the platform below is
        // handed.
        KeychainService(keychain).saveSession(QLatin1String(AuthEndpoints::demoToken),
                                              QLatin1String(AuthEndpoints::demoRefreshToken), AuthEndpoints::demoUserId);
        routers = std::make_unique<TestRouters>();
        // The platform holds the keychain, link launcher, dock badge and defaults by their
        // members, which are declared before the model and so outlive it.
        AppPlatform platform{keychain, links, dock, defaults.defaults()};
        model = std::make_unique<MacAppModel>(platform, routers->forModel());
        avatars = std::make_unique<AvatarImageSession>(cache.path());
        environment = std::make_unique<MacEnvironment>(*model, defaults.defaults(), *avatars);
    }
    // Screens go first, then the environment and avatar session they refer to, the model, and the
    // service double last.
    void cleanup()
    {
        flags.reset();
        site.reset();
        environment.reset();
        avatars.reset();
        model.reset();
        service.reset();
    }

    // "shown" is either "content", meaning the page's load-state view, or the object name of a
    // child looked up under the gate.
    void gate_data()
    {
        QTest::addColumn<Status>("status");
        QTest::addColumn<QString>("shown");
        QTest::newRow("status unknown") << Status::Unknown << "adminSkeleton";
        QTest::newRow("not an administrator") << Status::NotAdmin << "adminOnly";
        QTest::newRow("administrator") << Status::Admin << "content";
        QTest::newRow("role lost") << Status::RoleLost << "adminOnly";
    }

    void gate()
    {
        QFETCH(Status, status);
        QFETCH(QString, shown);
        // NotAdmin sets false, Admin and RoleLost set true, and Unknown leaves the account unset
        // before the screens are built.
        if (status == Status::NotAdmin)
            model->setAccount(account(false));
        if (status == Status::Admin || status == Status::RoleLost)
            model->setAccount(account(true));
        showBoth();
        // Only an administrator's pages load; both must reach Loaded before RoleLost withdraws the
        // role.
        if (status == Status::Admin || status == Status::RoleLost) {
            QTRY_COMPARE(flags->page()->loadState()->stateKind(), PageStateKind::Loaded);
            QTRY_COMPARE(site->page()->loadState()->stateKind(), PageStateKind::Loaded);
        } else {
            // Nothing of the admin's is asked for before the status says administrator: no
            // load was ever started on either store.
            TestSupport::drainPostedEvents();
            // A coordinator generation of 0 means no load was begun on that store.
            QCOMPARE(flagsStore()->currentList().coordinator().generation(), 0);
            QCOMPARE(siteStore()->resource().coordinator().generation(), 0);
            QCOMPARE(adminRequests(), 0);
        }
        // Withdrawing the role after the data loaded must still switch both gates to adminOnly.
        if (status == Status::RoleLost)
            model->setAccount(account(false));
        // Maps the row's expectation to a widget: the page's load-state view for "content",
        // otherwise the gate's named child.
        const auto expected = [&shown](AdminGate *gate, QWidget *content) {
            return shown == QLatin1String("content") ? content : gate->findChild<QWidget *>(shown);
        };
        QCOMPARE(flags->page()->gate()->currentView(), expected(flags->page()->gate(), flags->page()->loadState()));
        QCOMPARE(site->page()->gate()->currentView(), expected(site->page()->gate(), site->page()->loadState()));
        // The page's controls are enabled only when its content is shown; Save stays disabled in
        // every row, since nothing has been edited.
        const bool controls = shown == QLatin1String("content");
        QCOMPARE(flags->page()->newFlagButton()->isEnabled(), controls);
        QCOMPARE(flags->page()->showArchivedToggle()->isEnabled(), controls);
        QCOMPARE(flags->page()->refreshButton()->isEnabled(), controls);
        // Both pages head with the kit's header: their title and Refresh in its toolbar.
        for (QWidget *page : {static_cast<QWidget *>(flags->page()), static_cast<QWidget *>(site->page())}) {
            auto *header = page->findChild<ScreenHeader *>();
            QVERIFY(header);
            QCOMPARE(header->title(), page->windowTitle());
        }
        QVERIFY(flags->page()->findChild<ScreenHeader *>()->toolbar()->isAncestorOf(flags->page()->refreshButton()));
        QVERIFY(site->page()->findChild<ScreenHeader *>()->toolbar()->isAncestorOf(site->page()->refreshButton()));
        QVERIFY(!site->page()->saveButton()->isEnabled());
        QCOMPARE(site->page()->enabledSwitch()->isEnabled(), controls);
        // A refused page takes no edit: a non-administrator's New Flag opens nothing.
        flags->page()->edit(FeatureFlagDraft{});
        QCOMPARE(flags->page()->editSheet() != nullptr, controls);
        if (flags->page()->editSheet())
            flags->page()->editSheet()->reject();
        // The screenshot name comes from the data tag with spaces made hyphens, e.g. "status
        // unknown" gives "admin-flags-status-unknown".
        QVERIFY(Screenshots::save(flags.get(), QStringLiteral("admin-flags-") + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-')));
        QVERIFY(Screenshots::save(site.get(), QStringLiteral("admin-site-") + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-')));
    }

    void flagsTableAndArchivedSwitch()
    {
        model->setAccount(account(true));
        showBoth();
        FeatureFlagsTable *table = flags->page()->table();
        // The double serves four unarchived flags; with archived ones included it serves five.
        QTRY_COMPARE(table->flagsModel()->rowCount(), 4);
        QAbstractItemModelTester tester(table->flagsModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester sortTester(table->sortModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The first fetch asks without archived flags.
        QCOMPARE(lastFlagsVariables(), (QJsonObject{{"includeArchived", false}}));
        QCOMPARE(table->statusBar()->summaryLabel()->text(), QStringLiteral("4 flags"));
        QVERIFY(flags->page()->subtitle()->text().startsWith(QStringLiteral("4 flags · ")));
        // Sorted by key, ascending.
        QCOMPARE(table->sortModel()->index(0, FeatureFlagsTableModel::Key).data().toString(),
                 QStringLiteral("ai-session-summaries"));
        QCOMPARE(table->sortModel()->index(3, FeatureFlagsTableModel::Key).data().toString(),
                 QStringLiteral("team-rankings-v2"));
        const FeatureFlagsTableModel *rows = table->flagsModel();
        // Finds a flag's row in the source model by IdRole, or -1 if absent; source order need not
        // match the sorted view.
        const auto row = [rows](qint64 id) {
            for (int index = 0; index < rows->rowCount(); ++index) {
                if (rows->index(index, 0).data(FeatureFlagsTableModel::IdRole).toLongLong() == id)
                    return index;
            }
            return -1;
        };
        // A scoped flag's Scope column joins its user ids with ", ".
        QCOMPARE(rows->index(row(2), FeatureFlagsTableModel::Scope).data().toString(), QStringLiteral("1842, 2207, 3310"));
        // A global flag shows an "All users" badge in Scope instead of ids.
        const QVariantList global = rows->index(row(1), FeatureFlagsTableModel::Scope).data(StyledCell::BadgesRole).toList();
        QCOMPARE(global.first().value<StyledCell::Badge>().title, QStringLiteral("All users"));
        QCOMPARE(rows->index(row(1), FeatureFlagsTableModel::Global).data().toString(), QStringLiteral("Yes"));
        QVERIFY(Screenshots::save(flags.get(), QStringLiteral("admin-flags-loaded")));

        flags->page()->showArchivedToggle()->click();
        QTRY_COMPARE(table->flagsModel()->rowCount(), 5);
        QCOMPARE(lastFlagsVariables(), (QJsonObject{{"includeArchived", true}}));
        // Flag 5 only arrives with archived flags, and its Enabled switch is not ItemIsEnabled, so
        // it cannot be toggled.
        const QModelIndex archivedSwitch = rows->index(row(5), FeatureFlagsTableModel::Enabled);
        QVERIFY(!(rows->flags(archivedSwitch) & Qt::ItemIsEnabled));

        // Back to the list without archived flags: shown at once, not loaded again.
        const auto requests = service->requests(QStringLiteral("AdminFetchFeatureFlags")).size();
        // Compared at once, without QTRY: the unarchived list comes from what the store already
        // holds.
        flags->page()->showArchivedToggle()->click();
        QCOMPARE(table->flagsModel()->rowCount(), 4);
        // Switched on again, so the reopened page must restore a checked toggle and the five-row
        // list.
        flags->page()->showArchivedToggle()->click();
        // Reopening the page keeps the store's list and its Show Archived setting.
        flags = std::make_unique<FeatureFlagsScreen>(*environment, SceneStorage(defaults.defaults(), QStringLiteral("main")));
        flags->show();
        QVERIFY(flags->page()->showArchivedToggle()->isChecked());
        QCOMPARE(flags->page()->table()->flagsModel()->rowCount(), 5);
        // After posted events drain, the fetch count must equal the count taken before the
        // toggling.
        TestSupport::drainPostedEvents();
        QCOMPARE(service->requests(QStringLiteral("AdminFetchFeatureFlags")).size(), requests);
    }

    void switchSendsOnlyEnabledAndARefusalAlerts()
    {
        model->setAccount(account(true));
        showBoth();
        FeatureFlagsTable *table = flags->page()->table();
        QTRY_COMPARE(table->flagsModel()->rowCount(), 4);
        ServiceDouble::Failure refused;
        refused.graphQLErrors = QJsonArray{QJsonObject{{"message", "Flag is locked"}}};
        // The refusal applies to a single update request only, as the last argument says.
        service->setFailure(QStringLiteral("AdminUpdateFeatureFlag"), refused, 1);
        // The row is found by the key in column 0 rather than assumed from the sort order.
        int codex = -1;
        for (int index = 0; index < table->flagsModel()->rowCount(); ++index) {
            if (table->flagsModel()->index(index, 0).data().toString() == QStringLiteral("codex-quota-card"))
                codex = index;
        }
        const QModelIndex enabled = table->flagsModel()->index(codex, FeatureFlagsTableModel::Enabled);
        // setData reports false: the row is not changed in place, and the check goes out as a
        // mutation carrying only enabled.
        QVERIFY(!table->flagsModel()->setData(enabled, Qt::Checked, Qt::CheckStateRole));
        QTRY_COMPARE(service->requests(QStringLiteral("AdminUpdateFeatureFlag")).size(), 1);
        QCOMPARE(service->requests(QStringLiteral("AdminUpdateFeatureFlag")).first().json().value("variables").toObject(),
                 (QJsonObject{{"id", 3}, {"input", QJsonObject{{"enabled", true}}}}));
        QMessageBox *alert = nullptr;
        // The refusal surfaces as an alert named errorAlert, and the switch returns to unchecked.
        QTRY_VERIFY((alert = visibleMessageBox(QStringLiteral("errorAlert"))));
        QCOMPARE(alert->text(), QStringLiteral("Couldn't Update Feature Flag"));
        // The refused row is back as it was.
        QCOMPARE(table->flagsModel()->index(codex, FeatureFlagsTableModel::Enabled).data(Qt::CheckStateRole).toInt(),
                 int(Qt::Unchecked));
        alert->close();
    }

    void editSheetNamesTheBadScopePiece()
    {
        model->setAccount(account(true));
        showBoth();
        flags->page()->edit(FeatureFlagDraft{});
        FeatureFlagEditSheet *sheet = flags->page()->editSheet();
        QVERIFY(sheet);
        QCOMPARE(sheet->windowTitle(), QStringLiteral("New Feature Flag"));
        sheet->keyField()->setText(QStringLiteral("beta"));
        // In "1, x" the piece "1" is a valid id and "x" is not, so the footer names "x" and
        // Confirm stays disabled.
        sheet->scopeField()->setText(QStringLiteral("1, x"));
        QCOMPARE(sheet->scopeFooter()->text(), QStringLiteral("Invalid user id: \"x\""));
        QVERIFY(!sheet->confirmButton()->isEnabled());
        // Making the flag global makes the bad scope irrelevant, so Confirm becomes enabled.
        sheet->globalSwitch()->click();
        QCOMPARE(sheet->scopeFooter()->text(), QStringLiteral("The scope is ignored while the flag is global."));
        QVERIFY(sheet->confirmButton()->isEnabled());
        QVERIFY(Screenshots::save(sheet, QStringLiteral("admin-flag-edit-sheet")));
        sheet->confirmButton()->click();
        QTRY_COMPARE(service->requests(QStringLiteral("AdminCreateFeatureFlag")).size(), 1);
        QCOMPARE(service->requests(QStringLiteral("AdminCreateFeatureFlag")).first().json().value("variables").toObject()
                     .value("input").toObject().value("key").toString(),
                 QStringLiteral("beta"));
        // The sheet closes once the create succeeds.
        QTRY_VERIFY(!flags->page()->editSheet());
    }

    // Each row saves once; "refused" makes the double answer the first update with a GraphQL
    // error.
    void siteConfigurationStatusesAndSave_data()
    {
        QTest::addColumn<bool>("fails");
        QTest::newRow("saved") << false;
        QTest::newRow("refused") << true;
    }

    void siteConfigurationStatusesAndSave()
    {
        QFETCH(bool, fails);
        model->setAccount(account(true));
        showBoth();
        SiteConfigurationPage *page = site->page();
        // The loaded value becomes both draft and baseline, hence "All changes saved." and a
        // disabled Revert.
        QTRY_COMPARE(page->modelField()->text(), QStringLiteral("orvella-large-2026-10"));
        QCOMPARE(page->statusLine()->text(), QStringLiteral("All changes saved."));
        QVERIFY(!page->revertButton()->isEnabled());
        // Typing appends at the cursor, giving the "…10b" value the request must carry.
        QTest::keyClicks(page->modelField(), QStringLiteral("b"));
        QCOMPARE(page->statusLine()->text(), QStringLiteral("● Unsaved changes"));
        QVERIFY(page->subtitle()->text().startsWith(QStringLiteral("Unsaved Changes")));
        QVERIFY(page->saveButton()->isEnabled());
        if (fails) {
            ServiceDouble::Failure refused;
            refused.graphQLErrors = QJsonArray{QJsonObject{{"message", "Unknown model"}}};
            service->setFailure(QStringLiteral("UpdateSiteConfiguration"), refused, 1);
        }
        page->saveButton()->click();
        page->save(); // a second save while one runs sends nothing
        QTRY_COMPARE(service->requests(QStringLiteral("UpdateSiteConfiguration")).size(), 1);
        QCOMPARE(service->requests(QStringLiteral("UpdateSiteConfiguration")).first().json().value("variables").toObject(),
                 (QJsonObject{{"input", QJsonObject{{"aiModel", "orvella-large-2026-10b"}, {"aiEnabled", true}}}}));
        if (fails) {
            QMessageBox *alert = nullptr;
            QTRY_VERIFY((alert = visibleMessageBox(QStringLiteral("errorAlert"))));
            QCOMPARE(alert->text(), QStringLiteral("Couldn't Save Site Configuration"));
            // A refused save leaves the draft unsaved rather than reverting it.
            QCOMPARE(page->statusLine()->text(), QStringLiteral("● Unsaved changes"));
            alert->close();
        } else {
            QTRY_COMPARE(page->statusLine()->text(), QStringLiteral("All changes saved."));
        }
        QVERIFY(Screenshots::save(site.get(), QStringLiteral("admin-site-") + QString::fromLatin1(QTest::currentDataTag())));
        // Exactly one request after either outcome: the failure was not retried.
        QCOMPARE(service->requests(QStringLiteral("UpdateSiteConfiguration")).size(), 1);
    }

    void siteRetryAdoptsWhatItLoads()
    {
        ServiceDouble::Failure down;
        down.status = 500;
        // Without a count, the failure applies to every fetch until clearFailures.
        service->setFailure(QStringLiteral("FetchSiteConfiguration"), down);
        model->setAccount(account(true));
        showBoth();
        SiteConfigurationPage *page = site->page();
        QTRY_COMPARE(page->loadState()->stateKind(), PageStateKind::Error);
        QVERIFY(Screenshots::save(site.get(), QStringLiteral("admin-site-load-failed")));
        QPushButton *retry = nullptr;
        // The Retry button is found among the load-state view's buttons by its text and
        // visibility.
        for (QPushButton *button : page->loadState()->findChildren<QPushButton *>()) {
            if (button->text() == QStringLiteral("Retry") && button->isVisible())
                retry = button;
        }
        QVERIFY(retry);
        service->clearFailures();
        retry->click();
        // The retry went through the store: the loaded value became the draft and the baseline.
        QTRY_COMPARE(page->modelField()->text(), QStringLiteral("orvella-large-2026-10"));
        QCOMPARE(page->statusLine()->text(), QStringLiteral("All changes saved."));
    }

private:
    // The flags screen keeps its scene state under "main"; reopening with the same key is what
    // restores Show Archived. Waiting for the site window ensures both are on screen before tests
    // act.
    void showBoth()
    {
        flags = std::make_unique<FeatureFlagsScreen>(*environment, SceneStorage(defaults.defaults(), QStringLiteral("main")));
        flags->resize(1000, 600);
        flags->show();
        site = std::make_unique<SiteConfigurationScreen>(*environment);
        site->resize(900, 500);
        site->show();
        QVERIFY(QTest::qWaitForWindowExposed(site.get()));
    }

    // Looks the store up under its registry key with a factory that builds nothing, so the test
    // reads the store the screens share.
    std::shared_ptr<FeatureFlagsStore> flagsStore()
    {
        return model->registry().store<FeatureFlagsStore>(QString::fromLatin1(FeatureFlagsStore::registryKey),
                                                          []() -> FeatureFlagsStore * { return nullptr; });
    }
    std::shared_ptr<SiteConfigurationStore> siteStore()
    {
        return model->registry().store<SiteConfigurationStore>(QString::fromLatin1(SiteConfigurationStore::registryKey),
                                                               []() -> SiteConfigurationStore * { return nullptr; });
    }

    // Sums the recorded requests of every admin operation; the gate test needs zero before an
    // administrator is known.
    int adminRequests() const
    {
        int count = 0;
        for (const char *operation : {"AdminFetchFeatureFlags", "FetchSiteConfiguration", "AdminUpdateFeatureFlag",
                                         "AdminCreateFeatureFlag", "AdminSetFeatureFlagArchived", "UpdateSiteConfiguration"})
            count += int(service->requests(operation).size());
        return count;
    }

    // Takes the variables of the latest flags fetch, so at least one fetch must have been
    // recorded.
    QJsonObject lastFlagsVariables() const
    {
        return service->requests(QStringLiteral("AdminFetchFeatureFlags")).last().json().value("variables").toObject();
    }

    // Declared first so it is destroyed last; cleanup also resets it after the model.
    std::unique_ptr<ServiceDouble> service;
    // Directory for the avatar session's cache, created per test object.
    QTemporaryDir cache;
    TestDefaults defaults;
    MemoryKeychainBackend keychain;
    RecordingLinkLauncher links;
    RecordingDockBadge dock;
    std::unique_ptr<TestRouters> routers;
    std::unique_ptr<MacAppModel> model;
    std::unique_ptr<AvatarImageSession> avatars;
    std::unique_ptr<MacEnvironment> environment;
    // Both screens refer to environment, so they are reset before it in cleanup and declared after
    // it.
    std::unique_ptr<FeatureFlagsScreen> flags;
    std::unique_ptr<SiteConfigurationScreen> site;
};

} // namespace AdminScreensTests

using AdminScreensTests::tst_AdminScreens;

QTEST_MAIN(tst_AdminScreens)
#include "tst_AdminScreens.moc"
