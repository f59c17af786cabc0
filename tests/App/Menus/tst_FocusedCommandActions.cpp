/*
 * Tests the data side of the menus that follow the focused screen, with no menu bar or window.
 * FocusedMenuState::of turns a MenuFocusedValues pointer into flags. SessionMenuModel::entries
 * lists the Session menu's entries with enabled and checked flags. SessionMenuModel::trigger runs
 * one item against the values, a clipboard and a BrowserOpener backed by a recording launcher.
 * Each test fills a MenuFocusedValues by hand.
 */
#include "Services/BrowserOpener.h"
#include "App/Menus/FocusedCommandActions.h"
#include "RecordingLinkLauncher.h"
#include "App/Menus/SessionMenuModel.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTest>

namespace {

// Joins the titles of enabled entries with commas and marks a checked entry with a trailing '*';
// disabled entries are left out. "Summary*,Timeline" means those two are enabled and Summary is
// checked. An empty list gives an empty string.
QString enabledItems(const QList<SessionMenuModel::Entry> &entries)
{
    QStringList on;
    for (const auto &entry : entries) {
        if (entry.isEnabled)
            on << entry.title + (entry.isChecked ? QStringLiteral("*") : QString());
    }
    return on.join(QLatin1Char(','));
}

} // namespace

class tst_FocusedCommandActions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void menuStateFollowsPublishedValues();
    void sessionMenu_data();
    void sessionMenu();
    void sessionMenuActions();
};

void tst_FocusedCommandActions::initTestCase()
{
    // Set before any test runs, so the title of the open-on-web entry, which carries the host,
    // matches the expected strings in the table.
    qputenv("ORVELLA_WEB_BASE_URL", "https://site.test");
}

void tst_FocusedCommandActions::menuStateFollowsPublishedValues()
{
    // A null pointer is allowed and gives all flags false.
    const FocusedMenuState none = FocusedMenuState::of(nullptr);
    QVERIFY(!none.openInNewWindow && !none.exportItem && !none.copyLink && !none.refresh);
    QVERIFY(!none.showsNotificationItems && !none.timelineFilters && !none.previousPeriod && !none.nextPeriod);

    MenuFocusedValues values;
    values.notificationActions = NotificationCommandActions{{}, [] {}};
    values.refreshAction = RefreshCommandAction{true, {}};
    values.periodNavigation = PeriodNavigationActions{true, false, {}, {}};
    values.timelineFilters = TimelineFilterActions{
        [](TimelineFilterActions::Filter f) { return f == TimelineFilterActions::Filter::errors; }, {}};
    FocusedMenuState state = FocusedMenuState::of(&values);
    QVERIFY(state.showsNotificationItems);
    QVERIFY(!state.markAsRead);
    QVERIFY(state.markAllAsRead);
    QVERIFY(!state.refresh); // a refresh is running
    QVERIFY(state.previousPeriod && !state.nextPeriod);
    QCOMPARE(state.timelineFilterOn, (std::array<bool, 5>{false, false, false, true, false}));

    values.refreshAction->isRefreshing = false;
    // A selected session is what enables openInNewWindow.
    values.selectedSession = SessionRef{QStringLiteral("s")};
    state = FocusedMenuState::of(&values);
    QVERIFY(state.refresh);
    QVERIFY(state.openInNewWindow);
    QCOMPARE(TimelineFilterActions::fromRawValue(QStringLiteral("api")), TimelineFilterActions::Filter::api);
    // The raw value match is case-sensitive, so "API" gives no filter.
    QVERIFY(!TimelineFilterActions::fromRawValue(QStringLiteral("API")));
}

