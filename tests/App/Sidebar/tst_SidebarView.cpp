/*
 * Qt Test cases for the sidebar. init() builds a fresh ShellFixture and a SidebarView over the
 * fixture's defaults under the "main" scene before each test, so model state, stored values and
 * recorded client calls never carry over. The tests drive the fixture's model (account status,
 * badge counts, router) and read the result back from the view's tree widget, its context menus
 * and its account chip. Collapse state is checked through separate SceneStorage objects over the
 * same defaults, which see exactly what the view wrote.
 */
#include "App/Sidebar/SidebarAccountChip.h"
#include "App/Sidebar/SidebarView.h"
#include "Stores/WebLinks.h"
#include "Services/AuthService.h"
#include "UI/Badges.h"
#include "UI/UserAvatarView.h"

#include "Stores/Notifications/NotificationsStore.h"

#include "ShellFixture.h"

#include <QLabel>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTreeWidget>

class tst_SidebarView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void sectionsAndRows_data();
    void sectionsAndRows();
    void badgesOnlyForNonZeroCounts();
    void collapsingStoresSortedNames();
    void storedCollapseIsRestored();
    void sectionHeadersFollowThePalette();
    void selectionFollowsRouterBothWays();
    void arrowsStepOverHeadings_data();
    void arrowsStepOverHeadings();
    void contextMenus();
    void rightClickSelectsTheRow();
    void markAllAsReadThroughTheInboxStore();
    void accountChip();

private:
    QStringList listed() const;
    SidebarView *sidebar() const { return m_sidebar.get(); }

    // Owns the environment, model, defaults and navigator factory the sidebar is built from, so it
    // must outlive m_sidebar.
    std::unique_ptr<ShellFixture> m_shell;
    std::unique_ptr<SidebarView> m_sidebar;
};

void tst_SidebarView::init()
{
    m_shell = std::make_unique<ShellFixture>(true);
    m_sidebar = std::make_unique<SidebarView>(*m_shell->environment,
                                              SceneStorage(m_shell->defaults.defaults(), QStringLiteral("main")),
                                              m_shell->navigatorFactory());
}

void tst_SidebarView::cleanup()
{
    // The sidebar goes first because it was built on the shell's environment and navigator
    // factory.
    m_sidebar.reset();
    m_shell.reset();
}

// Headers as "[Title]", rows by title, in list order.
QStringList tst_SidebarView::listed() const
{
    QStringList result;
    // A default QTreeWidgetItemIterator visits every item depth-first, collapsed sections
    // included. An item counts as a header only if it has children, so a section such as Community
    // yields "[Community]", "Ranking", "Team".
    for (QTreeWidgetItemIterator it(sidebar()->list()); *it; ++it)
        result.append((*it)->childCount() > 0 ? QLatin1Char('[') + (*it)->text(0) + QLatin1Char(']') : (*it)->text(0));
    return result;
}

void tst_SidebarView::sectionsAndRows_data()
{
    QTest::addColumn<int>("account"); // -1 unknown, 0 member, 1 administrator
    QTest::addColumn<bool>("hasAdmin");
    QTest::newRow("status unknown") << -1 << false;
    QTest::newRow("member") << 0 << false;
    QTest::newRow("administrator") << 1 << true;
}

