/*
 * Turns one call entry of the usage answer into a table row, and formats durations and credits for
 * a locale. The date is the entry's creation time, rounded to whole milliseconds since the epoch
 * and read in UTC. The type label comes from the call type's known case. An empty error text is
 * stored as no error, so failureDetail falls back to the generic message.
 */
#include "AiCallRow.h"

#include <QCoreApplication>
#include <QTimeZone>

#include <cmath>

namespace {

QString typeLabelFor(const std::optional<OrvellaAPI::EnumValue<OrvellaAPI::AICallType>> &type)
{
    using OrvellaAPI::AICallType;
    // A missing type and a raw value outside the known cases both give none, so both show the
    // dash.
    const auto known = type ? type->knownCase() : std::nullopt;
    if (!known)
        return QStringLiteral("—");
    switch (*known) {
    case AICallType::commandSuggest:
        return QCoreApplication::translate("AiUsage", "Command Suggest");
    case AICallType::agentCall:
        return QCoreApplication::translate("AiUsage", "Agent Call");
    case AICallType::sessionSummary:
        return QCoreApplication::translate("AiUsage", "Session Summary");
    }
    // Any case the switch does not name falls back to the dash.
    return QStringLiteral("—");
}

} // namespace

AiCallRow AiCallRow::fromCall(const AiUsageData::CallEntry &call)
{
    AiCallRow row;
    row.id = call.id();
    row.date = QDateTime::fromMSecsSinceEpoch(qint64(std::llround(call.createdAt())), Qt::UTC);
    row.typeLabel = typeLabelFor(call.callType());
    row.model = call.aiModelName();
    // Only the exact raw status "success" counts; any other value, an unknown one included, marks
    // the row failed.
    row.isSuccess = call.status().rawValue() == QLatin1String("success");
    if (const QString error = call.errorMsg(); !error.isEmpty())
        row.error = error;
    row.credits = call.credits();
    row.durationMs = call.duration();
    return row;
}

QString AiCallRow::failureDetail() const
{
    return error.value_or(QCoreApplication::translate("AiUsage", "The call failed."));
}

QString formatAiCallDuration(qint64 milliseconds, const QLocale &locale)
{
    // Example: 1340 becomes 1.34 seconds, written "1.3 sec"; 999 stays "999 ms".
    if (milliseconds > 999)
        return QCoreApplication::translate("AiUsage", "%1 sec")
            .arg(locale.toString(double(milliseconds) / 1000.0, 'f', 1));
    return QCoreApplication::translate("AiUsage", "%1 ms").arg(locale.toString(milliseconds));
}

QString formatAiCallCredits(double credits, const QLocale &locale)
{
    return locale.toString(credits, 'f', 2);
}
