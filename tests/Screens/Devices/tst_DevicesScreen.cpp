/*
 * Drives the Devices screen end to end against a service double that answers GraphQL operations by
 * name. init starts the double, then builds a network service pointed at it, test defaults and a
 * hosts store for one user. show() installs canned FetchUserHosts and DeleteHost replies, builds
 * and shows the screen from the store and a "main" scene storage, and waits until the first load
 * has ended. Tests then act through setters, keys and mouse clicks and check labels, the table
 * model, map pins, inspector content, the requests the double recorded and saved screenshots.
 * cleanup resets the screen first, then the store, the network service and the double.
 */
#include "Screens/Devices/CountryFilterCapsule.h"
#include "Screens/Devices/DeviceInspector.h"
#include "Screens/Devices/DeviceLocationMap.h"
#include "Screens/Devices/DevicesScreen.h"
#include "Screens/Devices/DevicesTableModel.h"
#include "Core/UserDefaults.h"
#include "UI/InspectorSplitView.h"
#include "Services/NetworkService.h"
#include "UI/DestructiveConfirmation.h"
#include "UI/ErrorAlert.h"
#include "UI/InspectorPlaceholder.h"
#include "UI/LoadStateView.h"
#include "UI/TableSupport.h"

#include "ServiceDouble.h"
#include "TaskRunner.h"
#include "TestDefaults.h"
#include "HeaderWidths.h"
#include "ScreenshotAppearance.h"

#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QJsonArray>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

namespace DevicesScreenTests {

namespace {

// Sent back as the user's id in every hosts reply and given to the store; failedLoadShowsTheError
// instead builds a store with no user.
constexpr qint64 userId = 1842;

// Builds one Host node as the service returns it. Active hosts were last used id hours ago;
// inactive ones 40 days plus id hours ago, so host 11 is 40 days and 11 hours back. A smaller id
// therefore always means more recent use within a group.
QJsonObject host(qint64 id, const QString &name, const QString &alias, const QString &country, bool active)
{
    const double day = 86400;
    // Read once so every time field of the node is measured from the same instant.
    const double now = double(QDateTime::currentSecsSinceEpoch());
    return QJsonObject{{"__typename", "Host"}, {"id", id}, {"hostname", name}, {"lastLoginIP", "84.143.20.17"},
                       {"lastUsedTime", active ? now - id * 3600 : now - 40 * day - id * 3600},
                       {"lastUsedCountry", country}, {"lastCliVersion", "0.24.3"},
                       {"tags", QJsonArray{"work"}}, {"alias", alias}, {"createdAt", now - 300 * day},
                       {"updatedAt", now - day}};
}

// Wraps the edges in the data.fetchUser.hosts envelope of a FetchUserHosts reply, with count equal
// to the number of edges.
QJsonObject hostsBody(const QJsonArray &edges)
{
    return QJsonObject{{"data", QJsonObject{{"fetchUser", QJsonObject{
        {"__typename", "User"}, {"id", userId}, {"login", "mchen"},
        {"hosts", QJsonObject{{"__typename", "HostList"}, {"count", edges.size()}, {"edges", edges}}}}}}}};
}

// Five machines, three of them active: two in Germany (one active), one in the US, one without
// a country and one with a code no map knows.
QJsonArray fiveHosts()
{
    // Ids 4, 7 and 9 are active and 11 and 12 inactive, so a default sort gives 4, 7, 9 and then
    // 11, 12.
    return {host(4, "maya-mbp.local", "MacBook Pro", "DE", true), host(7, "devbox-01", "", "us", true),
            host(9, "maya-studio.local", "Mac Studio", "", true), host(11, "old-thinkpad", "", "de", false),
            host(12, "rpi", "Pi", "zz", false)};
}

} // namespace

class tst_DevicesScreen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void countsAllDevicesAboveAndShownRowsBelow();
    void sectionsSortAndMap();
    void filterEmptiesSelectionAndEscapeClearsItFirst();
    void inspectorFollowsTheSelection();
    void tableFitsWithoutScrollingSideways_data();
    void tableFitsWithoutScrollingSideways();
    void deletionAsksThenSendsInOrder();
    void failedDeletionShowsTheAlertAndRefreshes();
    void noMachinesShowsTheSetUpState();
    void noKnownCountryShowsNoMap();
    void failedLoadShowsTheError();

private:
    void show(const QJsonArray &hosts);
    QTableView *view() const { return m_screen->tableView(); }

