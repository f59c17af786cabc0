/*
 * Tests the parts of the Devices table without any network: which tag layout fits a width, how
 * visibleDeviceRows sorts, the model's sections and columns, header width limits and saved column
 * visibility, context menu and keyboard commands, and the inspector built for one device. Rows
 * come from device(), timed relative to one fixed instant so relative times and formatted dates do
 * not depend on the clock. initTestCase fixes an English US locale so expected texts match.
 */
#include "App/Model/SceneStorage.h"
#include "Screens/Devices/DeviceActivityLine.h"
#include "Screens/Devices/DeviceInspector.h"
#include "Screens/Devices/DeviceRows.h"
#include "Screens/Devices/DeviceTagsCell.h"
#include "Screens/Devices/DevicesTable.h"
#include "Core/UserDefaults.h"
#include "UI/Badges.h"
#include "UI/CopyButton.h"
#include "UI/InspectorPane.h"

#include "TestDefaults.h"
#include "ScreenshotAppearance.h"

#include <QAbstractItemModelTester>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace DevicesTableTests {

namespace {

// A fixed UTC instant, passed to each inspector as its "now", so relative times such as "7 hours
// ago" stay stable.
const QDateTime now(QDate(2026, 12, 14), QTime(12, 0), Qt::UTC);

// Last use is id hours before now, so a smaller id is more recent; id 7 gives "7 hours ago". The
// IP and CLI version end in the id, and the country is always "de".
DeviceListItem device(qint64 id, const QString &hostname, const QString &alias = {}, const QStringList &tags = {},
                      bool active = true)
{
    DeviceListItem item;
    item.id = id;
    item.hostname = hostname;
    item.alias = alias;
    item.lastUsed = now.addSecs(-id * 3600);
    item.lastIP = QStringLiteral("10.0.0.%1").arg(id);
    item.country = QStringLiteral("de");
    item.cliVersion = QStringLiteral("0.24.%1").arg(id);
    item.tags = tags;
    item.createdAt = QDateTime(QDate(2026, 3, 2), QTime(8, 0), Qt::UTC);
    item.isActive = active;
    return item;
}

// Separators become "-" so a menu's whole shape compares as one list.
QStringList menuTexts(QMenu *menu)
{
    QStringList texts;
    for (QAction *action : menu->actions())
        texts.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts;
}

// A QVERIFY failure here returns from this helper only; the test still records the failure.
void saveScreenshot(QWidget *widget, const QString &name)
{
    widget->resize(320, 560);
    widget->show();
    QVERIFY(Screenshots::save(widget, name));
}

// Uses displayName, which shows the alias when set, as "Alpha" for host-1 in the sort test.
QStringList names(const std::vector<DeviceListItem> &rows)
{
    QStringList list;
    for (const DeviceListItem &row : rows)
        list.append(row.displayName());
    return list;
}

} // namespace

class tst_DevicesTable : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Fixes month names and relative-time wording to English so the expected strings match.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void tagsTakeTheFirstLayoutThatFits_data();
    void tagsTakeTheFirstLayoutThatFits();
    void sortsInFileBrowserOrderAndKeepsTies_data();
    void sortsInFileBrowserOrderAndKeepsTies();
    void sectionsAndColumns();
    void contextMenuFollowsTheRowsItOpensOn();
    void copyAndDeleteCommands();
    void inspectorRows_data();
    void inspectorRows();
    void inspectorWhileDeleting();
};

void tst_DevicesTable::tagsTakeTheFirstLayoutThatFits_data()
{
    QTest::addColumn<QStringList>("tags");
    QTest::addColumn<QString>("width"); // "all", "first", "alone": the width of that layout exactly
    QTest::addColumn<int>("shown");
    QTest::addColumn<std::optional<int>>("overflow");
    const QStringList five{"work", "laptop", "primary", "backup", "ci"};
    QTest::newRow("one tag that fits") << QStringList{"work"} << "all" << 1 << std::optional<int>();
    QTest::newRow("one tag too wide") << QStringList{"a-very-long-tag-name"} << "alone" << 0 << std::optional<int>(1);
    QTest::newRow("five tags that fit") << five << "all" << 5 << std::optional<int>();
    QTest::newRow("five tags, room for one and the rest") << five << "first" << 1 << std::optional<int>(4);
    QTest::newRow("five tags, room for the count only") << five << "alone" << 0 << std::optional<int>(5);
}