void tst_FocusedCommandActions::sessionMenu_data()
{
    QTest::addColumn<bool>("hasWorkspace");
    QTest::addColumn<bool>("timelineTab");
    QTest::addColumn<bool>("hasTurnActions");
    QTest::addColumn<bool>("hasMenuActions"); // the detail has loaded
    QTest::addColumn<bool>("archived");
    QTest::addColumn<bool>("hasLink");
    QTest::addColumn<QString>("enabled");

    // These three entries are enabled only when the detail has loaded and a web link is known.
    const QString links = QStringLiteral("Share Image…,Copy Session Link,Open on site.test");
    // Without a workspace, not even the tab entries are enabled.
    QTest::newRow("no workspace") << false << false << false << false << false << false << "";
    QTest::newRow("loading, summary") << true << false << false << false << false << false << "Summary*,Timeline";
    QTest::newRow("loaded timeline") << true << true << true << true << false << true
                                     << "Summary,Timeline*,Expand All Turns,Collapse All Turns,Load More Events," + links;
    // An archived session loses Timeline but keeps the link entries. The second member below is
    // false for archived sessions.
    QTest::newRow("archived") << true << false << false << true << true << true << "Summary*," + links;
    // With no link, Share Image stays enabled while Copy Session Link and Open on the web drop
    // out.
    QTest::newRow("no web link") << true << false << false << true << false << false << "Summary*,Timeline,Share Image…";
}

void tst_FocusedCommandActions::sessionMenu()
{
    QFETCH(bool, hasWorkspace);
    QFETCH(bool, timelineTab);
    QFETCH(bool, hasTurnActions);
    QFETCH(bool, hasMenuActions);
    QFETCH(bool, archived);
    QFETCH(bool, hasLink);
    QFETCH(QString, enabled);

    MenuFocusedValues values;
    if (hasWorkspace) {
        SessionWorkspaceActions workspace;
        workspace.tab = timelineTab ? SessionTab::timeline : SessionTab::summary;
        workspace.selectTab = [](SessionTab) {};
        if (hasTurnActions)
            workspace.expandAll = workspace.collapseAll = workspace.loadMore = [] {};
        values.sessionWorkspace = workspace;
    }
    if (hasMenuActions) {
        values.sessionMenuActions = SessionMenuActions{
            hasLink ? std::optional(QUrl(QStringLiteral("https://site.test/users/a/coding-agent/session/s"))) : std::nullopt,
            !archived, [] {}};
    }
    QCOMPARE(enabledItems(SessionMenuModel::entries(&values)), enabled);
}

void tst_FocusedCommandActions::sessionMenuActions()
{
    MenuFocusedValues values;
    QList<SessionTab> selected;
    values.sessionWorkspace = SessionWorkspaceActions{SessionTab::timeline, [&](SessionTab t) { selected << t; }, {}, {}, {}};
    const QUrl link(QStringLiteral("https://site.test/users/a/coding-agent/session/s%2F1"));
    values.sessionMenuActions = SessionMenuActions{link, true, {}};
    RecordingLinkLauncher launcher;
    BrowserOpener browser(launcher);
    QClipboard *clipboard = QGuiApplication::clipboard();

    // Choosing the tab already shown keeps it shown.
    SessionMenuModel::trigger(SessionMenuModel::Item::timeline, &values, *clipboard, browser);
    SessionMenuModel::trigger(SessionMenuModel::Item::summary, &values, *clipboard, browser);
    QCOMPARE(selected, (QList<SessionTab>{SessionTab::timeline, SessionTab::summary}));

    // The clipboard gets the FullyEncoded form, so the escaped "%2F" survives. Only a text/plain
    // format is offered.
    SessionMenuModel::trigger(SessionMenuModel::Item::copyLink, &values, *clipboard, browser);
    QCOMPARE(clipboard->text(), link.toString(QUrl::FullyEncoded));
    QCOMPARE(clipboard->mimeData()->formats(), QStringList{QStringLiteral("text/plain")});

    SessionMenuModel::trigger(SessionMenuModel::Item::openOnWeb, &values, *clipboard, browser);
    // Open on the web goes through BrowserOpener to the recording launcher, which records the link
    // once.
    QCOMPARE(launcher.browserLinks, QList<QUrl>{link});

    // The values went away before the item ran: nothing happens.
    values.sessionMenuActions.reset();
    // After the reset, neither item records a link, so the launcher's count stays at 1.
    SessionMenuModel::trigger(SessionMenuModel::Item::openOnWeb, &values, *clipboard, browser);
    SessionMenuModel::trigger(SessionMenuModel::Item::shareImage, &values, *clipboard, browser);
    QCOMPARE(launcher.browserLinks.size(), 1);
}

QTEST_MAIN(tst_FocusedCommandActions)
#include "tst_FocusedCommandActions.moc"