    // Each object is built from the one above it, and cleanup destroys the screen first and the
    // double last.
    std::unique_ptr<ServiceDouble> m_double;
    std::unique_ptr<NetworkService> m_network;
    std::unique_ptr<TestDefaults> m_defaults;
    std::unique_ptr<HostsStore> m_store;
    std::unique_ptr<DevicesScreen> m_screen;
};

void tst_DevicesScreen::init()
{
    m_double = std::make_unique<ServiceDouble>();
    // Port 0 leaves the port choice to the system; the network service reads the address back
    // through baseUrl().
    QVERIFY(m_double->listen(0));
    // The token callback always yields the same non-empty value.
    m_network = std::make_unique<NetworkService>([] { return std::optional<QString>(QStringLiteral("tok")); },
                                                 m_double->baseUrl());
    m_defaults = std::make_unique<TestDefaults>();
    // Rebuilt by failedLoadShowsTheError before show(), so that test loads through a store without
    // a user.
    m_store = std::make_unique<HostsStore>(*m_network, userId);
}

void tst_DevicesScreen::cleanup()
{
    m_screen.reset();
    m_store.reset();
    m_network.reset();
    m_double.reset();
}

void tst_DevicesScreen::show(const QJsonArray &hosts)
{
    // Both replies are in place before the screen exists, because building it starts the first
    // fetch; that fetch is the first of the two FetchUserHosts requests counted in the deletion
    // tests.
    m_double->setOperationResponse(QStringLiteral("FetchUserHosts"), hostsBody(hosts));
    m_double->setOperationResponse(QStringLiteral("DeleteHost"),
                                   QJsonObject{{"data", QJsonObject{{"deleteHost", true}}}});
    // The scene storage key "main" is the one filterEmptiesSelectionAndEscapeClearsItFirst reads
    // back to check the saved inspector flag.
    m_screen = std::make_unique<DevicesScreen>(*m_store, DevicesScreen::Context{&m_defaults->defaults(), nullptr,
                                                                         SceneStorage(m_defaults->defaults(), QStringLiteral("main"))});
    // A fixed size keeps screenshots comparable; tableFitsWithoutScrollingSideways resizes again
    // afterwards.
    m_screen->resize(1100, 720);
    m_screen->show();
    // Polls until loading ends, so callers see either the loaded list or the error state.
    QTRY_VERIFY(!m_store->devices().state().isLoading());
}

void tst_DevicesScreen::countsAllDevicesAboveAndShownRowsBelow()
{
    show(fiveHosts());
    // The subtitle ends in " · Updated" and a time that changes between runs, so only the part
    // before it is compared. Active hosts 4, 7 and 9 give "3 active".
    QCOMPARE(m_screen->frame().subtitleLabel()->text().section(QStringLiteral(" · Updated"), 0, 0),
             QStringLiteral("5 devices · 3 active"));
    QCOMPARE(m_screen->statusBar()->summaryLabel()->text(), QStringLiteral("5 devices · 3 active"));
    QVERIFY(Screenshots::saveLightAndDark(m_screen.get(), QStringLiteral("devices-loaded")));

    // "de" matches both "DE" and "de", so hosts 4 and 11 remain: 2 devices, one of them active.
    // The subtitle keeps the totals while the status bar counts shown rows.
    m_screen->setCountryFilter(QStringLiteral("de"));
    QVERIFY(m_screen->frame().subtitleLabel()->text().startsWith(QStringLiteral("5 devices · 3 active")));
    QCOMPARE(m_screen->statusBar()->summaryLabel()->text(), QStringLiteral("2 devices · 1 active"));
    QVERIFY(m_screen->capsule());
    QCOMPARE(m_screen->capsule()->findChild<QLabel *>(QStringLiteral("countryFilterLabel"))->text(),
             QStringLiteral("Showing devices last used in 🇩🇪 DE"));
    Screenshots::save(m_screen.get(), QStringLiteral("devices-filtered"));

    // Show All clears the filter and removes the capsule.
    m_screen->capsule()->findChild<QPushButton *>(QStringLiteral("countryFilterShowAll"))->click();
    QCOMPARE(m_screen->countryFilter(), std::nullopt);
    QVERIFY(!m_screen->capsule());
}

