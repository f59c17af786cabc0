/*
 * Tests MacRouter, which keeps the sidebar selection, one route stack per sidebar item, an
 * optional sheet, a pending deep-link destination and pending filters, plus the report period and
 * ranking category. open() maps each DeepLinkDestination onto that state, or returns a
 * SettingsTarget when the destination belongs in Settings. The tests check the outcome for every
 * kind in allKinds, that setters signal only on change, push and pop at the stack's edges, and
 * that reset() clears navigation while keeping the ranking and the period.
 */
#include "App/Navigation/MacRouter.h"

#include <QMap>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

// Lets DeepLinkDestination serve as a QTest data column.
Q_DECLARE_METATYPE(DeepLinkDestination)

namespace {

using D = DeepLinkDestination;
using K = DeepLinkDestination::Kind;

// Turns a stack into compact JSON text so stacks can be compared as strings, for example
// [{"command":{"id":42}}].
QString encoded(const MacRoutePath &path)
{
    QJsonArray array;
    for (const MacRoute &route : path)
        array.append(route.toJson());
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

// Gives "pane" or "pane:webhookId", such as integrations:7, and an empty string when open()
// returned no target.
QString describe(const std::optional<SettingsTarget> &target)
{
    if (!target)
        return {};
    QString text = SettingsPanes::rawValue(target->pane);
    if (target->webhookId)
        text += QLatin1Char(':') + QString::number(*target->webhookId);
    return text;
}

} // namespace

class tst_MacRouter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void openEveryDestination_data();
    void openEveryDestination();
    void openKeepsOtherStacks();
    void startsAtThisWeek();
    void settersNotifyOnlyOnChange();
    void pushPopAndSetPath();
    void resetKeepsRankingAndPeriod();
};

