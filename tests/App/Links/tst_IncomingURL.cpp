/*
 * Checks how incoming links are sorted and routed. IncomingURL::classify picks out sign-in
 * callbacks on the app scheme and ignores links from other hosts, schemes or ports. For accepted
 * links, the rows expect the same destination that DeepLinkRouter::parse gives. Each row checks
 * both, so rows show where origin checking changes the result. Other tests check that the whole
 * callback link is kept, that logs hold only scheme and host, that each unknown route logs one
 * critical line, and that report periods are validated.
 */
#include "App/Links/DeepLinkRouter.h"
#include "App/Links/IncomingURL.h"
#include "Stores/ReportPeriod.h"

#include "LogCapture.h"

#include <QTest>

namespace {

// "authCallback", "ignored" or the destination's description.
QString classification(const IncomingURL &incoming)
{
    // destination() is dereferenced only after both other states are ruled out, so every incoming
    // link that is neither a callback nor ignored must carry a destination.
    if (incoming.isAuthCallback())
        return QStringLiteral("authCallback");
    if (incoming.isIgnored())
        return QStringLiteral("ignored");
    return incoming.destination()->description();
}

QString parsed(const QUrl &url)
{
    const auto destination = DeepLinkRouter::parse(url);
    // A null destination shows as "none", the text the rows use for links parse rejects.
    return destination ? destination->description() : QStringLiteral("none");
}

} // namespace

class tst_IncomingURL : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void classifiesAndParses_data();
    void classifiesAndParses();
    void authCallbackCarriesTheWholeLink();
    void logsNeitherPathNorQuery();
    void unknownRoutesAreLoggedOnce_data();
    void unknownRoutesAreLoggedOnce();
    void parseReportPeriod_data();
    void parseReportPeriod();
};

