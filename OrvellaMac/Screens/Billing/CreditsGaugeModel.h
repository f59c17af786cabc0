#pragma once

#include "Stores/Billing/BillingValues.h"
#include "UI/Palette.h"

#include <QLocale>
#include <QString>

// What the credits gauge shows for a balance: the amounts the bar draws, its state colour and
// its texts. Negative inputs count as 0 and use beyond the quota as the quota.
struct CreditsGaugeModel
{
    enum class State { plentiful, low, exhausted };

    double quota = 0;
    double shownUse = 0;
    double left = 0;
    double bonus = 0;
    State state = State::plentiful;
    bool monthlyUsedUp = false;
    bool hasBonus = false;

    // `fallbackQuota` stands in for a monthly quota of 0 or less.
    static CreditsGaugeModel of(const CreditBalance &balance, double fallbackQuota);

    AdaptiveColor tint() const;
    // "Monthly credits are used up.", or "40 credits left this cycle".
    QString statusText(const QLocale &locale = QLocale()) const;
    // "10 of 50 used".
    QString monthlyUsageText(const QLocale &locale = QLocale()) const;
    // "Monthly 10 of 50 used".
    QString compactMonthlyText(const QLocale &locale = QLocale()) const;
    // "Bonus 5".
    QString compactBonusText(const QLocale &locale = QLocale()) const;

    bool operator==(const CreditsGaugeModel &) const = default;
};