void tst_DevicesTable::tagsTakeTheFirstLayoutThatFits()
{
    QFETCH(QStringList, tags);
    QFETCH(QString, width);
    QFETCH(int, shown);
    QFETCH(std::optional<int>, overflow);
    const QFont font;
    using DeviceTagsCell::Layout;
    const int count = int(tags.size());
    // "all" shows every tag with no count, "first" one tag plus a count of the rest (five tags
    // give {1, 4}), and "alone" only a count of all tags.
    const Layout layout = width == QLatin1String("all")     ? Layout{count, std::nullopt}
                          : width == QLatin1String("first") ? Layout{1, count - 1}
                                                            : Layout{0, count};
    // At exactly its own width a layout must be chosen, so chooseLayout takes the first fitting
    // layout from most tags shown to fewest.
    const double exact = DeviceTagsCell::layoutWidth(tags, layout, font);
    QCOMPARE(DeviceTagsCell::chooseLayout(tags, exact, font), (Layout{shown, overflow}));
    // Half a point less no longer fits that layout.
    QVERIFY(DeviceTagsCell::chooseLayout(tags, exact - 0.5, font) != layout || layout.shownTags == 0);
    // With no tags the default layout comes back at any width.
    QCOMPARE(DeviceTagsCell::chooseLayout({}, 500, font), Layout{});
}

void tst_DevicesTable::sortsInFileBrowserOrderAndKeepsTies_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("ascending");
    QTest::addColumn<QStringList>("expected");
    // Rows in loaded order: host-10, Host-2 ("beta", tags "b"), host-1 (alias "Alpha"), host-3 (no tags).
    QTest::newRow("device, numbers as numbers, alias first")
        << int(DevicesTableModel::Column::device) << true << QStringList{"Alpha", "Host-2", "host-3", "host-10"};
    QTest::newRow("device, descending") << int(DevicesTableModel::Column::device) << false
                                        << QStringList{"host-10", "host-3", "Host-2", "Alpha"};
    // Equal keys keep the loaded order: host-10 and Alpha share "a", host-3 has none.
    QTest::newRow("tags, ties kept") << int(DevicesTableModel::Column::tags) << true
                                     << QStringList{"host-3", "host-10", "Alpha", "Host-2"};
    // Last use descending: host-1 (1 hour ago, shown as "Alpha"), then Host-2, host-3 and host-10.
    QTest::newRow("last use, newest first") << int(DevicesTableModel::Column::lastUsed) << false
                                            << QStringList{"Alpha", "Host-2", "host-3", "host-10"};
}

void tst_DevicesTable::sortsInFileBrowserOrderAndKeepsTies()
{
    QFETCH(int, column);
    QFETCH(bool, ascending);
    QFETCH(QStringList, expected);
    const std::vector<DeviceListItem> loaded{device(10, "host-10", {}, {"a"}), device(2, "Host-2", {}, {"b"}),
                                             device(1, "host-1", "Alpha", {"a"}), device(3, "host-3")};
    // std::nullopt means no country filter.
    const auto sorted = visibleDeviceRows(loaded, std::nullopt,
                                          {DeviceSortKey{DevicesTableModel::Column(column), ascending}});
    QCOMPARE(names(sorted), expected);
}

void tst_DevicesTable::sectionsAndColumns()
{
    TestDefaults defaults;
    const SceneStorage window(defaults.defaults(), QStringLiteral("main"));
    DevicesTable table(&window);
    // The tester checks the model's consistency on every change made during this test.
    QAbstractItemModelTester tester(table.devicesModel());
    DevicesTableModel *model = table.devicesModel();
    QHeaderView *header = table.horizontalHeader();
    QStringList titles;
    for (int column = 0; column < model->columnCount(); ++column)
        titles.append(model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString());
    QCOMPARE(titles, QStringList({"Device", "Last Use", "Last IP", "Country", "CLI Version", "Tags", "Added"}));
    QVERIFY(header->isSectionHidden(int(DevicesTableModel::Column::added)));
    // The first six columns show by default; only Added is hidden.
    for (int column = 0; column < 6; ++column)
        QVERIFY(!header->isSectionHidden(column));

    // A section header appears only above a non-empty group: one inactive row gives two rows, and
    // two empty groups give none.
    model->setRows({}, {device(5, "old")});
    QCOMPARE(model->rowCount(), 2);
    QCOMPARE(model->data(model->index(0, 0), Qt::DisplayRole).toString(), QStringLiteral("Inactive"));
    model->setRows({device(1, "a")}, {});
    QCOMPARE(model->data(model->index(0, 0), Qt::DisplayRole).toString(), QStringLiteral("Active"));
    model->setRows({}, {});
    QCOMPARE(model->rowCount(), 0);

    // Widths stay within each column's limits.
    header->resizeSection(int(DevicesTableModel::Column::country), 200);
    QCOMPARE(header->sectionSize(int(DevicesTableModel::Column::country)), 90);
    header->resizeSection(int(DevicesTableModel::Column::device), 40);
    QCOMPARE(header->sectionSize(int(DevicesTableModel::Column::device)), 120);

    // Showing "Added" is kept with the window's columns.
    header->setSectionHidden(int(DevicesTableModel::Column::added), false);
    // Visibility is saved in the window's "devices.columns" value, and a new table built on the
    // same storage restores it.
    QTRY_VERIFY(window.stringValue(QStringLiteral("devices.columns"), {}).contains(QStringLiteral("added")));
    DevicesTable restored(&window);
    QTRY_VERIFY(!restored.horizontalHeader()->isSectionHidden(int(DevicesTableModel::Column::added)));
}

