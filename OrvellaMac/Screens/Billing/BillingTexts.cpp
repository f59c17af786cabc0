/*
 * Formats billing values into display texts: credits to at most one fraction digit, the plan's
 * name and summary from whether its end time makes it a paid plan at now, dates in local time, and
 * whole-dollar amounts.
 */
#include "BillingTexts.h"

#include "Core/JsonNumber.h"

#include "UI/Formatters.h"

#include <QCoreApplication>

QString BillingTexts::formatCredits(double credits, const QLocale &locale)
{
    return formatDecimal(credits, 1, locale);
}

QString BillingTexts::planNameText(const ProfileUserRecord &user, const QDateTime &now)
{
    return isPaidPlan(user.planEndAt(), now) ? QCoreApplication::translate("BillingTexts", "Pro")
                                             : QCoreApplication::translate("BillingTexts", "Free");
}

QString BillingTexts::planSummaryText(const ProfileUserRecord &user, const QDateTime &now)
{
    if (!isPaidPlan(user.planEndAt(), now))
        return QCoreApplication::translate("BillingTexts", "Dashboards for the last 30 days and 50 AI credits a month");
    // planEndAt is in seconds: times 1000 gives milliseconds, clamped into qint64 before becoming
    // a UTC time. Example: 1.7e9 seconds give 1.7e12 ms. It is read only after isPaidPlan has
    // accepted it.
    const QDateTime end = QDateTime::fromMSecsSinceEpoch(integerClamped<qint64>(*user.planEndAt() * 1000.0), Qt::UTC);
    return QCoreApplication::translate("BillingTexts", "Renews on %1").arg(dayText(end));
}

QString BillingTexts::dayText(const QDateTime &date, const QLocale &locale)
{
    return formatDateSkeleton(date.toLocalTime(), "yMMMd", locale);
}

QString BillingTexts::wholeDollars(double amount, const QLocale &locale)
{
    // The symbol is fixed to "$" with no decimals, so 72 gives "$72" in the locale's currency
    // form.
    return locale.toCurrencyString(amount, QStringLiteral("$"), 0);
}