void tst_MacRouter::openEveryDestination_data()
{
    QTest::addColumn<DeepLinkDestination>("destination");
    QTest::addColumn<QString>("selection");  // selected item after opening
    QTest::addColumn<QString>("path");       // that item's stack, encoded
    QTest::addColumn<QString>("sheet");      // sheet id, or empty
    QTest::addColumn<QString>("settings");   // "pane[:webhook]", or empty

    // Outcomes are first gathered by kind so that rows can be emitted in allKinds order and
    // checked for completeness.
    struct Expected
    {
        D destination;
        QString selection;
        QString path;
        QString sheet;
        QString settings;
    };
    QMap<K, Expected> expected;
    const QString none = QStringLiteral("[]");
    // The router starts on `badges` with no sheet; rows that only yield a Settings target
    // leave it there.
    auto row = [&expected](const char *name, const D &d, const char *selection, const QString &path,
                           const char *sheet = "", const char *settings = "") {
        // A row's name must match the destination's case name, which catches a row filed under the
        // wrong destination.
        QVERIFY2(d.caseName() == QLatin1String(name), name);
        // A second row for the same kind would replace the first.
        expected.insert(d.kind, {d, QString::fromLatin1(selection), path, QString::fromLatin1(sheet),
                                 QString::fromLatin1(settings)});
    };
    row("overview", D::of(K::overview), "overview", none);
    row("agent", D::of(K::agent), "codingAgent", none);
    row("activity", D::of(K::activity), "codingActivity", none);
    row("commands", D::of(K::commands), "commands", none);
    row("profile", D::of(K::profile), "account", none);
    row("agentSession", D::agentSession(QStringLiteral("s1")), "sessions",
        QStringLiteral(R"([{"session":{"id":"s1","tab":"summary"}}])"));
    row("agentProject", D::agentProject(QStringLiteral("p1")), "projects", QStringLiteral(R"([{"project":{"id":"p1"}}])"));
    row("agentPrompts", D::of(K::agentPrompts), "prompts", none);
    row("agentSessions", D::of(K::agentSessions), "sessions", none);
    row("agentProjects", D::of(K::agentProjects), "projects", none);
    row("commandDetail", D::commandDetail(42), "commands", QStringLiteral(R"([{"command":{"id":42}}])"));
    row("profileDetail", D::of(K::profileDetail), "account", none);
    // Rows with a Settings target leave the selection on badges; their stack is checked separately
    // in the test.
    row("preferences", D::of(K::preferences), "badges", none, "", "preferences");
    row("linkedAccounts", D::of(K::linkedAccounts), "badges", none, "", "account");
    row("auditLog", D::of(K::auditLog), "account", QStringLiteral(R"([{"auditLog":{}}])"));
    row("notifications", D::of(K::notifications), "notifications", none);
    row("apiTokens", D::of(K::apiTokens), "badges", none, "", "integrations");
    row("webhooks", D::of(K::webhooks), "badges", none, "", "integrations");
    row("webhookDetail", D::webhookDetail(7), "badges", none, "", "integrations:7");
    row("devices", D::of(K::devices), "devices", none);
    row("mobileDevices", D::of(K::mobileDevices), "badges", none, "", "notifications");
    row("dotfiles", D::of(K::dotfiles), "dotfiles", none);
    row("aiUsage", D::of(K::aiUsage), "aiUsage", none);
    row("aiQueryHistory", D::of(K::aiQueryHistory), "aiQueryHistory", none);
    row("aiQueryHistoryDetail", D::aiQueryHistoryDetail(9), "aiQueryHistory", QStringLiteral(R"([{"aiQueryDetail":{"id":9}}])"));
    row("prompts", D::of(K::prompts), "prompts", none);
    row("shellAliases", D::of(K::shellAliases), "shellAliases", none);
    row("badges", D::of(K::badges), "badges", none);
    row("plans", D::of(K::plans), "account", QStringLiteral(R"([{"plans":{}}])"));
    row("downloads", D::of(K::downloads), "downloads", none);
    row("virtualInvoices", D::of(K::virtualInvoices), "virtualInvoices", none);
    row("settings", D::of(K::settings), "badges", none, "", "general");
    row("teams", D::of(K::teams), "team", none);
    row("teamDetail", D::teamDetail(5), "team", none);
    // Some destinations only raise a sheet over the team item, with the payload carried in the
    // sheet id, such as teamInvite-tk.
    row("teamInvitations", D::of(K::teamInvitations), "team", none, "invitations");
    row("teamInvite", D::teamInvite(QStringLiteral("tk")), "team", none, "teamInvite-tk");
    row("weeklyReport", D::weeklyReport(2024, 60), "reports", none);
    row("monthlyReport", D::monthlyReport(2024, 3), "reports", none);
    row("ranking", D::ranking(RankingCategory::teamCost), "ranking", none);
    // The public profile opens a sheet without moving off badges, so the billing stack pushed in
    // setup remains.
    row("publicProfile", D::publicProfile(QStringLiteral("ada")), "badges",
        QStringLiteral(R"([{"billing":{}}])"), "publicProfile-ada");

    // Every case of the destination, each with what opening it does.
    for (K kind : DeepLinkDestination::allKinds()) {
        const QString name = D::of(kind).caseName();
        // A kind added to the destination without a row here fails on this line.
        QVERIFY2(expected.contains(kind), qPrintable(QStringLiteral("no expected outcome for ") + name));
        const Expected &e = expected.value(kind);
        QTest::newRow(qPrintable(name)) << e.destination << e.selection << e.path << e.sheet << e.settings;
    }
    // With every kind present, equal sizes also rule out rows for kinds that allKinds does not
    // list.
    QCOMPARE(expected.size(), DeepLinkDestination::allKinds().size());
}

