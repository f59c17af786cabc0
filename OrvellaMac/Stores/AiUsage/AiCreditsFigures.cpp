/*
 * Derives every figure of the credits card from the balance in one pass. Nothing else is read but
 * the default quota.
 */
#include "AiCreditsFigures.h"

#include <algorithm>

AiCreditsFigures AiCreditsFigures::from(const AiCreditBalance &balance)
{
    AiCreditsFigures figures;
    // A quota of zero or less counts as unset.
    figures.quota = balance.monthlyQuota > 0 ? balance.monthlyQuota : defaultQuota;
    figures.remaining = figures.quota - balance.monthlyUsed;
    figures.available = std::max(figures.remaining, 0.0) + std::max(balance.bonusBalance, 0.0);
    figures.usedShown = std::min(figures.quota, std::max(balance.monthlyUsed, 0.0));
    figures.barFraction = figures.quota > 0 ? figures.usedShown / figures.quota : 0;
    figures.bonusShown = std::max(balance.bonusBalance, 0.0);
    figures.headlineTint = figures.available < 10 ? Tint::Red : Tint::Green;
    // Red when neither quota nor bonus is left. Amber when only quota is left and it is under a
    // quarter: quota 800, used 700 and no bonus leaves 100, under 200. Indigo otherwise.
    if (figures.remaining <= 0 && balance.bonusBalance <= 0)
        figures.barTint = Tint::Red;
    else if (figures.remaining > 0 && balance.bonusBalance <= 0 && figures.remaining < figures.quota * 0.25)
        figures.barTint = Tint::Amber;
    else
        figures.barTint = Tint::Indigo;
    return figures;
}
