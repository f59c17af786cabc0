/*
 * Turns a fetched profile user record into the billing values the client compares and shows.
 * isPaidPlan decides paid status from the plan end, in seconds, against a clock passed in, and
 * both the snapshot and the summary builders go through it with that same `now`.
 */
#include "BillingValues.h"

#include "Core/JsonNumber.h"

bool isPaidPlan(std::optional<double> planEndAt, const QDateTime &now)
{
    // The comparison is done in seconds, with the clock's milliseconds divided by 1000, so a plan
    // ending at 1700000000.5 still counts as paid at 1700000000000 ms. A missing end, or one equal
    // to now, is not paid.
    return planEndAt && *planEndAt > double(now.toMSecsSinceEpoch()) / 1000.0;
}

CreditBalance creditBalanceOf(const ProfileUserRecord &user)
{
    const auto balance = user.creditBalance();
    return {balance.monthlyQuota(), balance.monthlyUsed(), balance.bonusBalance()};
}

BillingSnapshot BillingSnapshot::of(const ProfileUserRecord &user, const QDateTime &now)
{
    return {isPaidPlan(user.planEndAt(), now), user.creditBalance().bonusBalance()};
}

BillingSummary BillingSummary::of(const ProfileUserRecord &user, const QDateTime &now)
{
    BillingSummary summary;
    const std::optional<double> planEndAt = user.planEndAt();
    summary.isPaid = isPaidPlan(planEndAt, now);
    // isPaid already implies that planEndAt is present, so the dereference is guarded by the first
    // operand.
    if (summary.isPaid && *planEndAt > 0)
        summary.renewsAt = QDateTime::fromMSecsSinceEpoch(integerClamped<qint64>(*planEndAt * 1000.0), Qt::UTC);
    summary.credits = creditBalanceOf(user);
    summary.nextCreditResetAt = user.creditBalance().nextResetAt();
    return summary;
}