void tst_DevicesScreen::sectionsSortAndMap()
{
    show(fiveHosts());
    // The cast relies on the view's model being the table model itself, with no proxy between.
    auto *model = static_cast<DevicesTableModel *>(view()->model());
    // "Active", three rows by most recent use, "Inactive", two rows.
    QCOMPARE(model->rowCount(), 7);
    QVERIFY(model->isSection(0));
    // Host 4 was used 4 hours ago, 7 hours ago for host 7 and 9 for host 9, so row 3 is host 9;
    // row 5 is host 11, the newer of the inactive two.
    QCOMPARE(model->device(1)->id, 4);
    QCOMPARE(model->device(3)->id, 9);
    QVERIFY(model->isSection(4));
    QCOMPARE(model->device(5)->id, 11);

    // Sorting by name puts "devbox-01" before "Mac Studio" and "MacBook Pro", and in the inactive
    // section "old-thinkpad" before "Pi".
    m_screen->setSortOrder({DeviceSortKey{DevicesTableModel::Column::device, true}});
    QCOMPARE(model->device(1)->displayName(), QStringLiteral("devbox-01"));
    QCOMPARE(model->device(5)->displayName(), QStringLiteral("old-thinkpad")); // sections stay apart

    // DE (two machines, one "DE", one "de") and US: "zz" and the empty code pin nothing.
    DeviceLocationMap *map = m_screen->map();
    // The block shows because at least one host has a country the map knows.
    QVERIFY(m_screen->mapBlock()->isVisible());
    QVERIFY(map->isInteractive()); // the kit's world map, shared with the command page
    QStringList pins;
    for (size_t i = 0; i < map->annotations().size(); ++i)
        pins.append(map->pinLabel(i));
    QCOMPARE(pins, QStringList({"DE · 1", "DE · 1", "US · 1"}));

    // Clicking a pin filters to its country; clicking it again clears the filter.
    QSignalSpy requested(map, &DeviceLocationMap::selectedCountryRequested);
    // Pin 2 is the US pin; clicking it sets the filter to the host's own lowercase code "us".
    const QPoint pin = map->pinRect(2).center().toPoint();
    QTest::mouseClick(map, Qt::LeftButton, {}, pin);
    QCOMPARE(m_screen->countryFilter(), std::optional<QString>(QStringLiteral("us")));
    QVERIFY(map->isSelected(2));
    QTest::mouseClick(map, Qt::LeftButton, {}, pin);
    QCOMPARE(m_screen->countryFilter(), std::nullopt);
    // One request per click, so the spy counts two.
    QCOMPARE(requested.count(), 2);
}

void tst_DevicesScreen::filterEmptiesSelectionAndEscapeClearsItFirst()
{
    show(fiveHosts());
    // Both hosts stay visible under the DE filter, yet changing the filter still empties the
    // selection.
    m_screen->setSelection({4, 11});
    QCOMPARE(m_screen->selection().size(), 2);
    m_screen->setCountryFilter(QStringLiteral("DE"));
    QVERIFY(m_screen->selection().isEmpty());

    view()->setFocus();
    // The first Escape clears the filter and leaves the inspector open; only the second one closes
    // it.
    QTest::keyClick(view(), Qt::Key_Escape);
    QCOMPARE(m_screen->countryFilter(), std::nullopt);
    QVERIFY(m_screen->frame().splitView()->isInspectorPresented());
    QTest::keyClick(view(), Qt::Key_Escape);
    QVERIFY(!m_screen->frame().splitView()->isInspectorPresented());
    const SceneStorage window(m_defaults->defaults(), QStringLiteral("main"));
    QCOMPARE(window.layoutFlag(QStringLiteral("devices.inspector"), true), false);
    QTest::keyClick(view(), Qt::Key_Space);
    QVERIFY(m_screen->frame().splitView()->isInspectorPresented());
    QCOMPARE(window.layoutFlag(QStringLiteral("devices.inspector"), false), true);
}

