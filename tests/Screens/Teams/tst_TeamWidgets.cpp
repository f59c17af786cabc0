/*
 * Qt Test suite for the team screens: the members and devices tables, sharing icons, detail texts
 * and the team switcher. Each test builds its own widget from fixture rows that init() rebuilds
 * before every test, and passes a clock lambda returning kNow so reset times never depend on the
 * wall clock. Cells are read either as installed widgets through indexWidget or as TableCellValue
 * variants through TableCellRole. Context menus are checked by triggering an action and reading
 * the system clipboard, and two tests also save screenshots.
 */
#include "Screens/Teams/TeamDetailView.h"
#include "Screens/Teams/TeamTableCells.h"
#include "Screens/Teams/TeamTables.h"
#include "Screens/Teams/TeamToolbar.h"

#include "UI/QuotaViews.h"
#include "UI/TableCells.h"
#include "UI/VisualColors.h"
#include "ScreenshotAppearance.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QMenu>
#include <QTest>

namespace TeamWidgetsTests {

namespace {

// Fixed instant used both as the fake "now" and as the base for join dates and reset times, so the
// expected texts stay stable.
const QDateTime kNow = QDateTime::fromSecsSinceEpoch(1'797'240'000, Qt::UTC);

// Tokens and cost are the same for every member, so only the sharing flags, quota windows and role
// differ between rows; rank simply mirrors id.
TeamMemberRow member(qint64 id, const QString &name, bool sharesTokens, bool sharesQuota,
                     std::optional<TeamQuotaWindow> fiveHour, std::optional<TeamQuotaWindow> sevenDay,
                     const QString &role = QStringLiteral("member"))
{
    TeamMemberRow row;
    row.id = id;
    row.rank = id;
    row.name = name;
    row.role = role;
    row.joinedAt = kNow.addDays(-30);
    row.sharesTokenCount = sharesTokens;
    row.sharesQuota = sharesQuota;
    // The fraction lets membersHideWhatIsNotShared check that the compact count drops it (1234.9
    // gives 1234).
    row.tokens = 1234.9;
    row.cost = 0.5;
    row.fiveHour = fiveHour;
    row.sevenDay = sevenDay;
    return row;
}

TeamDeviceRow device(qint64 id, const QString &host, const QString &alias, QStringList tags)
{
    return TeamDeviceRow{id, host, alias, tags, QString(), std::nullopt, QStringLiteral("Maya Chen")};
}

// Returns the widget the table installed for that cell, or null if none was set; several tests
// dereference the result directly, so they rely on the table installing it.
QWidget *cell(QTableView *table, int row, int column)
{
    return table->indexWidget(table->model()->index(row, column));
}

} // namespace

class tst_TeamWidgets : public QObject
{
    Q_OBJECT

private:
    // Member fixtures in display order; the tests address them by position (0 Maya, 1 Jan, 2
    // Lucas).
    std::vector<TeamMemberRow> m_rows;

private Q_SLOTS:
    void init()
    {
        // Row 0 is a lead with a five-hour reset one hour ahead, row 1 shares nothing, and row 2
        // is an "owner" who shares quota but has no five-hour window.
        m_rows = {member(1, "Maya Chen", true, true, TeamQuotaWindow{10, kNow.addSecs(3600)}, TeamQuotaWindow{50, {}}, "LEAD"),
                  member(2, "Jan Kowalski", false, false, TeamQuotaWindow{80, {}}, TeamQuotaWindow{80, {}}),
                  member(3, "Lucas Martins", true, true, std::nullopt, TeamQuotaWindow{11, {}}, "owner")};
    }

