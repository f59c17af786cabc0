// The security log's answers of the service double: FetchUserAuditLogs pages a set of 57
// events, newest first, by "pagination.lastId" (events with a smaller id) and
// "pagination.limit", keeps only "filter.actionType"'s category when one is given, and reports
// the total of that category. The set holds every action the client knows, failed sign-ins,
// a JSON detail, two-letter and longer countries and events without a place or an agent.

#include "BuiltInHandlers.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>

#include <array>

namespace SecurityLogHandlers {
namespace {

// Builds each audit event from its index alone, so the 57 events are the same on every call and
// nothing is kept between calls. event() derives the action, place, agent, status and time from
// the index. The handler walks indices 0 to 56, which runs from newest to oldest because ids fall
// with the index. The category filter decides both the total and the page, while lastId and limit
// decide only the page.
constexpr int kEventCount = 57;
constexpr qint64 kNewestId = 4000;

struct ActionKind
{
    const char *action;
    const char *category;
};

// The index modulo 9 picks the action, so indices 1, 10, 19 and so on are login_failed. event()
// relies on that position when it marks failures.
constexpr std::array<ActionKind, 9> kActions = {{
    {"login_success", "auth"},      {"login_failed", "auth"},       {"password_changed", "security"},
    {"password_reset", "security"}, {"account_linked", "account"},  {"account_unlinked", "account"},
    {"passkey_added", "security"},  {"passkey_deleted", "security"}, {"account_deleted", "account"},
}};

constexpr std::array<const char *, 4> kAgents = {
    "Mozilla/5.0 (Macintosh; Intel Mac OS X 14_5) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/17.5 Safari/605.1.15",
    "Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/126.0 Safari/537.36 Edg/126.0",
    "orvella-cli/0.9.2",
    "python-requests/2.32.3",
};

// A null pointer from event()'s choices becomes JSON null, so the key stays in the event with a
// null value.
QJsonValue optionalText(const char *text)
{
    return text ? QJsonValue(QString::fromUtf8(text)) : QJsonValue(QJsonValue::Null);
}

QJsonObject event(int index)
{
    const ActionKind &kind = kActions[std::size_t(index) % kActions.size()];
    const bool failed = index % 9 == 1; // every login_failed is a failure
    // Indices 4, 9, 14 and so on have neither city nor country. Otherwise odd indices are Lisbon
    // and even ones Berlin, and the country is Germany at multiples of 3 and PT or DE by parity
    // elsewhere. So index 6 is Berlin, Germany and index 7 is Lisbon, PT.
    const char *city = index % 5 == 4 ? nullptr : (index % 2 ? "Lisbon" : "Berlin");
    const char *country = index % 5 == 4 ? nullptr : (index % 3 == 0 ? "Germany" : (index % 2 ? "PT" : "DE"));
    const char *agent = index % 6 == 5 ? nullptr : kAgents[std::size_t(index) % kAgents.size()];
    QJsonValue detail = QJsonValue::Null;
    if (index == 3)
        detail = QStringLiteral("{\"reason\":\"user_request\",\"via\":\"https://orvella.dev/reset\",\"attempt\":2}");
    else if (failed)
        detail = QStringLiteral("Wrong password");
    // Ids fall by 7 and times by 97 minutes per index: index 0 is id 4000, and index 56 is id
    // 3608, created 5432 minutes before the newest event.
    const qint64 id = kNewestId - qint64(index) * 7;
    const qint64 minutes = qint64(index) * 97;
    return QJsonObject{
        {"__typename", "AuditLog"},
        {"id", id},
        {"action", kind.action},
        {"actionType", kind.category},
        {"ipAddress", index % 8 == 7 ? QString() : QStringLiteral("203.0.113.%1").arg(index + 1)},
        {"city", optionalText(city)},
        {"country", optionalText(country)},
        {"userAgent", optionalText(agent)},
        {"method", index % 4 == 0 ? QJsonValue(QStringLiteral("passkey_assertion")) : QJsonValue(QJsonValue::Null)},
        {"status", failed ? "failure" : "success"},
        {"detail", detail},
        {"createdAt", QDateTime(QDate(2026, 12, 14), QTime(9, 0), Qt::UTC).addSecs(-minutes * 60)
                          .toString(Qt::ISODate)},
    };
}

const ServiceDoubleHandlers::Registration auditLogs("FetchUserAuditLogs", [](ServiceDouble::OperationCall &call)
    -> std::optional<QJsonObject> {
    const QJsonObject pagination = call.variables.value(QStringLiteral("pagination")).toObject();
    // Without lastId every id is below the default of 4001, so the page starts at the newest
    // event. lastId 3860 starts it at index 21 (id 3853).
    const qint64 lastId = pagination.value(QStringLiteral("lastId")).toInteger(kNewestId + 1);
    const qint64 limit = pagination.value(QStringLiteral("limit")).toInteger(20);
    const QString category = call.variables.value(QStringLiteral("filter")).toObject()
                                 .value(QStringLiteral("actionType")).toString();
    QJsonArray edges;
    qint64 total = 0;
    for (int index = 0; index < kEventCount; ++index) {
        const QJsonObject entry = event(index);
        if (!category.isEmpty() && entry.value(QStringLiteral("actionType")).toString() != category)
            continue;
        // Counting before the paging test makes totalCount the size of the whole category, not of
        // the page. With no category, limit 20 and lastId 3860, the page holds indices 21 to 40.
        ++total;
        if (entry.value(QStringLiteral("id")).toInteger() < lastId && edges.size() < limit)
            edges.append(entry);
    }
    const QJsonObject logs{{"__typename", "AuditLogConnection"}, {"edges", edges}, {"totalCount", total}};
    return ServiceDoubleHandlers::dataAnswer(QStringLiteral("fetchUser"),
                                             QJsonObject{{"__typename", "User"}, {"auditLogs", logs}});
});

} // namespace
} // namespace SecurityLogHandlers