void tst_SidebarView::sectionsAndRows()
{
    QFETCH(int, account);
    QFETCH(bool, hasAdmin);
    // For -1 the fixture's initial, unknown status is kept; otherwise the first field is true only
    // for the administrator row.
    if (account >= 0)
        m_shell->model->setAccount(MacAccountStatus{account == 1, false});
    // Overview sits above every header, and "Coding Agent" appears twice, once as the section
    // header and once as its first row.
    QStringList expected{QStringLiteral("Overview"),
                         QStringLiteral("[Coding Agent]"), QStringLiteral("Coding Agent"), QStringLiteral("Sessions"),
                         QStringLiteral("Projects"), QStringLiteral("Prompts"),
                         QStringLiteral("[Activity]"), QStringLiteral("Coding Activity"), QStringLiteral("Commands"),
                         QStringLiteral("Reports"),
                         QStringLiteral("[Community]"), QStringLiteral("Ranking"), QStringLiteral("Team"),
                         QStringLiteral("[Library]"), QStringLiteral("Notifications"), QStringLiteral("AI Usage & Credits"),
                         QStringLiteral("AI Query History"), QStringLiteral("Shell Aliases"), QStringLiteral("Dotfiles"),
                         QStringLiteral("Devices"), QStringLiteral("Badges"), QStringLiteral("Downloads"),
                         QStringLiteral("Virtual Invoices")};
    if (hasAdmin)
        expected << QStringLiteral("[Admin]") << QStringLiteral("Site Configuration") << QStringLiteral("Feature Flags");
    QCOMPARE(listed(), expected);
    QVERIFY(!sidebar()->rowOf(MacSidebarItem::account)); // reached through the chip only

    // The admin section follows the account status as it changes.
    m_shell->model->setAccount(std::nullopt);
    // In the administrator case this proves the Admin header is removed again, not just absent
    // from the start.
    QVERIFY(!sidebar()->headerOf(MacSidebarSection::admin));
}

void tst_SidebarView::badgesOnlyForNonZeroCounts()
{
    // Column 1 holds a row's count text; rows without a count leave it empty and are skipped.
    const auto badges = [this] {
        QStringList shown;
        for (MacSidebarItem item : MacSidebarItems::all()) {
            if (QTreeWidgetItem *row = sidebar()->rowOf(item); row && !row->text(1).isEmpty())
                shown.append(MacSidebarItems::rawValue(item) + QLatin1Char('=') + row->text(1));
        }
        return shown;
    };
    // The experimental badge is an item widget rather than column text, so it never shows up here.
    QCOMPARE(badges(), QStringList());
    // The compact experimental badge belongs to the dotfiles row alone.
    const auto experimental = sidebar()->findChildren<ExperimentalBadge *>();
    QCOMPARE(experimental.size(), 1);
    // The badge must sit in column 1 of the dotfiles row, not merely exist somewhere under the
    // sidebar.
    QCOMPARE(sidebar()->list()->itemWidget(sidebar()->rowOf(MacSidebarItem::dotfiles), 1), experimental.first());
    // The first value lands on the notifications row and the second on team; a zero clears that
    // row's text instead of showing "0".
    m_shell->model->setSidebarBadges({3, 0});
    QCOMPARE(badges(), QStringList{QStringLiteral("notifications=3")});
    m_shell->model->setSidebarBadges({0, 2});
    QCOMPARE(badges(), QStringList{QStringLiteral("team=2")});
}

void tst_SidebarView::collapsingStoresSortedNames()
{
    const QString key = QLatin1String(SidebarView::collapsedSectionsKey);
    // A separate storage over the same defaults and scene, reading back what the sidebar wrote.
    SceneStorage storage(m_shell->defaults.defaults(), QStringLiteral("main"));
    sidebar()->headerOf(MacSidebarSection::library)->setExpanded(false);
    QCOMPARE(storage.stringValue(key, {}), QStringLiteral("library"));
    sidebar()->headerOf(MacSidebarSection::activity)->setExpanded(false);
    // The stored value is sorted and comma-joined: collapsing library and then activity gives
    // "activity,library", not the order of clicks.
    QCOMPARE(storage.stringValue(key, {}), QStringLiteral("activity,library"));
    sidebar()->headerOf(MacSidebarSection::library)->setExpanded(true);
    QCOMPARE(storage.stringValue(key, {}), QStringLiteral("activity"));
    // Another window keeps its own value.
    QCOMPARE(SceneStorage(m_shell->defaults.defaults(), QStringLiteral("main-2")).stringValue(key, {}), QString());
}