    void membersHideWhatIsNotShared()
    {
        // The second argument is the current member's id, as memberCellMarksLeadAndCurrentUser
        // shows with the model.
        TeamMembersTable table(m_rows, 1, [] { return kNow; });
        // The tester checks the model's index and row consistency for as long as it lives, i.e.
        // for the whole test.
        QAbstractItemModelTester tester(table.model());
        using C = TeamMembersTableModel::Column;
        for (int column : {int(C::tokens), int(C::cost), int(C::fiveHour), int(C::weekly)}) {
            // The "Hidden" label may either be nested inside the cell widget or be the cell widget
            // itself, so both placements are accepted.
            auto *hidden = cell(&table, 1, column)->findChild<QLabel *>(QStringLiteral("hiddenValue"));
            if (!hidden && cell(&table, 1, column)->objectName() == QStringLiteral("hiddenValue"))
                hidden = qobject_cast<QLabel *>(cell(&table, 1, column));
            // The column number is the failure message, so a failure names the column that lacks
            // the hidden label.
            QVERIFY2(hidden, qPrintable(QString::number(column)));
            QCOMPARE(hidden->text(), QStringLiteral("Hidden"));
            QCOMPARE(hidden->toolTip(), QStringLiteral("This member doesn't share it with the team"));
        }
        // Shared tokens show the compact whole count, without the fraction.
        const auto value = table.model()->index(0, int(C::tokens)).data(TableCells::TableCellRole).value<TableCellValue>();
        // 1234.9 is compared as 1234, so the count is cut down to a whole number rather than
        // rounded up to 1235.
        QCOMPARE(std::get<NumberCell>(value).value, 1234);
        Screenshots::save(&table, QStringLiteral("team-members-table"));
    }

    void quotaCells_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("percent");
        QTest::addColumn<QString>("color");
        QTest::addColumn<QString>("toolTipStart");
        using C = TeamMembersTableModel::Column;
        // Only this window has a reset time, so its tooltip starts with "Resets"; the weekly
        // windows have none and their tooltips start with the window label.
        QTest::newRow("10% left is red") << 0 << int(C::fiveHour) << "10% left" << "danger" << "Resets";
        QTest::newRow("50% left is green, label as tooltip") << 0 << int(C::weekly) << "50% left" << "success" << "Weekly";
        // 10% left is danger but 11% is warning, so these two rows pin the red/amber boundary.
        QTest::newRow("11% left is amber") << 2 << int(C::weekly) << "11% left" << "warning" << "Weekly";
    }
    void quotaCells()
    {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, percent);
        QFETCH(QString, color);
        QFETCH(QString, toolTipStart);
        TeamMembersTable table(m_rows, 1, [] { return kNow; });
        auto *quota = qobject_cast<QuotaWindowCell *>(cell(&table, row, column));
        QVERIFY(quota);
        QCOMPARE(quota->content(), QuotaWindowCell::Content::gauge);
        QCOMPARE(quota->gauge()->model().percentLeftText(), percent);
        // Maps the row's colour name to the palette value it must equal.
        const DualColor expected = color == "danger"    ? VisualColors::danger()
                                   : color == "warning" ? VisualColors::warning()
                                                        : VisualColors::success();
        QCOMPARE(quota->gauge()->model().statusColor(), expected);
        QVERIFY2(quota->gauge()->toolTip().startsWith(toolTipStart), qPrintable(quota->gauge()->toolTip()));
    }

    void sharedQuotaWithoutWindowShowsADash()
    {
        TeamMembersTable table(m_rows, 1, [] { return kNow; });
        // Lucas shares quota but has no five-hour window, so the cell shows no-data content
        // instead of the "Hidden" label.
        auto *quota = qobject_cast<QuotaWindowCell *>(cell(&table, 2, int(TeamMembersTableModel::Column::fiveHour)));
        QCOMPARE(quota->content(), QuotaWindowCell::Content::noData);
        auto *dash = quota->findChild<QLabel *>(QStringLiteral("quotaNoData"));
        QCOMPARE(dash->text(), QStringLiteral("—"));
        QCOMPARE(dash->toolTip(), QStringLiteral("No quota data"));
    }

