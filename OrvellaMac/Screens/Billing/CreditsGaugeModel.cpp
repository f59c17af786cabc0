/*
 * Turns a credit balance into the numbers of the credits gauge and their texts. of() derives
 * quota, shown use, credits left, bonus, the used-up flags and a state; tint maps that state to a
 * colour, and the text methods format the stored numbers with formatCredits.
 */
#include "CreditsGaugeModel.h"

#include "BillingTexts.h"

#include <QCoreApplication>

#include <algorithm>

using BillingTexts::formatCredits;

CreditsGaugeModel CreditsGaugeModel::of(const CreditBalance &balance, double fallbackQuota)
{
    CreditsGaugeModel model;
    // A monthly quota of zero or less falls back to fallbackQuota.
    model.quota = balance.monthlyQuota > 0 ? balance.monthlyQuota : fallbackQuota;
    // Shown use is clamped into 0..quota and left floors at 0. Example: quota 50, used 60 give
    // shownUse 50, left 0 and remainder −10.
    model.shownUse = std::min(std::max(balance.monthlyUsed, 0.0), model.quota);
    model.left = std::max(model.quota - balance.monthlyUsed, 0.0);
    model.bonus = std::max(balance.bonusBalance, 0.0);
    const double remainder = model.quota - balance.monthlyUsed;
    // Exhausted when neither pool has anything left; low needs no bonus and less than a quarter of
    // the quota left; else state keeps its default. Example: quota 50, used 40, no bonus: 10 <
    // 12.5, so low.
    if (std::max(remainder, 0.0) + model.bonus <= 0)
        model.state = State::exhausted;
    else if (balance.bonusBalance <= 0 && remainder < model.quota * 0.25)
        model.state = State::low;
    // A positive quota is required, so a zero quota does not count as used up.
    model.monthlyUsedUp = model.quota > 0 && model.quota <= balance.monthlyUsed;
    model.hasBonus = balance.bonusBalance > 0;
    return model;
}

AdaptiveColor CreditsGaugeModel::tint() const
{
    switch (state) {
    case State::exhausted:
        return Palette::danger;
    case State::low:
        return Palette::accentAmber;
    case State::plentiful:
        break;
    }
    return Palette::accentIndigo;
}

QString CreditsGaugeModel::statusText(const QLocale &locale) const
{
    // Once the month is used up, the status says so and mentions bonus credits only when there are
    // any; otherwise it shows what is left.
    if (monthlyUsedUp) {
        return hasBonus ? QCoreApplication::translate("CreditsGauge",
                                                      "Monthly credits are used up, so AI features now use bonus credits.")
                        : QCoreApplication::translate("CreditsGauge", "Monthly credits are used up.");
    }
    return QCoreApplication::translate("CreditsGauge", "%1 credits left this cycle").arg(formatCredits(left, locale));
}

QString CreditsGaugeModel::monthlyUsageText(const QLocale &locale) const
{
    return QCoreApplication::translate("CreditsGauge", "%1 of %2 used")
        .arg(formatCredits(shownUse, locale), formatCredits(quota, locale));
}

QString CreditsGaugeModel::compactMonthlyText(const QLocale &locale) const
{
    return QCoreApplication::translate("CreditsGauge", "Monthly %1 of %2 used")
        .arg(formatCredits(shownUse, locale), formatCredits(quota, locale));
}

QString CreditsGaugeModel::compactBonusText(const QLocale &locale) const
{
    return QCoreApplication::translate("CreditsGauge", "Bonus %1").arg(formatCredits(bonus, locale));
}