void tst_DevicesScreen::inspectorFollowsTheSelection()
{
    show(fiveHosts());
    // With nothing selected the inspector shows the placeholder.
    QVERIFY(qobject_cast<InspectorPlaceholder *>(m_screen->inspectorContent()));
    m_screen->setSelection({7});
    auto *inspector = qobject_cast<DeviceInspector *>(m_screen->inspectorContent());
    QVERIFY(inspector);
    QCOMPARE(inspector->row().hostname, QStringLiteral("devbox-01"));
    QVERIFY(Screenshots::saveLightAndDark(m_screen.get(), QStringLiteral("devices-inspector")));

    m_screen->setSelection({7, 9});
    auto *multiple = qobject_cast<InspectorPlaceholder *>(m_screen->inspectorContent());
    QVERIFY(multiple);
    QCOMPARE(multiple->title(), QStringLiteral("Multiple Selection"));

    // A selected machine that is gone after a refresh leaves the empty placeholder.
    m_screen->setSelection({7});
    QJsonArray fewer = fiveHosts();
    // Index 1 is host 7, the selected machine.
    fewer.removeAt(1);
    m_double->setOperationResponse(QStringLiteral("FetchUserHosts"), hostsBody(fewer));
    // runTask waits for the refresh to finish before the inspector is checked.
    TestSupport::runTask(m_store->devices().refresh());
    auto *gone = qobject_cast<InspectorPlaceholder *>(m_screen->inspectorContent());
    QVERIFY(gone);
    QCOMPARE(gone->title(), QStringLiteral("No Selection"));
}

void tst_DevicesScreen::tableFitsWithoutScrollingSideways_data()
{
    QTest::addColumn<int>("width");
    // The detail column of a 1240-point main window beside the sidebar's 224.
    QTest::newRow("main window's default size") << 1240 - 224 - 1;
    QTest::newRow("wide window") << 1700;
}

// The table scrolled sideways in the default window while the Device column kept a narrow
// fixed width in a wide one.
void tst_DevicesScreen::tableFitsWithoutScrollingSideways()
{
    QFETCH(int, width);
    show(fiveHosts());
    m_screen->resize(width, 720);
    QTableView *view = m_screen->tableView();
    QHeaderView *header = view->horizontalHeader();
    // The shown columns must add up to exactly the viewport width, leaving no horizontal scroll
    // range, while the Device column keeps at least 120 points.
    QTRY_COMPARE(shownSectionsWidth(header), view->viewport()->width());
    QCOMPARE(view->horizontalScrollBar()->maximum(), 0);
    QVERIFY(header->sectionSize(int(DevicesTableModel::Column::device)) >= 120);
}

void tst_DevicesScreen::deletionAsksThenSendsInOrder()
{
    show(fiveHosts());
    // The title uses the alias when there is one ("MacBook Pro" for host 4) and the hostname
    // otherwise (host 7). active[0] and active[1] are the two most recently used hosts.
    QCOMPARE(DevicesScreen::deleteTitle({m_store->devices().state().value()->active[0]}),
             QStringLiteral("Delete “MacBook Pro”?"));
    QCOMPARE(DevicesScreen::deleteTitle({m_store->devices().state().value()->active[1]}),
             QStringLiteral("Delete “devbox-01”?"));

    m_screen->setSelection({4, 9, 11});
    view()->setFocus();
    // With three rows selected the confirmation names the count instead of a device.
    QTest::keyClick(view(), Qt::Key_Delete);
    QVERIFY(m_screen->pendingDelete());
    QMessageBox *dialog = m_screen->confirmation()->dialog();
    QVERIFY(dialog);
    QCOMPARE(dialog->text(), QStringLiteral("Delete 3 Devices?"));
    QCOMPARE(dialog->informativeText(), QStringLiteral("The device is removed from Orvella. This action cannot be undone."));
    Screenshots::save(dialog, QStringLiteral("devices-confirm-delete"));
    dialog->findChild<QPushButton *>(QStringLiteral("destructiveButton"))->click();

    QVERIFY(m_screen->selection().isEmpty()); // before the deletion has ended
    QTRY_VERIFY(m_store->deletions().busyIds().isEmpty());
    QList<qint64> sent;
    for (const auto &request : m_double->requests(QStringLiteral("DeleteHost")))
        sent.append(request.json().value("variables").toObject().value("id").toInteger());
    // The deletions go out one by one in the order 4, 9, 11. A single refresh follows them, so
    // FetchUserHosts was requested twice in total: the first load and that refresh.
    QCOMPARE(sent, QList<qint64>({4, 9, 11}));
    QCOMPARE(m_double->requests(QStringLiteral("FetchUserHosts")).size(), 2);
    QVERIFY(!m_screen->pendingDelete());
}