void tst_IncomingURL::classifiesAndParses_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("incoming");
    QTest::addColumn<QString>("destination"); // DeepLinkRouter::parse alone

    const QString site = QStringLiteral("https://orvella.dev");
    // Wraps newRow so each case is one call; incoming and destination are the expected texts for
    // classify and for parse alone.
    auto row = [](const char *name, const QString &link, const char *incoming, const char *destination) {
        QTest::newRow(name) << link << QString::fromUtf8(incoming) << QString::fromUtf8(destination);
    };
    // Sign-in callbacks never reach the parser.
    row("auth callback", QStringLiteral("orvella://auth/callback?token=t&refreshToken=r&uid=7"), "authCallback", "none");
    // A nested path under the auth host that ends in callback also counts as a callback.
    row("auth nested callback", QStringLiteral("orvella://auth/x/callback"), "authCallback", "none");
    // The auth host without a callback path is ignored, not routed.
    row("auth alone", QStringLiteral("orvella://auth"), "ignored", "none");
    row("auth login", QStringLiteral("orvella://auth/login"), "ignored", "none");
    // Widgets.
    row("widget agent", QStringLiteral("orvella://widget/agent"), "agent", "agent");
    row("widget coding", QStringLiteral("orvella://widget/coding"), "activity", "activity");
    row("widget custom", QStringLiteral("orvella://widget/custom"), "settings", "settings");
    row("widget alone", QStringLiteral("orvella://widget"), "overview", "overview");
    // Unknown widget paths fall back to overview rather than being ignored.
    row("widget other", QStringLiteral("orvella://widget/zzz"), "overview", "overview");
    // Other schemes and empty paths.
    row("mail link", QStringLiteral("mailto:someone@example.com"), "ignored", "none");
    row("empty path", site, "ignored", "none");
    row("root path", site + QStringLiteral("/"), "ignored", "none");
    // Path matching is case-sensitive, so /Plans is an unknown route.
    row("capitalised Plans", site + QStringLiteral("/Plans"), "ignored", "none");
    row("unknown first", site + QStringLiteral("/docs"), "ignored", "none");
    // Top level.
    row("plans monthly", site + QStringLiteral("/plans/monthly"), "plans", "plans");
    // Only the web site's own host and the app scheme are taken from outside.
    row("plans on another host", QStringLiteral("https://example.org/plans"), "ignored", "plans");
    row("invite on another host", QStringLiteral("https://evil.example/teams/invite/X"), "ignored", "teamInvite(token: \"X\")");
    row("plans over ftp", QStringLiteral("ftp://x/plans"), "ignored", "plans");
    row("site host over http", QStringLiteral("http://orvella.dev/plans"), "ignored", "plans");
    row("site host on another port", QStringLiteral("https://orvella.dev:8443/plans"), "ignored", "plans");
    // Host comparison ignores letter case, unlike the path.
    row("site host in capitals", QStringLiteral("https://ORVELLA.dev/plans"), "plans", "plans");
    row("app scheme open plans", QStringLiteral("orvella://open/plans"), "plans", "plans");
    row("ranking", site + QStringLiteral("/ranking"), "ranking(category: commands)", "ranking(category: commands)");
    // Segments after the category are dropped, and team-ai-usage maps to teamAiUsage.
    row("ranking team ai extra", site + QStringLiteral("/ranking/team-ai-usage/extra"), "ranking(category: teamAiUsage)", "ranking(category: teamAiUsage)");
    row("ranking cc-time", site + QStringLiteral("/ranking/cc-time"), "ranking(category: time)", "ranking(category: time)");
    // An unknown or missing ranking category falls back to commands.
    row("ranking other", site + QStringLiteral("/ranking/other"), "ranking(category: commands)", "ranking(category: commands)");
    // invite without a token falls back to the teams page, as do other teams sub-paths.
    row("teams invite alone", site + QStringLiteral("/teams/invite"), "teams", "teams");
    // Only the segment right after invite is the token; later segments are dropped.
    row("teams invite token", site + QStringLiteral("/teams/invite/tok3n/x"), "teamInvite(token: \"tok3n\")", "teamInvite(token: \"tok3n\")");
    row("teams abc def", site + QStringLiteral("/teams/abc/def"), "teams", "teams");
    row("users alone", site + QStringLiteral("/users"), "ignored", "none");
    row("user profile", site + QStringLiteral("/users/ada"), "publicProfile(login: \"ada\")", "publicProfile(login: \"ada\")");
    row("user profile slash", site + QStringLiteral("/users/ada/"), "publicProfile(login: \"ada\")", "publicProfile(login: \"ada\")");
    // Percent-encoding is undone after the path is split, so %2F stays inside the login as a/b.
    row("encoded login", site + QStringLiteral("/users/a%2Fb"), "publicProfile(login: \"a/b\")", "publicProfile(login: \"a/b\")");
    // On the app scheme only the open host carries site paths; a users host is ignored.
    row("app scheme users host", QStringLiteral("orvella://users/ada"), "ignored", "none");
    row("app scheme open users", QStringLiteral("orvella://open/users/ada"), "publicProfile(login: \"ada\")", "publicProfile(login: \"ada\")");
    // User pages.
    row("user overview", site + QStringLiteral("/users/ada/overview"), "overview", "overview");
    row("user timeline", site + QStringLiteral("/users/ada/timeline"), "overview", "overview");
    row("user wrapped", site + QStringLiteral("/users/ada/wrapped"), "overview", "overview");
    row("user activity", site + QStringLiteral("/users/ada/activity"), "activity", "activity");
    row("user coding-activity", site + QStringLiteral("/users/ada/coding-activity"), "activity", "activity");
    // An unknown user page gives no destination at all, unlike unknown widget or settings pages.
    row("user other", site + QStringLiteral("/users/ada/other"), "ignored", "none");
    row("command 42", QStringLiteral("orvella://open/users/ada/commands/42"), "commandDetail(commandId: 42)", "commandDetail(commandId: 42)");
    row("command -3", site + QStringLiteral("/users/ada/commands/-3"), "commandDetail(commandId: -3)", "commandDetail(commandId: -3)");
    // Command ids are read as 32-bit signed ints with an optional sign, so +7 gives 7 and
    // -2147483648 fits. 2147483648 overflows and, like abc or a bare sign, falls back to the
    // commands list.
    row("command +7", site + QStringLiteral("/users/ada/commands/+7"), "commandDetail(commandId: 7)", "commandDetail(commandId: 7)");
    row("command overflow", site + QStringLiteral("/users/ada/commands/2147483648"), "commands", "commands");
    row("command int min", site + QStringLiteral("/users/ada/commands/-2147483648"), "commandDetail(commandId: -2147483648)", "commandDetail(commandId: -2147483648)");
    row("command abc", site + QStringLiteral("/users/ada/commands/abc"), "commands", "commands");
    row("command sign alone", site + QStringLiteral("/users/ada/commands/-"), "commands", "commands");
    row("commands", site + QStringLiteral("/users/ada/commands"), "commands", "commands");
    // Coding agent.
    row("agent session", site + QStringLiteral("/users/ada/coding-agent/session/s-1"), "agentSession(sessionId: \"s-1\")", "agentSession(sessionId: \"s-1\")");
    // session with no id, and sessions with an extra segment, fall back to the agent page.
    row("agent session alone", site + QStringLiteral("/users/ada/coding-agent/session"), "agent", "agent");
    row("agent sessions", site + QStringLiteral("/users/ada/coding-agent/sessions"), "agentSessions", "agentSessions");
    row("agent sessions x", site + QStringLiteral("/users/ada/coding-agent/sessions/x"), "agent", "agent");
    row("agent project", site + QStringLiteral("/users/ada/coding-agent/projects/p9"), "agentProject(projectId: \"p9\")", "agentProject(projectId: \"p9\")");
    row("agent projects", site + QStringLiteral("/users/ada/coding-agent/projects"), "agentProjects", "agentProjects");
    // prompts ignores any segments after it.
    row("agent prompts x", site + QStringLiteral("/users/ada/coding-agent/prompts/x"), "agentPrompts", "agentPrompts");
    row("agent claude-code", site + QStringLiteral("/users/ada/coding-agent/claude-code"), "agent", "agent");
    row("agent alone", site + QStringLiteral("/users/ada/coding-agent"), "agent", "agent");
    // Settings pages.
    row("settings", site + QStringLiteral("/users/ada/settings"), "profile", "profile");
    // Unknown settings pages fall back to profile, while settings/profile gives profileDetail.
    row("settings nope", site + QStringLiteral("/users/ada/settings/nope"), "profile", "profile");
    row("settings profile", site + QStringLiteral("/users/ada/settings/profile"), "profileDetail", "profileDetail");
    row("settings github-app", site + QStringLiteral("/users/ada/settings/github-app"), "profile", "profile");
    row("settings preference", site + QStringLiteral("/users/ada/settings/preference"), "preferences", "preferences");
    row("settings accounts", site + QStringLiteral("/users/ada/settings/accounts"), "linkedAccounts", "linkedAccounts");
    row("settings audit-log", site + QStringLiteral("/users/ada/settings/audit-log"), "auditLog", "auditLog");
    row("settings notifications", site + QStringLiteral("/users/ada/settings/notifications"), "notifications", "notifications");
    row("settings devices", site + QStringLiteral("/users/ada/settings/devices"), "devices", "devices");
    row("settings mobile", site + QStringLiteral("/users/ada/settings/mobile"), "mobileDevices", "mobileDevices");
    row("settings dotfiles", site + QStringLiteral("/users/ada/settings/dotfiles"), "dotfiles", "dotfiles");
    row("settings ai-usage", site + QStringLiteral("/users/ada/settings/ai-usage"), "aiUsage", "aiUsage");
    // credits shares the aiUsage destination.
    row("settings credits", site + QStringLiteral("/users/ada/settings/credits"), "aiUsage", "aiUsage");
    row("settings ai query", site + QStringLiteral("/users/ada/settings/ai-query-history/42"), "aiQueryHistoryDetail(queryId: 42)", "aiQueryHistoryDetail(queryId: 42)");
    // A non-numeric query id falls back to the history list.
    row("settings ai query bad id", site + QStringLiteral("/users/ada/settings/ai-query-history/x"), "aiQueryHistory", "aiQueryHistory");
    // Both ccusage pages lead to the agent destination.
    row("settings ccusage", site + QStringLiteral("/users/ada/settings/ccusage"), "agent", "agent");
    row("settings ccusagev2", site + QStringLiteral("/users/ada/settings/ccusagev2"), "agent", "agent");
    row("settings prompts", site + QStringLiteral("/users/ada/settings/prompts"), "prompts", "prompts");
    row("settings shell-aliases", site + QStringLiteral("/users/ada/settings/shell-aliases"), "shellAliases", "shellAliases");
    row("settings badges", site + QStringLiteral("/users/ada/settings/badges"), "badges", "badges");
    row("settings downloads", site + QStringLiteral("/users/ada/settings/downloads"), "downloads", "downloads");
    row("settings virtual-invoices", site + QStringLiteral("/users/ada/settings/virtual-invoices"), "virtualInvoices", "virtualInvoices");
    row("settings webhook", site + QStringLiteral("/users/ada/settings/webhooks/7"), "webhookDetail(webhookId: 7)", "webhookDetail(webhookId: 7)");
    row("settings webhooks", site + QStringLiteral("/users/ada/settings/webhooks"), "webhooks", "webhooks");
    // subscriptions opens the plans page.
    row("settings subscriptions", site + QStringLiteral("/users/ada/settings/subscriptions"), "plans", "plans");
    row("settings open-token", site + QStringLiteral("/users/ada/settings/open-token"), "apiTokens", "apiTokens");
    row("settings teams", site + QStringLiteral("/users/ada/settings/teams"), "teams", "teams");
    row("settings team-invitations", site + QStringLiteral("/users/ada/settings/team-invitations"), "teamInvitations", "teamInvitations");
    // Reports.
    row("report week 53", site + QStringLiteral("/users/ada/report/2020/w/53"), "weeklyReport(year: 2020, week: 53)", "weeklyReport(year: 2020, week: 53)");
    row("report month 12", site + QStringLiteral("/users/ada/report/2024/m/12"), "monthlyReport(year: 2024, month: 12)", "monthlyReport(year: 2024, month: 12)");
    // Once shown as "Week 2147483647, 2147483647" and as a month picker with nothing chosen.
    row("report week 53 of a year without one", site + QStringLiteral("/users/ada/report/2021/w/53"), "overview", "overview");
    row("report week 60", site + QStringLiteral("/users/ada/report/2024/w/60"), "overview", "overview");
    row("report week 0", site + QStringLiteral("/users/ada/report/2024/w/0"), "overview", "overview");
    row("report week int max", site + QStringLiteral("/users/ada/report/2147483647/w/2147483647"), "overview", "overview");
    row("report month 13", site + QStringLiteral("/users/ada/report/2024/m/13"), "overview", "overview");
    row("report month int min", site + QStringLiteral("/users/ada/report/2024/m/-2147483648"), "overview", "overview");
    // Years run from 1 to 9999; 0, 10000, int max and values past 32 bits all fall back to
    // overview.
    row("report year over 32 bits", site + QStringLiteral("/users/ada/report/2147483648/m/1"), "overview", "overview");
    row("report year int max", site + QStringLiteral("/users/ada/report/2147483647/m/1"), "overview", "overview");
    row("report year 0", site + QStringLiteral("/users/ada/report/0/w/1"), "overview", "overview");
    row("report year 9999", site + QStringLiteral("/users/ada/report/9999/m/12"), "monthlyReport(year: 9999, month: 12)", "monthlyReport(year: 9999, month: 12)");
    row("report year 10000", site + QStringLiteral("/users/ada/report/10000/m/1"), "overview", "overview");
    // Segments after the period number are ignored.
    row("report month", site + QStringLiteral("/users/ada/report/2024/m/3/x"), "monthlyReport(year: 2024, month: 3)", "monthlyReport(year: 2024, month: 3)");
    // Only w and m are period kinds, so q falls back to overview.
    row("report quarter", site + QStringLiteral("/users/ada/report/2024/q/1"), "overview", "overview");
    row("report short", site + QStringLiteral("/users/ada/report/2024/w"), "overview", "overview");
    row("report bad year", site + QStringLiteral("/users/ada/report/y/w/1"), "overview", "overview");
}