void tst_DevicesTable::contextMenuFollowsTheRowsItOpensOn()
{
    // Built with no scene storage.
    DevicesTable table(nullptr);
    table.resize(900, 400);
    DeviceListItem noAddress = device(3, "h3");
    noAddress.lastIP.clear();
    table.devicesModel()->setRows({device(1, "h1"), device(2, "h2", "Studio")}, {noAddress});
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));

    // The caller owns each returned menu; no ids give a menu with no actions.
    std::unique_ptr<QMenu> nothing(table.contextMenu({}));
    QVERIFY(nothing->actions().isEmpty());
    std::unique_ptr<QMenu> one(table.contextMenu({2}));
    QCOMPARE(menuTexts(one.get()), QStringList({"Copy Hostname", "Copy IP Address", "-", "Delete…"}));
    // Without an IP the Copy IP Address item is left out.
    std::unique_ptr<QMenu> withoutAddress(table.contextMenu({3}));
    QCOMPARE(menuTexts(withoutAddress.get()), QStringList({"Copy Hostname", "-", "Delete…"}));

    // Right-clicking one of three selected rows acts on all three, in table order.
    table.selectAll();
    // Row 0 is the Active section header, so row 2 is h2, one of the three selected rows.
    const QPoint second = table.visualRect(table.devicesModel()->index(2, 0)).center();
    QCOMPARE(table.menuIds(second).size(), 3);
    std::unique_ptr<QMenu> three(table.contextMenu(table.menuIds(second)));
    QCOMPARE(menuTexts(three.get()), QStringList({"Copy Hostnames", "-", "Delete…"}));
    three->actions().first()->trigger();
    // Hostnames are joined by newlines in table order.
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("h1\nh2\nh3"));
    QSignalSpy requested(&table, &DevicesTable::deleteRequested);
    three->actions().last()->trigger();
    QCOMPARE(requested.takeFirst().first().value<QList<qint64>>().size(), 3);

    // A row being deleted still offers "Delete…"; only its Device cell fades.
    table.devicesModel()->setDeletingIds({1});
    QVERIFY(table.devicesModel()->data(table.devicesModel()->index(1, 0), DevicesTableModel::IsDeletingRole).toBool());
    std::unique_ptr<QMenu> busy(table.contextMenu({1}));
    QCOMPARE(menuTexts(busy.get()).last(), QStringLiteral("Delete…"));

    // Outside the rows: nothing.
    table.clearSelection();
    // A point near the bottom of the viewport lies below the last row.
    QVERIFY(table.menuIds(QPoint(5, table.viewport()->height() - 2)).isEmpty());
}

void tst_DevicesTable::copyAndDeleteCommands()
{
    DevicesTable table(nullptr);
    table.devicesModel()->setRows({device(1, "h1"), device(2, "h2")}, {device(3, "h3", {}, {}, false)});
    table.show();
    QSignalSpy requested(&table, &DevicesTable::deleteRequested);
    table.setFocus();
    // With nothing selected, Delete still emits deleteRequested, with an empty list.
    QTest::keyClick(&table, Qt::Key_Delete);
    QCOMPARE(requested.size(), 1);
    QVERIFY(requested.takeFirst().first().value<QList<qint64>>().isEmpty());

    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QTest::keySequence(&table, QKeySequence::Copy);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before")); // nothing selected, nothing copied
    table.selectAll();
    QTest::keySequence(&table, QKeySequence::Copy);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("h1\nh2\nh3"));
    // Backspace deletes too, sending every selected id in table order.
    QTest::keyClick(&table, Qt::Key_Backspace);
    QCOMPARE(requested.takeFirst().first().value<QList<qint64>>(), QList<qint64>({1, 2, 3}));
}