void tst_MacRouter::openEveryDestination()
{
    QFETCH(DeepLinkDestination, destination);
    QFETCH(QString, selection);
    QFETCH(QString, path);
    QFETCH(QString, sheet);
    QFETCH(QString, settings);

    MacRouter router;
    // Setup puts billing on badges and allTeams on every other item, so each row shows whether
    // open() replaces a stack.
    router.navigate(MacSidebarItem::badges, {MacRoute::billing()});
    // A stack pushed earlier on the destination's item is replaced, not extended.
    for (MacSidebarItem item : MacSidebarItems::all()) {
        if (item != MacSidebarItem::badges)
            router.setPath({MacRoute::allTeams()}, item);
    }
    // Selects badges again so that every row starts from the same selection, whatever setPath did
    // to it.
    router.setSelection(MacSidebarItem::badges);
    // Created after setup, so only changes made by open() are counted.
    QSignalSpy pathsSpy(&router, &MacRouter::pathsChanged);

    const auto target = router.open(destination);

    QCOMPARE(MacSidebarItems::rawValue(router.selection()), selection);
    // Stacks for Settings targets and for the public profile are checked in the block below
    // instead.
    if (settings.isEmpty() && destination.kind != K::publicProfile)
        QCOMPARE(encoded(router.currentPath()), path);
    QCOMPARE(router.sheet() ? router.sheet()->id() : QString(), sheet);
    QCOMPARE(describe(target), settings);
    // Settings targets and sheets of their own change no stack.
    if (!settings.isEmpty() || destination.kind == K::publicProfile) {
        QCOMPARE(pathsSpy.count(), 0);
        QCOMPARE(encoded(router.currentPath()), QStringLiteral(R"([{"billing":{}}])"));
    }
    // Side state carried by some destinations; every other kind must leave the ranking on its
    // default, commands.
    switch (destination.kind) {
    case K::teamDetail: QCOMPARE(router.selectedTeamId(), std::optional<qint64>(5)); break;
    case K::weeklyReport: QCOMPARE(router.reportPeriod(), ReportPeriod::week(2024, 60)); break;
    case K::monthlyReport: QCOMPARE(router.reportPeriod(), ReportPeriod::month(2024, 3)); break;
    case K::ranking: QCOMPARE(router.rankingCategory(), RankingCategory::teamCost); break;
    default: QCOMPARE(router.rankingCategory(), RankingCategory::commands);
    }
}

void tst_MacRouter::openKeepsOtherStacks()
{
    MacRouter router;
    router.navigate(MacSidebarItem::sessions, {MacRoute::session(QStringLiteral("old"))});
    router.navigate(MacSidebarItem::commands, {MacRoute::command(1)});

    // Opening a session replaces only the sessions stack and selects it; the commands stack is
    // untouched.
    router.open(D::agentSession(QStringLiteral("new")));

    QCOMPARE(router.selection(), MacSidebarItem::sessions);
    QCOMPARE(router.currentPath(), MacRoutePath{MacRoute::session(QStringLiteral("new"))});
    QCOMPARE(router.paths().value(MacSidebarItem::commands), MacRoutePath{MacRoute::command(1)});
}

namespace {
// QDate::weekNumber gives the ISO week and its own year, which near New Year can differ from the
// calendar year.
ReportPeriod weekOf(const QDate &day)
{
    int year = 0;
    const int week = day.weekNumber(&year);
    return ReportPeriod::week(year, week);
}
} // namespace

// The period is worked out when first asked for: this week, and setting that week again is no
// change.
void tst_MacRouter::startsAtThisWeek()
{
    MacRouter router;
    QSignalSpy period(&router, &MacRouter::reportPeriodChanged);
    // Sampled before and after the router is asked, so a date change between the two calls cannot
    // fail the test.
    const ReportPeriod before = weekOf(QDate::currentDate());
    const ReportPeriod first = router.reportPeriod();
    const ReportPeriod after = weekOf(QDate::currentDate());
    QVERIFY2(first == before || first == after, qPrintable(first.title(QLocale::c())));

    router.setReportPeriod(first);
    QCOMPARE(period.count(), 0);
    router.setReportPeriod(first.advanced(-1));
    QCOMPARE(period.count(), 1);
    QCOMPARE(router.reportPeriod(), first.advanced(-1));
}