void tst_IncomingURL::classifiesAndParses()
{
    QFETCH(QString, link);
    QFETCH(QString, incoming);
    QFETCH(QString, destination);

    const QUrl url(link);
    // A malformed row fails here by name instead of feeding an invalid URL to classify.
    QVERIFY2(url.isValid(), qPrintable(link));
    QCOMPARE(classification(IncomingURL::classify(url)), incoming);
    QCOMPARE(parsed(url), destination);
}

void tst_IncomingURL::authCallbackCarriesTheWholeLink()
{
    const QUrl url(QStringLiteral("orvella://auth/callback?token=abc&refreshToken=def&uid=42"));
    const IncomingURL incoming = IncomingURL::classify(url);
    // The callback keeps the full link, query included, so the token, refresh token and uid reach
    // whoever handles it.
    QVERIFY(incoming.authCallback());
    QCOMPARE(incoming.authCallback()->url, url);
}

// An invitation token or a sign-in query in the log would hand them to anyone who reads it.
void tst_IncomingURL::logsNeitherPathNorQuery()
{
    LogCapture capture;
    DeepLinkRouter::parse(QUrl(QStringLiteral("https://orvella.dev/teams/invite/SECRET-TOKEN?x=QUERYVALUE")));
    const QStringList lines = capture.messages(QStringLiteral("DeepLinkRouter"));
    // The router logs exactly one line, holding just scheme and host.
    QCOMPARE(lines, QStringList{QStringLiteral("Parsing URL: https://orvella.dev")});
}

