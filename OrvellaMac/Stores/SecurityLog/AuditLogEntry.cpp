/*
 * Turns raw audit log entries into the text, symbol name and tint a security log shows, and into a
 * tab-separated copy line. Categories map to and from their raw strings through one ordered list.
 * Unknown action types and methods fall back to humanizedIdentifier. Device text comes from the
 * user agent, matched against an ordered browser table and platform table; when neither matches,
 * the agent's first word is used.
 */
#include "AuditLogEntry.h"

#include "Core/EnumFromText.h"
#include "Stores/LinkedAccounts/IdentifierText.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QStringList>

#include <array>
#include <utility>

std::vector<AuditLogCategory> AuditLogCategories::all()
{
    // fromRawValue searches only this list, so a category left out of it could never be parsed.
    return {AuditLogCategory::Auth, AuditLogCategory::Security, AuditLogCategory::Account};
}

QString AuditLogCategories::rawValue(AuditLogCategory category)
{
    switch (category) {
    case AuditLogCategory::Auth: return QStringLiteral("auth");
    case AuditLogCategory::Security: return QStringLiteral("security");
    case AuditLogCategory::Account: return QStringLiteral("account");
    }
    // Reached only for a value outside the three enumerators.
    return {};
}

std::optional<AuditLogCategory> AuditLogCategories::fromRawValue(const QString &raw)
{
    return enumFromText(all(), [](AuditLogCategory category) { return rawValue(category); }, raw);
}

QString AuditLogCategories::title(AuditLogCategory category)
{
    switch (category) {
    case AuditLogCategory::Auth: return QCoreApplication::translate("AuditLogCategory", "Authentication");
    case AuditLogCategory::Security: return QCoreApplication::translate("AuditLogCategory", "Security");
    case AuditLogCategory::Account: return QCoreApplication::translate("AuditLogCategory", "Account");
    }
    return {};
}

QString auditLogCategoryText(const QString &actionType)
{
    // Known raw values get their translated title, e.g. "security" gives Security; any other
    // action type is humanized instead.
    if (const auto category = AuditLogCategories::fromRawValue(actionType))
        return AuditLogCategories::title(*category);
    return humanizedIdentifier(actionType);
}

QString AuditLogEntry::title() const
{
    // A present but empty detail counts as absent, so the action name is humanized.
    if (detail && !detail->isEmpty())
        return *detail;
    return humanizedIdentifier(action);
}

QString AuditLogEntry::statusText() const
{
    return isFailure() ? QCoreApplication::translate("AuditLogEntry", "Failed")
                       : QCoreApplication::translate("AuditLogEntry", "Succeeded");
}

QString AuditLogEntry::symbolName() const
{
    // Failure is tested first, so a failed entry gets the warning symbol whatever its action;
    // login_failed gets it even when its status is not a failure.
    if (isFailure() || action == QLatin1String("login_failed"))
        return QStringLiteral("exclamationmark.triangle.fill");
    if (action == QLatin1String("login_success"))
        return QStringLiteral("person.badge.shield.checkmark.fill");
    if (action == QLatin1String("password_changed") || action == QLatin1String("password_reset"))
        return QStringLiteral("key.fill");
    if (action == QLatin1String("account_linked") || action == QLatin1String("account_unlinked"))
        return QStringLiteral("link");
    if (action == QLatin1String("passkey_added") || action == QLatin1String("passkey_deleted"))
        return QStringLiteral("person.badge.key.fill");
    if (action == QLatin1String("account_deleted"))
        return QStringLiteral("trash.fill");
    return QStringLiteral("shield.fill");
}

AuditLogTint AuditLogEntry::tint() const
{
    // Same precedence as symbolName: failure wins, then the action decides; account_deleted shares
    // red with failures, and unknown actions are gray.
    if (isFailure())
        return AuditLogTint::Red;
    if (action == QLatin1String("login_success"))
        return AuditLogTint::Green;
    if (action == QLatin1String("password_changed") || action == QLatin1String("password_reset"))
        return AuditLogTint::Orange;
    if (action == QLatin1String("account_linked") || action == QLatin1String("account_unlinked"))
        return AuditLogTint::Blue;
    if (action == QLatin1String("passkey_added") || action == QLatin1String("passkey_deleted"))
        return AuditLogTint::Purple;
    if (action == QLatin1String("account_deleted"))
        return AuditLogTint::Red;
    return AuditLogTint::Gray;
}

std::optional<QString> AuditLogEntry::locationText() const
{
    // City, then country, joined by a comma, e.g. "Lyon" and "France" give "Lyon, France"; with
    // only one present, that one alone is used.
    QStringList parts;
    if (city && !city->isEmpty())
        parts.append(*city);
    if (country && !country->isEmpty())
        parts.append(*country);
    if (parts.isEmpty())
        return std::nullopt;
    return parts.join(QStringLiteral(", "));
}