// Switching to a dark appearance left the headers in the light palette's grey, nearly unseen
// on the dark background.
void tst_SidebarView::sectionHeadersFollowThePalette()
{
    const QPalette light = QApplication::palette();
    QPalette dark = light;
    // A colour unlike the light palette's, so a header that ignored the change would fail the
    // comparison.
    dark.setColor(QPalette::PlaceholderText, QColor(0x7B8494));
    const auto headerColour = [this] { return sidebar()->headerOf(MacSidebarSection::library)->foreground(0).color(); };
    QApplication::setPalette(dark);
    // QTRY_COMPARE keeps processing events until it matches, since the palette change reaches the
    // view through the event loop.
    QTRY_COMPARE(headerColour(), QColor(0x7B8494));
    QApplication::setPalette(light);
    QTRY_COMPARE(headerColour(), light.color(QPalette::PlaceholderText));
}

void tst_SidebarView::storedCollapseIsRestored()
{
    // Empty entries and an unsorted order must both be tolerated when the value is read back.
    SceneStorage(m_shell->defaults.defaults(), QStringLiteral("main"))
        .setValue(QLatin1String(SidebarView::collapsedSectionsKey), QStringLiteral(",library,,codingAgent"));
    // A second view built from the same storage, so the stored value is applied at construction.
    SidebarView restored(*m_shell->environment, SceneStorage(m_shell->defaults.defaults(), QStringLiteral("main")),
                         m_shell->navigatorFactory());
    QVERIFY(!restored.headerOf(MacSidebarSection::library)->isExpanded());
    QVERIFY(!restored.headerOf(MacSidebarSection::codingAgent)->isExpanded());
    // A section missing from the stored list stays expanded.
    QVERIFY(restored.headerOf(MacSidebarSection::activity)->isExpanded());
}

void tst_SidebarView::selectionFollowsRouterBothWays()
{
    MacRouter &router = m_shell->model->router();
    QCOMPARE(sidebar()->list()->currentItem(), sidebar()->rowOf(MacSidebarItem::overview));
    // Selecting in the list must push the item to the router, and setting the router must move the
    // list's current item.
    sidebar()->list()->setCurrentItem(sidebar()->rowOf(MacSidebarItem::commands));
    QCOMPARE(router.selection(), MacSidebarItem::commands);
    router.setSelection(MacSidebarItem::badges);
    QCOMPARE(sidebar()->list()->currentItem(), sidebar()->rowOf(MacSidebarItem::badges));
    // A header or no row at all is no selection: the router keeps its item.
    sidebar()->list()->setCurrentItem(sidebar()->headerOf(MacSidebarSection::library));
    QCOMPARE(router.selection(), MacSidebarItem::badges);
    sidebar()->list()->setCurrentItem(nullptr);
    QCOMPARE(router.selection(), MacSidebarItem::badges);
}

void tst_SidebarView::arrowsStepOverHeadings_data()
{
    QTest::addColumn<QString>("collapsed"); // a section's raw value, or empty
    QTest::addColumn<QStringList>("rows");  // every row Down reaches from Overview, in order
    // Admin rows are included because the test signs in as an administrator.
    const QStringList all{"overview", "codingAgent", "sessions", "projects", "prompts", "codingActivity", "commands",
                          "reports", "ranking", "team", "notifications", "aiUsage", "aiQueryHistory", "shellAliases",
                          "dotfiles", "devices", "badges", "downloads", "virtualInvoices", "siteConfiguration",
                          "featureFlags"};
    QTest::newRow("all sections open") << QString() << all;
    QStringList withoutCommunity = all;
    withoutCommunity.removeAll(QStringLiteral("ranking"));
    withoutCommunity.removeAll(QStringLiteral("team"));
    QTest::newRow("a collapsed section is passed by") << QStringLiteral("community") << withoutCommunity;
}

