#pragma once

#include <QString>

#include <optional>
#include <vector>

// The filter categories of the security log, in the order the picker shows them.
enum class AuditLogCategory { Auth, Security, Account };

namespace AuditLogCategories {
std::vector<AuditLogCategory> all();
QString rawValue(AuditLogCategory category);
std::optional<AuditLogCategory> fromRawValue(const QString &raw);
QString title(AuditLogCategory category);
} // namespace AuditLogCategories

// The colour of an event's symbol, named after the system colour it stands for.
enum class AuditLogTint { Red, Green, Orange, Blue, Purple, Gray };

// One security event as the service recorded it. createdAt stays the text the service sent.
struct AuditLogEntry
{
    qint64 id = 0;
    QString action;
    QString actionType;
    QString ipAddress;
    std::optional<QString> city;
    std::optional<QString> country;
    std::optional<QString> userAgent;
    std::optional<QString> method;
    QString status;                 // "failure" marks a failed event
    std::optional<QString> detail;
    QString createdAt;

    bool isFailure() const { return status == QLatin1String("failure"); }
    // The detail when it is not empty, else the humanised action.
    QString title() const;
    QString statusText() const;
    QString symbolName() const;
    AuditLogTint tint() const;
    // City and country, each when not empty, joined by ", "; none when neither is left.
    std::optional<QString> locationText() const;
    // "<browser> on <platform>", one of them, or the agent's first word; none without an agent.
    std::optional<QString> deviceText() const;
};

// One event as one line of text: created-at, title, category, status, IP address, location,
// method and user agent, joined by tabs (an absent value as an empty text, the method as "—").
QString auditLogCopyLine(const AuditLogEntry &entry);
// A detail that is a JSON object or array, indented with sorted keys (slashes escaped as the
// service's own writer does); none for anything else.
std::optional<QString> prettyPrintedDetail(const QString &detail);
// The method humanised, or "—" when there is none.
QString auditLogMethodText(const std::optional<QString> &method);

// The category title of a known raw value, else the humanised value.
QString auditLogCategoryText(const QString &actionType);
// The device text of a user agent string, as AuditLogEntry::deviceText gives it.
std::optional<QString> deviceTextOfUserAgent(const std::optional<QString> &userAgent);
