/*
 * Turns a destination into text and a hash. Case names come from the generated kind table, read at
 * the row given by the enum value. description and logDescription share one payload formatter and
 * differ only in how text payloads are written: quoted, or passed through Log::priv. The hash
 * mixes in the kind and then only the fields that kind carries, so destinations that compare equal
 * hash alike.
 */
#include "DeepLinkDestination.h"

#include "SidebarItemTableData.h"

#include "Core/Logging.h"

#include <QHashFunctions>

#include <functional>

namespace {

using K = DeepLinkDestination::Kind;

QString quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// Labels only the fields the case carries. Numbers are formatted directly, but string payloads go
// through `text`, so each caller chooses quoting or privacy. Cases with no payload, such as
// overview, fall to default and give an empty string.
QString payloadDescription(const DeepLinkDestination &d, const std::function<QString(const QString &)> &text)
{
    switch (d.kind) {
    case K::agentSession: return QStringLiteral("sessionId: ") + text(d.text);
    case K::agentProject: return QStringLiteral("projectId: ") + text(d.text);
    case K::teamInvite: return QStringLiteral("token: ") + text(d.text);
    case K::publicProfile: return QStringLiteral("login: ") + text(d.text);
    case K::commandDetail: return QStringLiteral("commandId: %1").arg(d.number);
    case K::webhookDetail: return QStringLiteral("webhookId: %1").arg(d.number);
    case K::aiQueryHistoryDetail: return QStringLiteral("queryId: %1").arg(d.number);
    case K::teamDetail: return QStringLiteral("teamId: %1").arg(d.number);
    // The chained arg calls fill %1 with number and %2 with second, so the year always comes
    // before the week or month.
    case K::weeklyReport: return QStringLiteral("year: %1, week: %2").arg(d.number).arg(d.second);
    case K::monthlyReport: return QStringLiteral("year: %1, month: %2").arg(d.number).arg(d.second);
    case K::ranking: return QStringLiteral("category: ") + RankingCategories::rawValue(d.category);
    default: return {};
    }
}

// An empty payload leaves the bare case name, as in "overview"; any other payload is wrapped, as
// in "teamDetail(teamId: 7)".
QString withPayload(const QString &caseName, const QString &payload)
{
    return payload.isEmpty() ? caseName : caseName + QLatin1Char('(') + payload + QLatin1Char(')');
}

} // namespace

// Follows the generated table's row order, which is declaration order because each case's value is
// its row.
QList<DeepLinkDestination::Kind> DeepLinkDestination::allKinds()
{
    QList<Kind> kinds;
    for (const auto &c : SidebarItemTableData::kindCases)
        kinds.append(c.value);
    return kinds;
}

// The generated case table is in declaration order, made from the enum itself.
QString DeepLinkDestination::caseName() const
{
    return QString::fromLatin1(SidebarItemTableData::kindCases[std::size_t(kind)].name);
}

QString DeepLinkDestination::description() const
{
    // Text payloads are quoted: agentSession("abc") gives agentSession(sessionId: "abc").
    return withPayload(caseName(), payloadDescription(*this, quoted));
}

QString DeepLinkDestination::logDescription() const
{
    // Same shape as description, but text payloads are wrapped by Log::priv instead of quoted.
    // Number payloads and the ranking category are not marked private.
    return withPayload(caseName(), payloadDescription(*this, [](const QString &text) { return Log::priv(text); }));
}

size_t qHash(const DeepLinkDestination &d, size_t seed)
{
    // The kind is mixed in first, so cases with equal payloads, such as commandDetail(5) and
    // teamDetail(5), still hash apart.
    seed = qHashMulti(seed, int(d.kind));
    switch (d.kind) {
    case K::agentSession:
    case K::agentProject:
    case K::teamInvite:
    case K::publicProfile: return qHashMulti(seed, d.text);
    case K::commandDetail:
    case K::webhookDetail:
    case K::aiQueryHistoryDetail:
    case K::teamDetail: return qHashMulti(seed, d.number);
    case K::weeklyReport:
    case K::monthlyReport: return qHashMulti(seed, d.number, d.second);
    // The category is hashed by its raw name, the same text the description shows.
    case K::ranking: return qHashMulti(seed, RankingCategories::rawValue(d.category));
    // Payload-free cases hash only the kind. Their other fields hold defaults when made through
    // the factories, and those defaults take no part in equality between such values.
    default: return seed;
    }
}