// Down from Overview visits every row of every section and stops at the last; Up walks back.
// Headings are no selection, so a step onto one used to leave the highlight where it was.
void tst_SidebarView::arrowsStepOverHeadings()
{
    QFETCH(QString, collapsed);
    QFETCH(QStringList, rows);
    m_shell->model->setAccount(MacAccountStatus{true, false});
    // headerOf can return null, here for a section the account does not get, so the null case is
    // skipped.
    for (MacSidebarSection section : MacSidebarSections::all())
        if (QTreeWidgetItem *header = sidebar()->headerOf(section))
            header->setExpanded(MacSidebarSections::rawValue(section) != collapsed);
    MacRouter &router = m_shell->model->router();
    QCOMPARE(router.selection(), MacSidebarItem::overview);
    QTreeWidget *list = sidebar()->list();
    // The router's selection after each press; "-" where the highlight left the selected row.
    const auto walk = [&](Qt::Key key) {
        // The walk starts with the current selection and adds one entry per press. rows.size()
        // presses starting on the first row overshoot the last row by one, which checks that the
        // end holds.
        QStringList visited{MacSidebarItems::rawValue(router.selection())};
        for (int i = 0; i < rows.size(); ++i) {
            QTest::keyClick(list, key);
            const bool highlighted = list->currentItem() == sidebar()->rowOf(router.selection());
            visited.append(highlighted ? MacSidebarItems::rawValue(router.selection()) : QStringLiteral("-"));
        }
        return visited;
    };
    QStringList expectedDown = rows;
    // With 21 rows, 20 presses reach featureFlags and the 21st leaves it there, so featureFlags
    // appears twice.
    expectedDown.append(rows.last()); // the last row stays
    QCOMPARE(walk(Qt::Key_Down), expectedDown);
    QStringList expectedUp{rows.last()};
    for (auto it = rows.crbegin(); it != rows.crend(); ++it)
        expectedUp.append(*it);
    // The reversed list begins with the row the walk starts on, already added above, so that
    // duplicate is dropped. For rows a, b, c: [c] plus c, b, a, minus index 1, plus a gives [c, b,
    // a, a].
    expectedUp.removeAt(1);
    expectedUp.append(rows.first());
    QCOMPARE(walk(Qt::Key_Up), expectedUp);
}

// The row a context menu is for becomes the selection, so its commands and the screen agree.
void tst_SidebarView::rightClickSelectsTheRow()
{
    // Shown at a real size so visualItemRect gives the row's actual geometry instead of an empty
    // rect.
    sidebar()->resize(260, 800);
    sidebar()->show();
    QTreeWidget *list = sidebar()->list();
    QTreeWidgetItem *row = sidebar()->rowOf(MacSidebarItem::commands);
    QVERIFY(row);
    QCOMPARE(m_shell->model->router().selection(), MacSidebarItem::overview);
    // Emitted as the view itself would for a right-click at the row's centre.
    Q_EMIT list->customContextMenuRequested(list->visualItemRect(row).center());
    QCOMPARE(list->currentItem(), row);
    QCOMPARE(m_shell->model->router().selection(), MacSidebarItem::commands);
    // Any QMenu still open as a top-level widget is closed so it cannot outlast the test.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *menu = qobject_cast<QMenu *>(w))
            menu->close();
    }
}

void tst_SidebarView::contextMenus()
{
    // Built from WebLinks' host so the expected text follows whatever base URL is configured.
    const QString web = QStringLiteral("Open on ") + WebLinks::webSiteBaseURL().host();
    std::unique_ptr<QMenu> team(sidebar()->contextMenu(MacSidebarItem::team));
    QCOMPARE(team->actions().size(), 3);
    QCOMPARE(team->actions().at(0)->text(), QStringLiteral("New Team…"));
    QVERIFY(team->actions().at(1)->isSeparator());
    QCOMPARE(team->actions().at(2)->text(), web);

    // The restored session knows no login yet: pages under the user's path cannot be built.
    std::unique_ptr<QMenu> commands(sidebar()->contextMenu(MacSidebarItem::commands));
    QCOMPARE(commands->actions().size(), 1);
    QVERIFY(!commands->actions().at(0)->isEnabled());

    MacRouter &router = m_shell->model->router();
    // Starts from a path under the team page; "New Team…" must mark a pending creation, keep team
    // selected and clear the path.
    router.setPath({MacRoute::allTeams()}, MacSidebarItem::team);
    team->actions().at(0)->trigger();
    QVERIFY(router.pendingTeamCreation());
    QCOMPARE(router.selection(), MacSidebarItem::team);
    QVERIFY(router.currentPath().isEmpty());
}

