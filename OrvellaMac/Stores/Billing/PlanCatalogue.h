#pragma once

#include <QString>

#include <optional>
#include <span>

// The plans the client sells and what each includes: the billing cycle of the paid tier, the
// feature lines plan cards list, the cards themselves and the price keys checkout sends. Plain
// values with their texts; nothing here reads the account.

enum class BillingCycle { monthly, yearly };

namespace BillingCycles {
std::span<const BillingCycle> all();
// "monthly" or "yearly": also the stored form of the plan comparison's cycle.
QString rawValue(BillingCycle cycle);
std::optional<BillingCycle> fromRawValue(const QString &raw);
} // namespace BillingCycles

enum class PlanFeature {
    unlimitedRecording,
    thirtyDayDashboards,
    sevenDayInspector,
    weeklyStatsEmail,
    badgesAndRanking,
    smallTeams,
    mcpFreeWindow,
    freeCredits,
    emailSupport,
    everythingInFree,
    fullHistory,
    unlimitedInspector,
    aiReports,
    usageResetAlerts,
    webhookSupport,
    dataExport,
    virtualInvoices,
    dotfileManagement,
    aliasManagement,
    codingAgent,
    proCredits,
    prioritySupport,
    earlyAccess,
    everythingInKestrove,
    companyOwnership,
    ceoTitle,
    namingRights,
    officeKey,
    unlimitedCoffee,
    sourceCode,
    eternitySupport,
    dedicatedSlack,
};

namespace PlanFeatures {
// All 32 lines in catalogue order.
std::span<const PlanFeature> all();
// The case name ("unlimitedRecording").
QString rawValue(PlanFeature feature);
// Exact, case-sensitive match of a case name.
std::optional<PlanFeature> fromRawValue(const QString &raw);
QString title(PlanFeature feature);
// The symbol name drawn in front of the line.
QString symbol(PlanFeature feature);

// Lines 1 to 9: what the free plan includes.
std::span<const PlanFeature> freePlan();
// Lines 10 to 23: "Everything in Free" and what the paid tier adds.
std::span<const PlanFeature> kestrovePlan();
// Lines 24 to 32: the acquisition card.
std::span<const PlanFeature> acquisition();
// Lines 11 to 23: what an upgrade unlocks (the paid tier without "Everything in Free").
std::span<const PlanFeature> unlockedByUpgrade();
// True for the lines an upgrade unlocks; plan cards highlight them.
bool isUnlockedByUpgrade(PlanFeature feature);
} // namespace PlanFeatures

enum class StripePlan { free, kestroveMonthly, kestroveYearly, acquisition };

namespace StripePlans {
std::span<const StripePlan> all();
// "free", "kestrove_monthly", "kestrove_yearly", "acquisition".
QString id(StripePlan plan);
QString title(StripePlan plan);
QString tagline(StripePlan plan);
std::span<const PlanFeature> features(StripePlan plan);
// The paid-tier card of a billing cycle.
StripePlan kestrove(BillingCycle cycle);
} // namespace StripePlans

// What checkout sends to name a purchase.
namespace PriceKeys {
inline constexpr auto kestroveMonthly = "kestrove_monthly";
inline constexpr auto kestroveYearly = "kestrove_yearly";
inline constexpr auto creditPack = "pzawzg_zffc_481";
// "kestrove_" followed by the cycle's raw value.
QString kestrove(BillingCycle cycle);
} // namespace PriceKeys