    void memberCellMarksLeadAndCurrentUser()
    {
        // Current user id 3 matches Lucas (row 2), not Maya.
        TeamMembersTableModel model(m_rows, 3);
        const auto memberOf = [&](int row) {
            return std::get<UserCell>(model.index(row, 1).data(TableCells::TableCellRole).value<TableCellValue>());
        };
        // The role is stored as "LEAD" in upper case and still yields the Lead badge.
        QCOMPARE(memberOf(0).badge, std::optional<StatusBadge::Kind>(StatusBadge::Kind::Lead));
        QVERIFY(!memberOf(2).badge); // "owner" is no lead
        QVERIFY(!memberOf(0).isCurrentUser);
        QVERIFY(memberOf(2).isCurrentUser);
        // With no current user, no row is flagged, even the one whose id matched before.
        TeamMembersTableModel nobody(m_rows, std::nullopt);
        QVERIFY(!std::get<UserCell>(nobody.index(2, 1).data(TableCells::TableCellRole).value<TableCellValue>()).isCurrentUser);
    }

    void copyNamesInTableOrder()
    {
        TeamMembersTable table(m_rows, 1, [] { return kNow; });
        // Rows are selected in the order 2, 0, 1, but the clipboard must list names in row order.
        table.selectionModel()->select(table.model()->index(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        table.selectionModel()->select(table.model()->index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        table.selectionModel()->select(table.model()->index(1, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        // Right-clicking row 2 inside the selection acts on every selected row; the menu has no
        // parent, so unique_ptr owns it.
        std::unique_ptr<QMenu> menu(table.contextMenu(table.menuIds(2), nullptr));
        QCOMPARE(menu->actions().size(), 1);
        QCOMPARE(menu->actions().first()->text(), QStringLiteral("Copy Names"));
        menu->actions().first()->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Maya Chen\nJan Kowalski\nLucas Martins"));

        // A row outside the selection acts alone; blank space gives no item.
        table.selectionModel()->clearSelection();
        // With the selection cleared, the clicked row acts alone and the label becomes singular;
        // -1 stands for blank space and gives an empty menu.
        std::unique_ptr<QMenu> one(table.contextMenu(table.menuIds(1), nullptr));
        QCOMPARE(one->actions().first()->text(), QStringLiteral("Copy Name"));
        std::unique_ptr<QMenu> none(table.contextMenu(table.menuIds(-1), nullptr));
        QVERIFY(none->isEmpty());
    }

    void devicesCopyOneHostnameOnly()
    {
        // The second device has no alias and no tags, so it shows its hostname and a dash.
        TeamDevicesTable table({device(11, "maya-mbp", "Work laptop", {"work", "arm64"}), device(12, "build-01", "", {})});
        QAbstractItemModelTester tester(table.model());
        QCOMPARE(table.model()->index(0, 0).data().toString(), QStringLiteral("Work laptop"));
        // The alias replaces the hostname as display text, and the hostname moves into the
        // tooltip.
        QCOMPARE(table.model()->index(0, 0).data(Qt::ToolTipRole).toString(), QStringLiteral("maya-mbp"));
        QCOMPARE(table.model()->index(1, 0).data().toString(), QStringLiteral("build-01"));
        QCOMPARE(table.model()->index(1, 2).data().toString(), QStringLiteral("—"));
        QCOMPARE(cell(&table, 0, 2)->toolTip(), QStringLiteral("work, arm64"));
        QCOMPARE(table.model()->index(1, 3).data().toString(), QStringLiteral("—"));

        // Copy Hostname is offered only for exactly one device; two ids give an empty menu.
        std::unique_ptr<QMenu> one(table.contextMenu({12}, nullptr));
        QCOMPARE(one->actions().size(), 1);
        QCOMPARE(one->actions().first()->text(), QStringLiteral("Copy Hostname"));
        one->actions().first()->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("build-01"));
        std::unique_ptr<QMenu> two(table.contextMenu({11, 12}, nullptr));
        QVERIFY(two->isEmpty());
        Screenshots::save(&table, QStringLiteral("team-devices-table"));
    }

    void sharingIconsReadAsOne_data()
    {
        QTest::addColumn<bool>("tokens");
        QTest::addColumn<bool>("quota");
        QTest::addColumn<QString>("label");
        QTest::newRow("both") << true << true << "Shares token usage and quota";
        QTest::newRow("tokens") << true << false << "Shares token usage";
        QTest::newRow("quota") << false << true << "Shares quota";
        QTest::newRow("nothing") << false << false << "Shares nothing";
    }
    void sharingIconsReadAsOne()
    {
        QFETCH(bool, tokens);
        QFETCH(bool, quota);
        QFETCH(QString, label);
        // The accessible name merges both icons into one phrase, while each icon keeps its own
        // tooltip.
        SharingIcons icons(tokens, quota);
        QCOMPARE(icons.accessibleName(), label);
        QCOMPARE(icons.findChild<QLabel *>(QStringLiteral("sharesTokens"))->toolTip(),
                 tokens ? QStringLiteral("Shares token usage") : QStringLiteral("Doesn't share token usage"));
    }

    void detailTexts_data()
    {
        QTest::addColumn<double>("cost");
        QTest::addColumn<QString>("text");
        // Any cost above zero but below a cent shows "<$0.01", while exactly zero shows "$0.00";
        // 12.345 is expected as "$12.35".
        QTest::newRow("below a cent") << 0.004 << "<$0.01";
        QTest::newRow("zero") << 0.0 << "$0.00";
        QTest::newRow("one cent") << 0.01 << "$0.01";
        QTest::newRow("dollars") << 12.345 << "$12.35";
    }
    void detailTexts()
    {
        QFETCH(double, cost);
        QFETCH(QString, text);
        QCOMPARE(TeamDetailView::costText(cost), text);
        // The banner switches between "invitation" and "invitations" by count.
        QCOMPARE(TeamDetailView::bannerText(1), QStringLiteral("1 team invitation waiting for your answer."));
        QCOMPARE(TeamDetailView::bannerText(2), QStringLiteral("2 team invitations waiting for your answer."));
    }

    void switcherMarksCurrentAndDefault()
    {
        // The trailing true marks guild; entrySymbol gives a checkmark when the entry equals the
        // second argument and a star when guild is not it; owls gets no symbol.
        TeamListItem guild{77, "Platform Guild", "", std::nullopt, 6, kNow, true};
        TeamListItem owls{81, "Night Owls", "", std::nullopt, 3, kNow, false};
        QCOMPARE(TeamSwitcher::entrySymbol(guild, guild), QStringLiteral("checkmark"));
        QCOMPARE(TeamSwitcher::entrySymbol(guild, owls), QStringLiteral("star"));
        QCOMPARE(TeamSwitcher::entrySymbol(owls, guild), QString());
        QList<qint64> picked;
        TeamSwitcher switcher({guild, owls}, guild);
        connect(&switcher, &TeamSwitcher::selectRequested, this, [&](const TeamListItem &team) { picked << team.id; });
        QCOMPARE(switcher.faceTitle(), QStringLiteral("Platform Guild"));
        QVERIFY(switcher.findChild<QLabel *>(QStringLiteral("switcherDefaultStar")));
        // Triggering the entry of the already current team still emits selectRequested.
        switcher.menu()->actions().first()->trigger(); // the current team still calls onSelect
        QCOMPARE(picked, QList<qint64>{77});
        // Indexes 3 and 4 come after the two team entries, so they depend on the switcher holding
        // exactly two teams.
        QCOMPARE(switcher.menu()->actions().at(3)->text(), QStringLiteral("All Teams…"));
        QCOMPARE(switcher.menu()->actions().at(4)->text(), QStringLiteral("New Team…"));
    }
};

} // namespace TeamWidgetsTests

using TeamWidgetsTests::tst_TeamWidgets;

// QTEST_MAIN creates the QApplication that the widgets and clipboard need.
QTEST_MAIN(tst_TeamWidgets)
#include "tst_TeamWidgets.moc"