void tst_MacRouter::settersNotifyOnlyOnChange()
{
    MacRouter router;
    QSignalSpy selection(&router, &MacRouter::selectionChanged);
    QSignalSpy sheet(&router, &MacRouter::sheetChanged);
    QSignalSpy period(&router, &MacRouter::reportPeriodChanged);
    QSignalSpy pending(&router, &MacRouter::pendingDestinationChanged);

    // The router starts on overview, so selecting it again sends nothing.
    router.setSelection(MacSidebarItem::overview);
    router.setSheet(MacSheet::invitations());
    // A repeated sheet or pending destination sends only one signal each.
    router.setSheet(MacSheet::invitations());
    router.setPendingDestination(D::commandDetail(3));
    router.setPendingDestination(D::commandDetail(3));
    QCOMPARE(selection.count(), 0);
    QCOMPARE(sheet.count(), 1);
    QCOMPARE(pending.count(), 1);

    // The period already shown is stored silently, but the navigation still happens.
    router.setReportPeriod(ReportPeriod::week(2024, 10));
    period.clear();
    // Opening the period already shown sends no period signal, yet still selects reports.
    router.open(D::weeklyReport(2024, 10));
    QCOMPARE(period.count(), 0);
    QCOMPARE(router.selection(), MacSidebarItem::reports);

    // A year beyond 32 bits is never wrapped into another period.
    router.setSelection(MacSidebarItem::overview);
    // The year here is 2^32 + 2024; the report period must remain week 10 of 2024 while reports is
    // still selected.
    router.open(D::weeklyReport(4294967296 + 2024, 10));
    QCOMPARE(router.reportPeriod(), ReportPeriod::week(2024, 10));
    QCOMPARE(router.selection(), MacSidebarItem::reports);
}

void tst_MacRouter::pushPopAndSetPath()
{
    MacRouter router;
    QSignalSpy paths(&router, &MacRouter::pathsChanged);
    // Popping with no stack at all sends nothing.
    router.pop(); // no stack at all
    QCOMPARE(paths.count(), 0);

    router.push(MacRoute::plans());
    // The same route may be pushed twice, and the stack keeps both.
    router.push(MacRoute::plans());
    QCOMPARE(router.currentPath(), (MacRoutePath{MacRoute::plans(), MacRoute::plans()}));
    router.pop();
    router.pop();
    router.pop(); // empty stack
    // Four signals from two pushes and two pops; the third pop on the empty stack sends none.
    QCOMPARE(paths.count(), 4);
    QVERIFY(router.currentPath().isEmpty());

    router.setPath({MacRoute::auditLog()}, MacSidebarItem::account);
    // Setting an identical path again sends no signal, so the count only rises to 5.
    router.setPath({MacRoute::auditLog()}, MacSidebarItem::account);
    QCOMPARE(paths.count(), 5);
}

void tst_MacRouter::resetKeepsRankingAndPeriod()
{
    MacRouter router;
    // Each open sets a different piece of state for reset() to clear or keep.
    router.open(D::ranking(RankingCategory::global));
    router.open(D::monthlyReport(2023, 2));
    router.open(D::teamDetail(8));
    router.open(D::teamInvite(QStringLiteral("t")));
    router.setPendingDestination(D::of(K::plans));
    router.setPendingSessionsFilter(SessionsFilterSeed{QStringLiteral("p"), std::nullopt, AgentBrand::codex});
    router.setPendingCommandsFilter(CommandsFilterSeed{QStringLiteral("git"), std::nullopt, std::nullopt, 1});
    router.setPendingTeamCreation(true);

    router.reset();

    QCOMPARE(router.selection(), MacSidebarItem::overview);
    QVERIFY(router.paths().isEmpty());
    QVERIFY(!router.sheet());
    QVERIFY(!router.selectedTeamId());
    QVERIFY(!router.pendingDestination());
    QVERIFY(!router.pendingSessionsFilter());
    QVERIFY(!router.pendingCommandsFilter());
    QVERIFY(!router.pendingTeamCreation());
    // Ranking and period survive the reset; everything else returns to its starting value.
    QCOMPARE(router.rankingCategory(), RankingCategory::global);
    QCOMPARE(router.reportPeriod(), ReportPeriod::month(2023, 2));
}

QTEST_GUILESS_MAIN(tst_MacRouter)
#include "tst_MacRouter.moc"
