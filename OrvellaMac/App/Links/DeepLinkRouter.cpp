/*
 * Turns an incoming link into a DeepLinkDestination by walking its decoded path components. parse
 * handles the scheme's auth and widget hosts, then dispatches on the first component to the
 * ranking, user, agent, settings and report helpers, each of which reads the rest of the list.
 * Numbers must be plain signed decimals that fit in 32 bits, and report periods must name a real
 * week or month in the years 1 to 9999. Unknown user and settings routes are logged with the route
 * passed through Log::priv. Settings falls back to the profile and reports fall back to the
 * overview.
 */
#include "DeepLinkRouter.h"

#include "Core/LogCategory.h"
#include "Core/Logging.h"
#include "Stores/Navigation/SidebarItemTable.h"
#include "Stores/ReportPeriod.h"

#include <limits>

Q_LOGGING_CATEGORY(lcDeepLinkRouter, "DeepLinkRouter")

namespace DeepLinkRouter {

namespace {

using D = DeepLinkDestination;
using K = DeepLinkDestination::Kind;

QString at(const QStringList &list, qsizetype i)
{
    // Returns an empty string past the end of the list, so callers can read optional components
    // without checking the size first.
    return i < list.size() ? list.at(i) : QString();
}

bool isDecimal(const QString &text, qsizetype from)
{
    // An empty remainder does not count as decimal, so "" and a lone "+" or "-" are rejected.
    if (from >= text.size())
        return false;
    for (qsizetype i = from; i < text.size(); ++i) {
        // Only ASCII 0–9 pass, so other Unicode digits are rejected before toLongLong sees them.
        if (text.at(i) < QLatin1Char('0') || text.at(i) > QLatin1Char('9'))
            return false;
    }
    return true;
}

// A decimal integer of native width: optional sign, digits only.
std::optional<qint64> parseInteger(const QString &text)
{
    const qsizetype from = text.startsWith(QLatin1Char('+')) || text.startsWith(QLatin1Char('-')) ? 1 : 0;
    if (!isDecimal(text, from))
        return std::nullopt;
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

// The period "<year>/<w|m>/<number>" names, with a year 1...9999, a week 1...52 (53 in a year
// that has one) and a month 1...12; anything else is none. The report screen steps a period by counting months from
// year 0 in an int, and names its days, so a year far beyond the calendar's is no period either.
std::optional<ReportPeriod> reportPeriod(const QString &yearText, const QString &kind, const QString &numberText)
{
    const auto year = parseInteger(yearText);
    const auto value = parseInteger(numberText);
    // Both parts must parse and the year must lie in 1–9999 before the int casts, so "0/m/1" and
    // "10000/w/1" give none.
    if (!year || !value || *year < 1 || *year > 9999)
        return std::nullopt;
    // The week limit depends on the year: week 53 passes only where weeksInYear returns 53 for
    // that year.
    if (kind == QLatin1String("w") && *value >= 1 && *value <= ReportPeriod::weeksInYear(int(*year)))
        return ReportPeriod::week(int(*year), int(*value));
    if (kind == QLatin1String("m") && *value >= 1 && *value <= 12)
        return ReportPeriod::month(int(*year), int(*value));
    return std::nullopt;
}

} // namespace

QStringList pathComponents(const QUrl &url)
{
    QStringList components;
    // Splitting the still-encoded path keeps an encoded slash ("%2F") inside its component.
    // SkipEmptyParts drops the empty pieces left by leading, trailing or doubled slashes.
    const QStringList pieces = url.path(QUrl::FullyEncoded).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &piece : pieces) {
        const QString decoded = QUrl::fromPercentEncoding(piece.toLatin1());
        // A component that decodes to just "/" is dropped, e.g. "/users/%2F/x" gives users, x.
        if (decoded != QLatin1String("/"))
            components.append(decoded);
    }
    return components;
}

std::optional<qint64> parseNumber(const QString &text)
{
    const auto value = parseInteger(text);
    // The 64-bit value is then bounded to qint32, so "2147483648" gives none while "-2147483648"
    // passes.
    if (!value || *value > std::numeric_limits<qint32>::max() || *value < std::numeric_limits<qint32>::min())
        return std::nullopt;
    return value;
}

std::optional<DeepLinkDestination> parse(const QUrl &url)
{
    // Scheme and host only: the path and query may carry invitation tokens or sign-in data.
    logInfo(lcDeepLinkRouter, "Parsing URL: %s", qUtf8Printable(Log::url(url)));
    const bool appScheme = url.scheme() == QLatin1String("orvella");
    // Sign-in returns are not destinations; IncomingURL picks them out before it calls parse.
    if (appScheme && url.host() == QLatin1String("auth"))
        return std::nullopt;
    const QStringList components = pathComponents(url);
    if (appScheme && url.host() == QLatin1String("widget")) {
        // Widget links always resolve, to the overview when the component is missing or unknown.
        return widgetDestination(components.isEmpty() ? std::nullopt : std::optional<QString>(components.first()));
    }
    if (components.isEmpty())
        return std::nullopt;
    const QString first = components.first();
    const QStringList rest = components.mid(1);
    if (first == QLatin1String("plans"))
        return D::of(K::plans);
    if (first == QLatin1String("ranking"))
        return rankingDestination(rest);
    if (first == QLatin1String("teams")) {
        // An invitation needs a token after "invite"; "teams/invite" alone falls back to the teams
        // page.
        if (rest.size() >= 2 && rest.at(0) == QLatin1String("invite"))
            return D::teamInvite(rest.at(1));
        return D::of(K::teams);
    }
    if (first == QLatin1String("users")) {
        if (rest.isEmpty())
            return std::nullopt;
        // A single component is a public profile, e.g. "users/name". Longer paths skip the login
        // and route on what follows it.
        if (rest.size() == 1)
            return D::publicProfile(rest.at(0));
        return userDestination(rest.mid(1));
    }
    return std::nullopt;
}

DeepLinkDestination widgetDestination(const std::optional<QString> &component)
{
    const QString c = component.value_or(QString());
    if (c == QLatin1String("agent"))
        return D::of(K::agent);
    if (c == QLatin1String("coding"))
        return D::of(K::activity);
    if (c == QLatin1String("custom"))
        return D::of(K::settings);
    return D::of(K::overview);
}

DeepLinkDestination rankingDestination(const QStringList &rest)
{
    const auto category = RankingCategories::fromSlug(at(rest, 0));
    return D::ranking(category.value_or(RankingCategory::commands));
}

std::optional<DeepLinkDestination> userDestination(const QStringList &rest)
{
    if (rest.isEmpty())
        return std::nullopt;
    const QString first = rest.first();
    const QStringList tail = rest.mid(1);
    if (first == QLatin1String("coding-agent"))
        return agentDestination(tail);
    if (first == QLatin1String("commands")) {
        // A command id that is missing or does not fit 32 bits falls through to the sidebar table
        // lookup below.
        if (const auto id = tail.isEmpty() ? std::nullopt : parseNumber(tail.first()))
            return D::commandDetail(*id);
    }
    if (first == QLatin1String("settings"))
        return settingsDestination(tail);
    if (first == QLatin1String("report"))
        return reportDestination(tail);
    // The pages of the sidebar's items, as their screen folders declare them.
    if (const auto kind = SidebarItemTable::linkDestination(rest))
        return D::of(*kind);
    logCritical(lcDeepLinkRouter, "Unknown user route: %s", qUtf8Printable(Log::priv(rest.join(QLatin1Char('/')))));
    return std::nullopt;
}

DeepLinkDestination agentDestination(const QStringList &rest)
{
    const QString first = at(rest, 0);
    // A session needs its id; "session" alone ends on the agent page.
    if (first == QLatin1String("session") && rest.size() >= 2)
        return D::agentSession(rest.at(1));
    if (first == QLatin1String("projects"))
        return rest.size() >= 2 ? D::agentProject(rest.at(1)) : D::of(K::agentProjects);
    // Only a bare "sessions" matches; "sessions/x" ends on the agent page.
    if (first == QLatin1String("sessions") && rest.size() == 1)
        return D::of(K::agentSessions);
    if (first == QLatin1String("prompts"))
        return D::of(K::agentPrompts);
    return D::of(K::agent);
}

DeepLinkDestination settingsDestination(const QStringList &rest)
{
    // No component opens the profile, the same place unknown settings routes end up.
    if (rest.isEmpty())
        return D::of(K::profile);
    // The settings pages that are no sidebar item's: the Settings window's panes and the
    // account's own pages.
    static const QList<std::pair<QLatin1String, K>> simple{
        {QLatin1String("preference"), K::preferences},   {QLatin1String("accounts"), K::linkedAccounts},
        {QLatin1String("audit-log"), K::auditLog},       {QLatin1String("mobile"), K::mobileDevices},
        {QLatin1String("subscriptions"), K::plans},      {QLatin1String("open-token"), K::apiTokens},
        {QLatin1String("team-invitations"), K::teamInvitations}};
    const QString first = rest.first();
    // The second component is parsed once for both numbered routes; a missing one reads as empty
    // and gives none.
    const auto second = parseNumber(at(rest, 1));
    // A history link without a valid number goes on to the table lookups below.
    if (first == QLatin1String("ai-query-history") && second)
        return D::aiQueryHistoryDetail(*second);
    if (first == QLatin1String("webhooks"))
        return second ? D::webhookDetail(*second) : D::of(K::webhooks);
    // The sidebar table is asked with "settings" put back in front, matching the form
    // userDestination passes it.
    if (const auto kind = SidebarItemTable::linkDestination(QStringList{QStringLiteral("settings")} + rest))
        return D::of(*kind);
    // Matched on the first component only, so "accounts/x" still opens linked accounts.
    for (const auto &[name, kind] : simple) {
        if (first == name)
            return D::of(kind);
    }
    logCritical(lcDeepLinkRouter, "Unknown settings route: %s", qUtf8Printable(Log::priv(rest.join(QLatin1Char('/')))));
    return D::of(K::profile);
}

DeepLinkDestination reportDestination(const QStringList &rest)
{
    // A link names the same periods a notification's link may: "Week 2147483647" or a month
    // the picker has no name for is no period.
    const auto period = rest.size() < 3 ? std::nullopt : reportPeriod(rest.at(0), rest.at(1), rest.at(2));
    if (!period)
        return D::of(K::overview);
    if (period->kind == ReportPeriod::Kind::Week)
        return D::weeklyReport(period->year, period->number);
    return D::monthlyReport(period->year, period->number);
}

std::optional<ReportPeriod> parseReportPeriod(const QString &path)
{
    const QStringList pieces = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // The first "report" component anchors the period, and the three after it are read, e.g.
    // "u/report/2024/w/12/x" gives week 12 of 2024.
    const qsizetype report = pieces.indexOf(QStringLiteral("report"));
    if (report < 0 || pieces.size() - report - 1 < 3)
        return std::nullopt;
    return reportPeriod(pieces.at(report + 1), pieces.at(report + 2), pieces.at(report + 3));
}

} // namespace DeepLinkRouter