void tst_IncomingURL::unknownRoutesAreLoggedOnce_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expectedLine");
    // The unknown part of the route is logged as <private>, never as its text.
    QTest::newRow("user") << QStringLiteral("/users/ada/other/x") << QStringLiteral("Unknown user route: <private>");
    // Falling back to profile still logs the settings route as unknown.
    QTest::newRow("settings") << QStringLiteral("/users/ada/settings/nope") << QStringLiteral("Unknown settings route: <private>");
}

void tst_IncomingURL::unknownRoutesAreLoggedOnce()
{
    QFETCH(QString, path);
    QFETCH(QString, expectedLine);
    LogCapture capture;
    DeepLinkRouter::parse(QUrl(QStringLiteral("https://orvella.dev") + path));
    QStringList errors;
    // Only critical messages in the router's category count, so its other log lines do not break
    // the single-line check.
    for (const auto &entry : capture.entries()) {
        if (entry.category == QLatin1String("DeepLinkRouter") && entry.type == QtCriticalMsg)
            errors.append(entry.message);
    }
    QCOMPARE(errors, QStringList{expectedLine});
}

void tst_IncomingURL::parseReportPeriod_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("found");
    QTest::addColumn<bool>("isWeek");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("number");

    QTest::newRow("month 12") << "report/2024/m/12" << true << false << 2024 << 12;
    QTest::newRow("week 53") << "/users/ada/report/2020/w/53" << true << true << 2020 << 53;
    // Week 53 is accepted only for years whose ISO calendar has one.
    QTest::newRow("week 53, 2026") << "report/2026/w/53" << true << true << 2026 << 53;
    QTest::newRow("week 53, year 4") << "report/4/w/53" << true << true << 4 << 53;
    // Week 53 of a year without one would show ISO week 1 of the next year under its name.
    QTest::newRow("week 53, 2021") << "report/2021/w/53" << false << false << 0 << 0;
    QTest::newRow("week 53, 2024") << "report/2024/w/53" << false << false << 0 << 0;
    QTest::newRow("week 53, year 9999") << "report/9999/w/53" << false << false << 0 << 0;
    QTest::newRow("week 52, 2021") << "report/2021/w/52" << true << true << 2021 << 52;
    // The report segment may follow any prefix or none.
    QTest::newRow("week 0") << "x/report/2024/w/0" << false << false << 0 << 0;
    QTest::newRow("week 60") << "/users/ada/report/2024/w/60" << false << false << 0 << 0;
    QTest::newRow("month 13") << "report/2024/m/13" << false << false << 0 << 0;
    QTest::newRow("year 1") << "report/1/m/1" << true << false << 1 << 1;
    QTest::newRow("year 0") << "report/0/m/1" << false << false << 0 << 0;
    QTest::newRow("year int max") << "report/2147483647/w/1" << false << false << 0 << 0;
    // Only the first report segment is read; a bad first period is not rescued by a later valid
    // one.
    QTest::newRow("first report wins") << "report/2024/w/1/report/2025/w/2" << true << true << 2024 << 1;
    QTest::newRow("only first report") << "report/abc/w/1/report/2025/w/2" << false << false << 0 << 0;
    QTest::newRow("too short") << "report/2024/w" << false << false << 0 << 0;
    QTest::newRow("no report") << "users/ada" << false << false << 0 << 0;
}

void tst_IncomingURL::parseReportPeriod()
{
    QFETCH(QString, path);
    QFETCH(bool, found);
    QFETCH(bool, isWeek);
    QFETCH(int, year);
    QFETCH(int, number);

    // Rows with found false carry zeros that are never read.
    const auto period = DeepLinkRouter::parseReportPeriod(path);
    QCOMPARE(period.has_value(), found);
    if (found)
        QCOMPARE(*period, isWeek ? ReportPeriod::week(year, number) : ReportPeriod::month(year, number));
}

QTEST_GUILESS_MAIN(tst_IncomingURL)
#include "tst_IncomingURL.moc"
