#pragma once

#include "Stores/Billing/BillingValues.h"

#include <QDateTime>
#include <QLocale>
#include <QString>

// The texts the billing screens show for credits and the signed-in plan. Pure.
namespace BillingTexts {

// At most one fraction digit, none for a whole number, with the locale's grouping ("1,234").
QString formatCredits(double credits, const QLocale &locale = QLocale());
// "Pro" while a paid plan runs, else "Free".
QString planNameText(const ProfileUserRecord &user, const QDateTime &now = QDateTime::currentDateTimeUtc());
// "Renews on Mar 5, 2026" while paid, else the free plan's summary.
QString planSummaryText(const ProfileUserRecord &user, const QDateTime &now = QDateTime::currentDateTimeUtc());
// "Mar 5, 2026" in local time.
QString dayText(const QDateTime &date, const QLocale &locale = QLocale());
// "$8", "$72": whole US dollars in the locale's currency form.
QString wholeDollars(double amount, const QLocale &locale = QLocale());

} // namespace BillingTexts