void tst_DevicesScreen::failedDeletionShowsTheAlertAndRefreshes()
{
    show(fiveHosts());
    ServiceDouble::Failure failure;
    failure.graphQLErrors = QJsonArray{QJsonObject{{"message", "Host is in use"}}};
    // Only one DeleteHost request is recorded below, so the deletion of host 9 is never sent once
    // host 4 fails; the list is still fetched again.
    m_double->setFailure(QStringLiteral("DeleteHost"), failure, 1);

    m_screen->confirmDelete({*m_store->devices().state().value()->find(4), *m_store->devices().state().value()->find(9)});
    QTRY_VERIFY(m_screen->errorAlert()->alert());
    QMessageBox *alert = m_screen->errorAlert()->alert();
    // The alert title may be in either the window title or the text, so whichever is set is
    // compared.
    QCOMPARE(alert->windowTitle().isEmpty() ? alert->text() : alert->windowTitle(), QStringLiteral("Couldn't Delete Device"));
    QTRY_VERIFY(m_store->deletions().busyIds().isEmpty());
    QCOMPARE(m_double->requests(QStringLiteral("DeleteHost")).size(), 1);
    QCOMPARE(m_double->requests(QStringLiteral("FetchUserHosts")).size(), 2);
    Screenshots::save(alert, QStringLiteral("devices-delete-failed"));

    // Closing the alert clears the store's deletion error.
    alert->close();
    QTRY_COMPARE(m_store->deletions().error(), std::nullopt);
}

void tst_DevicesScreen::noMachinesShowsTheSetUpState()
{
    // No edges means an empty list and the Empty page state.
    show({});
    QVERIFY(m_store->devices().state().isEmpty());
    QCOMPARE(m_screen->frame().loadState()->stateKind(), PageStateKind::Empty);
    const auto showsNoDevices = [this] {
        const auto labels = m_screen->findChildren<QLabel *>();
        return std::any_of(labels.begin(), labels.end(), [](QLabel *label) {
            return label->isVisible() && label->text() == QStringLiteral("No Devices");
        });
    };
    // Polls because the "No Devices" label may become visible only after layout.
    QTRY_VERIFY(showsNoDevices());
    Screenshots::save(m_screen.get(), QStringLiteral("devices-empty"));
}

void tst_DevicesScreen::noKnownCountryShowsNoMap()
{
    // One host with no code and one with "zz": no pin, so the map block stays hidden.
    show({host(1, "a", "", "", true), host(2, "b", "", "zz", false)});
    QVERIFY(!m_screen->mapBlock()->isVisible());
    // Without the map the platter takes the outer padding on all its edges.
    QCOMPARE(m_screen->platter()->contentsMargins(), TablePlatter::outerPadding(TablePlatter::AllEdges));
    Screenshots::save(m_screen.get(), QStringLiteral("devices-no-map"));
}

void tst_DevicesScreen::failedLoadShowsTheError()
{
    // A store with no user never sends FetchUserHosts and ends in the Error state.
    m_store = std::make_unique<HostsStore>(*m_network, std::nullopt);
    show(fiveHosts());
    QCOMPARE(m_screen->frame().loadState()->stateKind(), PageStateKind::Error);
    QVERIFY(m_double->requests(QStringLiteral("FetchUserHosts")).isEmpty());
    Screenshots::save(m_screen.get(), QStringLiteral("devices-error"));
}

} // namespace DevicesScreenTests

using DevicesScreenTests::tst_DevicesScreen;

// QTEST_MAIN creates the application object and runs every private slot as a test.
QTEST_MAIN(tst_DevicesScreen)
#include "tst_DevicesScreen.moc"