std::optional<QString> AuditLogEntry::deviceText() const
{
    // Delegates to the free function, so entries and bare user agents share one parsing.
    return deviceTextOfUserAgent(userAgent);
}

namespace {


// Row order decides when several keys occur: the first row found wins.
constexpr std::pair<const char *, const char *> browserTable[] = {
    {"Orvella", "Orvella"},       {"Edg/", "Edge"},
    {"OPR/", "Opera"},            {"Firefox/", "Firefox"},
    {"Chrome/", "Chrome"},        {"CriOS/", "Chrome"},
    {"Version/", "Safari"},       {"curl/", "curl"},
    {"Go-http-client", "Go HTTP client"}, {"okhttp", "OkHttp"},
    {"python-requests", "Python Requests"},
};

// Matched case-sensitively, unlike the browser table; Android comes before Linux, so an agent
// naming both is reported as Android.
constexpr std::pair<const char *, const char *> platformTable[] = {
    {"iPhone", "iOS"},       {"iPad", "iPadOS"},   {"Android", "Android"},
    {"Macintosh", "macOS"},  {"Mac OS X", "macOS"}, {"macOS", "macOS"},
    {"Windows", "Windows"},  {"CrOS", "ChromeOS"}, {"Linux", "Linux"},
};

// Scans the table in order and gives the name of the first key the agent contains anywhere; none
// when no key occurs.
template<std::size_t N>
std::optional<QString> lookUp(const QString &agent, const std::pair<const char *, const char *> (&table)[N],
                              Qt::CaseSensitivity sensitivity)
{
    for (const auto &[key, name] : table) {
        if (agent.contains(QLatin1String(key), sensitivity))
            return QString::fromLatin1(name);
    }
    return std::nullopt;
}

// Only spaces and tabs are stripped from both ends; unlike QString::trimmed, other whitespace such
// as a newline stays.
QString trimmedSpacesAndTabs(const QString &text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    const auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    while (start < end && blank(text[start]))
        ++start;
    while (end > start && blank(text[end - 1]))
        --end;
    return text.mid(start, end - start);
}

} // namespace

std::optional<QString> deviceTextOfUserAgent(const std::optional<QString> &userAgent)
{
    if (!userAgent)
        return std::nullopt;
    // An agent made only of spaces and tabs gives none, like an absent one.
    const QString agent = trimmedSpacesAndTabs(*userAgent);
    if (agent.isEmpty())
        return std::nullopt;
    // Browser keys match in any case, e.g. "CURL/8" still finds the curl row.
    const auto browser = lookUp(agent, browserTable, Qt::CaseInsensitive);
    const auto platform = lookUp(agent, platformTable, Qt::CaseSensitive);
    // With both found the result is "<browser> on <platform>"; with one alone, that one is
    // returned as it is.
    if (browser && platform)
        return QCoreApplication::translate("AuditLogEntry", "%1 on %2").arg(*browser, *platform);
    if (browser)
        return browser;
    if (platform)
        return platform;
    // Neither table matched: the first space-separated word is used, cut at its first slash, e.g.
    // "SomeTool/2.1 extra" gives "SomeTool".
    const QStringList words = agent.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return agent;
    const QString word = words.first();
    // A word made only of slashes splits into nothing, so the whole word is returned.
    const QStringList pieces = word.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    return pieces.isEmpty() ? word : pieces.first();
}

QString auditLogMethodText(const std::optional<QString> &method)
{
    // Absent and empty methods both show a dash, so the method field is filled even without a
    // method.
    if (!method || method->isEmpty())
        return QStringLiteral("\u2014");
    return humanizedIdentifier(*method);
}

QString auditLogCopyLine(const AuditLogEntry &entry)
{
    // Eight fields in a fixed order; absent location and user agent become empty fields, so the
    // columns line up across copied lines.
    const QStringList fields{entry.createdAt,
                             entry.title(),
                             auditLogCategoryText(entry.actionType),
                             entry.status,
                             entry.ipAddress,
                             entry.locationText().value_or(QString()),
                             auditLogMethodText(entry.method),
                             entry.userAgent.value_or(QString())};
    return fields.join(QLatin1Char('\t'));
}

std::optional<QString> prettyPrintedDetail(const QString &detail)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(detail.toUtf8(), &error);
    // Text that does not parse, or that parses to a null document, gives none.
    if (error.error != QJsonParseError::NoError || document.isNull())
        return std::nullopt;
    // Indented output ends with a newline, which trimmed drops.
    QString text = QString::fromUtf8(document.toJson(QJsonDocument::Indented)).trimmed();
    // Slashes only occur inside strings in JSON text, so each is escaped there.
    text.replace(QLatin1Char('/'), QStringLiteral("\\/"));
    return text;
}