void tst_DevicesTable::inspectorRows_data()
{
    QTest::addColumn<QString>("alias");
    QTest::addColumn<bool>("withAddressCountryVersion");
    QTest::addColumn<QStringList>("tags");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("no alias") << QString() << true << QStringList{"work"} << "maya-mbp.local"
                              << QStringList{"Hostname", "Last Use", "Last IP", "Country", "CLI Version", "Added"};
    QTest::newRow("alias") << "MacBook Pro" << true << QStringList{} << "MacBook Pro"
                           << QStringList{"Hostname", "Alias", "Last Use", "Last IP", "Country", "CLI Version", "Added"};
    QTest::newRow("no address, country or version") << QString() << false << QStringList{} << "maya-mbp.local"
                                                    << QStringList{"Hostname", "Last Use", "Added"};
}

void tst_DevicesTable::inspectorRows()
{
    QFETCH(QString, alias);
    QFETCH(bool, withAddressCountryVersion);
    QFETCH(QStringList, tags);
    QFETCH(QString, title);
    QFETCH(QStringList, labels);
    DeviceListItem row = device(7, "maya-mbp.local", alias, tags);
    if (!withAddressCountryVersion) {
        row.lastIP.clear();
        row.country.clear();
        row.cliVersion.clear();
    }
    // The second argument is whether the device is being deleted; false leaves the delete button
    // enabled.
    DeviceInspector inspector(row, false, nullptr, now);
    QCOMPARE(inspector.header()->titleLabel()->text(), title);
    // The hostname appears as a subtitle only when an alias takes the title.
    QCOMPARE(inspector.header()->subtitleLabel() != nullptr, !alias.isEmpty());
    if (!alias.isEmpty())
        QCOMPARE(inspector.header()->subtitleLabel()->text(), QStringLiteral("maya-mbp.local"));
    // Detail rows whose value is empty are left out, and the Alias row appears only with an alias.
    QCOMPARE(inspector.detailLabels(), labels);
    // The tags view appears only when the device has tags.
    QCOMPARE(inspector.findChild<DeviceTagsView *>() != nullptr, !tags.isEmpty());
    QCOMPARE(inspector.activityLine()->text(), QStringLiteral("Active · 7 hours ago"));
    // The year shows even in the current year; "Added" has no time.
    QVERIFY(inspector.findChild<QLabel *>(QStringLiteral("lastUseValue"))->text().contains(QStringLiteral("2026")));
    QCOMPARE(inspector.findChild<QLabel *>(QStringLiteral("addedValue"))->text(), QStringLiteral("Mar 2, 2026"));
    saveScreenshot(&inspector, QStringLiteral("device-inspector-") + QTest::currentDataTag());
}

void tst_DevicesTable::inspectorWhileDeleting()
{
    DeviceListItem row = device(30, "old-thinkpad", {}, {}, false);
    // Used one day before now, which reads as "yesterday".
    row.lastUsed = now.addDays(-1);
    int deletes = 0;
    // Deleting disables the delete button, while copying the hostname still works.
    DeviceInspector inspector(row, true, nullptr, now);
    connect(&inspector, &DeviceInspector::deleteRequested, this, [&deletes] { ++deletes; });
    QVERIFY(!inspector.deleteButton()->isEnabled());
    QVERIFY(inspector.copyHostnameButton()->isEnabled());
    inspector.copyHostnameButton()->click();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("old-thinkpad"));
    QCOMPARE(inspector.activityLine()->text(), QStringLiteral("Inactive · yesterday"));
    QVERIFY(!inspector.activityLine()->isActive());

    saveScreenshot(&inspector, QStringLiteral("device-inspector-deleting"));

    // Shares the counter, so a count of one shows that only this enabled inspector emitted
    // deleteRequested.
    DeviceInspector enabled(row, false, nullptr, now);
    connect(&enabled, &DeviceInspector::deleteRequested, this, [&deletes] { ++deletes; });
    enabled.deleteButton()->click();
    QCOMPARE(deletes, 1);
}

} // namespace DevicesTableTests

using DevicesTableTests::tst_DevicesTable;

QTEST_MAIN(tst_DevicesTable)
#include "tst_DevicesTable.moc"
