/*
 * Turns one AI query's detail into the texts the detail view shows, translated in the
 * "AiQueryHistory" context, with numbers formatted in the given locale.
 */
#include "AiQueryFormatting.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

void appendPresent(QStringList &parts, const std::optional<QString> &part)
{
    // Missing and empty parts are both skipped, so the join never shows a gap such as "A, , C".
    if (part && !part->isEmpty())
        parts.append(*part);
}

} // namespace

std::optional<QString> aiQueryLocation(const AiQueryHistoryItem &item)
{
    QStringList parts;
    appendPresent(parts, item.city());
    appendPresent(parts, item.region());
    appendPresent(parts, item.country());
    if (parts.isEmpty())
        return std::nullopt;
    return parts.join(QStringLiteral(", "));
}

std::optional<QString> aiQueryErrorMessage(const AiQueryHistoryItem &item)
{
    const QString error = item.aiCall().errorMsg();
    if (error.isEmpty())
        return std::nullopt;
    return error;
}

QString aiQueryResponseEmptyMessage(const AiQueryHistoryItem &item)
{
    // An error text wins; only without one does the box say that nothing was stored.
    if (const auto error = aiQueryErrorMessage(item))
        return QCoreApplication::translate("AiQueryHistory", "Response failed: %1").arg(*error);
    return QCoreApplication::translate("AiQueryHistory", "Response was not stored for this entry.");
}

bool aiQueryIsSuccess(const AiQueryHistoryItem &item)
{
    // Compares the raw value, so any other status, including one the client does not know, counts
    // as a failure.
    return item.aiCall().status().rawValue() == QLatin1String("success");
}

QString formatAiQueryDuration(qint64 milliseconds, const QLocale &locale)
{
    // 1500 becomes 1.5 and prints as "1.50 sec" in an English locale.
    if (milliseconds < 1000)
        return QCoreApplication::translate("AiQueryHistory", "%1 ms").arg(locale.toString(milliseconds));
    return QCoreApplication::translate("AiQueryHistory", "%1 sec")
        .arg(locale.toString(double(milliseconds) / 1000.0, 'f', 2));
}

QString formatAiQueryCredits(double credits, const QLocale &locale)
{
    return locale.toString(credits, 'f', 2);
}