void tst_SidebarView::markAllAsReadThroughTheInboxStore()
{
    MacAppModel &model = *m_shell->model;
    MacStoreRegistry &registry = model.registry();
    // The inbox screen already made the store: the sidebar uses that one.
    const auto inbox = registry.store<NotificationsStore>(QStringLiteral("notifications"), [this, &model] {
        return new NotificationsStore(m_shell->client, 1, &model.accountStatus());
    });
    // A non-zero count, so the drop to zero after the action is observable.
    model.accountStatus().setUnreadNotificationCount(4);
    std::unique_ptr<QMenu> menu(sidebar()->contextMenu(MacSidebarItem::notifications));
    QCOMPARE(menu->actions().size(), 3);
    QCOMPARE(menu->actions().at(0)->text(), QStringLiteral("Mark All as Read"));
    QVERIFY(menu->actions().at(1)->isSeparator());
    QVERIFY(menu->actions().at(2)->text().startsWith(QLatin1String("Open on ")));

    const qsizetype stores = registry.storeCount();
    menu->actions().at(0)->trigger();
    QCOMPARE(model.sidebarBadges().unreadNotifications, 0);
    // Exactly one request by that name, so the action neither skips the service nor sends it
    // twice.
    QCOMPARE(m_shell->client.names().count(QStringLiteral("MarkAllNotificationsAsRead")), 1);
    QCOMPARE(registry.storeCount(), stores);
}

void tst_SidebarView::accountChip()
{
    auto *chip = sidebar()->findChild<SidebarAccountChip *>();
    QVERIFY(chip);
    // The chip's parts are found by object name, independent of the layout.
    auto *name = chip->findChild<QLabel *>(QStringLiteral("accountChipName"));
    auto *plan = chip->findChild<QLabel *>(QStringLiteral("accountChipPlan"));
    // Restored session, profile not loaded, status unknown.
    QCOMPARE(name->text(), QStringLiteral("Account"));
    QVERIFY(plan->isHidden());
    QCOMPARE(chip->accessibleName(), QStringLiteral("Account"));
    std::unique_ptr<QMenu> menu(chip->accountMenu());
    QStringList titles;
    for (QAction *action : menu->actions())
        titles.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    QCOMPARE(titles, (QStringList{QStringLiteral("View Public Profile"), QStringLiteral("Plan & Billing"),
                                  QStringLiteral("Account Settings…"), QStringLiteral("-"), QStringLiteral("Sign Out…")}));
    // View Public Profile needs the user's path, which no loaded profile provides yet.
    QVERIFY(!menu->actions().at(0)->isEnabled());

    auto *avatar = chip->findChild<UserAvatarView *>(QStringLiteral("accountChipAvatar"));
    QVERIFY(!avatar->isKestrove());
    // The second status field decides the plan label: true gives "Pro" and isKestrove(), false
    // gives "Free" and clears it.
    m_shell->model->setAccount(MacAccountStatus{false, true});
    QCOMPARE(plan->text(), QStringLiteral("Pro"));
    QVERIFY(avatar->isKestrove());
    m_shell->model->setAccount(MacAccountStatus{false, false});
    QCOMPARE(plan->text(), QStringLiteral("Free"));
    QVERIFY(!avatar->isKestrove());

    MacRouter &router = m_shell->model->router();
    // Starts under the account item at another route; Plan & Billing must replace the whole path
    // with billing alone and bring the main window forward.
    router.setPath({MacRoute::auditLog()}, MacSidebarItem::account);
    menu->actions().at(1)->trigger();
    QCOMPARE(router.selection(), MacSidebarItem::account);
    QCOMPARE(router.currentPath(), MacRoutePath{MacRoute::billing()});
    QCOMPARE(m_shell->windows.calls.last(), QStringLiteral("open main"));

    // Index 4 is Sign Out, after the separator at 3; it only starts the confirmation and does not
    // sign out.
    menu->actions().at(4)->trigger();
    QVERIFY(m_shell->model->isConfirmingSignOut());
}

QTEST_MAIN(tst_SidebarView)
#include "tst_SidebarView.moc"
