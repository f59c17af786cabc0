/*
 * Holds the plan catalogue in constexpr tables. A 32-row feature table has its rows in PlanFeature
 * enumerator order, and the list of all features and every per-plan range are cut from it as spans
 * over static storage. Raw values, titles and symbols are found by indexing that table with the
 * enumerator's value, and titles are translated at each call under the "PlanCatalogue" context.
 * The plan functions map each plan to its id, texts and feature range; the two paid plans share
 * every text and feature list and differ only in id.
 */
#include "PlanCatalogue.h"

#include "Core/EnumFromText.h"

#include <QCoreApplication>

#include <array>

namespace {

// Provides tr() under the same "PlanCatalogue" context that the QT_TRANSLATE_NOOP marks in the
// table use, so the marked titles are found when translated.
struct PlanCatalogueText
{
    Q_DECLARE_TR_FUNCTIONS(PlanCatalogue)
};

// The title is the untranslated source text; the symbol is the name of the image drawn in front of
// the line.
struct FeatureLine
{
    PlanFeature feature;
    const char *rawValue;
    const char *title;
    const char *symbol;
};

// Catalogue order; the index of a line is its enumerator's value.
constexpr std::array<FeatureLine, 32> featureLines{{
    {PlanFeature::unlimitedRecording, "unlimitedRecording", QT_TRANSLATE_NOOP("PlanCatalogue", "Unlimited recording: shell, Claude Code, Codex and editors"), "arrow.up.circle"},
    {PlanFeature::thirtyDayDashboards, "thirtyDayDashboards", QT_TRANSLATE_NOOP("PlanCatalogue", "Dashboards for the last 30 days"), "chart.bar"},
    {PlanFeature::sevenDayInspector, "sevenDayInspector", QT_TRANSLATE_NOOP("PlanCatalogue", "Session & Prompt Inspector (last 7 days)"), "magnifyingglass.circle"},
    {PlanFeature::weeklyStatsEmail, "weeklyStatsEmail", QT_TRANSLATE_NOOP("PlanCatalogue", "Weekly stats email"), "envelope.open"},
    {PlanFeature::badgesAndRanking, "badgesAndRanking", QT_TRANSLATE_NOOP("PlanCatalogue", "Badges, ranking and public profile"), "rosette"},
    {PlanFeature::smallTeams, "smallTeams", QT_TRANSLATE_NOOP("PlanCatalogue", "Teams of up to 3 members"), "person.3"},
    {PlanFeature::mcpFreeWindow, "mcpFreeWindow", QT_TRANSLATE_NOOP("PlanCatalogue", "MCP server within the free window"), "point.3.connected.trianglepath.dotted"},
    {PlanFeature::freeCredits, "freeCredits", QT_TRANSLATE_NOOP("PlanCatalogue", "50 AI credits per month"), "sparkle"},
    {PlanFeature::emailSupport, "emailSupport", QT_TRANSLATE_NOOP("PlanCatalogue", "Email support"), "envelope"},
    {PlanFeature::everythingInFree, "everythingInFree", QT_TRANSLATE_NOOP("PlanCatalogue", "Everything in Free"), "checkmark.seal"},
    {PlanFeature::fullHistory, "fullHistory", QT_TRANSLATE_NOOP("PlanCatalogue", "Full history and all-time stats on web, iOS, MCP and the API"), "clock.arrow.circlepath"},
    {PlanFeature::unlimitedInspector, "unlimitedInspector", QT_TRANSLATE_NOOP("PlanCatalogue", "Unlimited Session & Prompt Inspector with search"), "text.magnifyingglass"},
    {PlanFeature::aiReports, "aiReports", QT_TRANSLATE_NOOP("PlanCatalogue", "Monthly AI reports, persona and yearly Wrapped"), "calendar"},
    {PlanFeature::usageResetAlerts, "usageResetAlerts", QT_TRANSLATE_NOOP("PlanCatalogue", "Usage-reset push, widget and menu-bar alerts"), "bell.badge"},
    {PlanFeature::webhookSupport, "webhookSupport", QT_TRANSLATE_NOOP("PlanCatalogue", "Webhooks"), "link"},
    {PlanFeature::dataExport, "dataExport", QT_TRANSLATE_NOOP("PlanCatalogue", "Data export and download"), "square.and.arrow.up"},
    {PlanFeature::virtualInvoices, "virtualInvoices", QT_TRANSLATE_NOOP("PlanCatalogue", "Virtual invoices"), "doc.text"},
    {PlanFeature::dotfileManagement, "dotfileManagement", QT_TRANSLATE_NOOP("PlanCatalogue", "Dotfile sync"), "doc.on.doc"},
    {PlanFeature::aliasManagement, "aliasManagement", QT_TRANSLATE_NOOP("PlanCatalogue", "Shell alias management"), "terminal"},
    {PlanFeature::codingAgent, "codingAgent", QT_TRANSLATE_NOOP("PlanCatalogue", "Coding agent"), "cpu"},
    {PlanFeature::proCredits, "proCredits", QT_TRANSLATE_NOOP("PlanCatalogue", "800 AI credits per month (\u2248 $9.60 value) and credit packs"), "sparkles"},
    {PlanFeature::prioritySupport, "prioritySupport", QT_TRANSLATE_NOOP("PlanCatalogue", "Priority support"), "star"},
    {PlanFeature::earlyAccess, "earlyAccess", QT_TRANSLATE_NOOP("PlanCatalogue", "Early access to new features"), "wand.and.stars"},
    {PlanFeature::everythingInKestrove, "everythingInKestrove", QT_TRANSLATE_NOOP("PlanCatalogue", "Everything in Pro plan"), "checkmark.seal.fill"},
    {PlanFeature::companyOwnership, "companyOwnership", QT_TRANSLATE_NOOP("PlanCatalogue", "Full company ownership"), "building.2"},
    {PlanFeature::ceoTitle, "ceoTitle", QT_TRANSLATE_NOOP("PlanCatalogue", "CEO title (business cards included)"), "briefcase"},
    {PlanFeature::namingRights, "namingRights", QT_TRANSLATE_NOOP("PlanCatalogue", "Rename the product to whatever you want"), "pencil"},
    {PlanFeature::officeKey, "officeKey", QT_TRANSLATE_NOOP("PlanCatalogue", "Key to the office (if we ever get one)"), "key.fill"},
    {PlanFeature::unlimitedCoffee, "unlimitedCoffee", QT_TRANSLATE_NOOP("PlanCatalogue", "Unlimited coffee meetings with the founder"), "cup.and.saucer"},
    {PlanFeature::sourceCode, "sourceCode", QT_TRANSLATE_NOOP("PlanCatalogue", "Access to the legendary source code"), "chevron.left.forwardslash.chevron.right"},
    {PlanFeature::eternitySupport, "eternitySupport", QT_TRANSLATE_NOOP("PlanCatalogue", "Support until the heat death of the universe"), "infinity"},
    {PlanFeature::dedicatedSlack, "dedicatedSlack", QT_TRANSLATE_NOOP("PlanCatalogue", "Dedicated Slack channel (just you and us)"), "bubble.left.and.bubble.right"},
}};

// Copies the feature column so that all() and lines() can hand out spans that stay valid for the
// whole run.
constexpr std::array<PlanFeature, 32> allFeatures = [] {
    std::array<PlanFeature, 32> result{};
    for (std::size_t i = 0; i < featureLines.size(); ++i)
        result[i] = featureLines[i].feature;
    return result;
}();

// Relies on table rows being in enumerator order. Adding or moving an enumerator without moving
// its row makes every lookup for that feature read another row.
constexpr std::size_t lineIndex(PlanFeature feature)
{
    return static_cast<std::size_t>(feature);
}

// Catalogue lines first..last (1-based, inclusive).
constexpr std::span<const PlanFeature> lines(std::size_t first, std::size_t last)
{
    // Turns 1-based inclusive bounds into an offset and a count: lines(10, 23) is subspan(9, 14),
    // the rows at indices 9 through 22.
    return std::span<const PlanFeature>(allFeatures).subspan(first - 1, last - first + 1);
}

constexpr std::array<BillingCycle, 2> allCycles{BillingCycle::monthly, BillingCycle::yearly};
constexpr std::array<StripePlan, 4> allPlans{StripePlan::free, StripePlan::kestroveMonthly, StripePlan::kestroveYearly,
                                             StripePlan::acquisition};

} // namespace

std::span<const BillingCycle> BillingCycles::all()
{
    return allCycles;
}

QString BillingCycles::rawValue(BillingCycle cycle)
{
    // Any cycle other than yearly reads as "monthly".
    return cycle == BillingCycle::yearly ? QStringLiteral("yearly") : QStringLiteral("monthly");
}

std::optional<BillingCycle> BillingCycles::fromRawValue(const QString &raw)
{
    // Parsing goes through rawValue, so parsed and printed forms stay in step.
    return enumFromText(allCycles, [](BillingCycle cycle) { return rawValue(cycle); }, raw);
}

std::span<const PlanFeature> PlanFeatures::all()
{
    return allFeatures;
}

QString PlanFeatures::rawValue(PlanFeature feature)
{
    // The name and symbol columns are read as Latin-1.
    return QString::fromLatin1(featureLines[lineIndex(feature)].rawValue);
}

std::optional<PlanFeature> PlanFeatures::fromRawValue(const QString &raw)
{
    // A linear, case-sensitive scan of the 32 rows: "UnlimitedRecording" finds nothing.
    for (const FeatureLine &line : featureLines) {
        if (raw == QLatin1String(line.rawValue))
            return line.feature;
    }
    return std::nullopt;
}

QString PlanFeatures::title(PlanFeature feature)
{
    // Translating on each call means a language change shows at the next read.
    return PlanCatalogueText::tr(featureLines[lineIndex(feature)].title);
}

QString PlanFeatures::symbol(PlanFeature feature)
{
    return QString::fromLatin1(featureLines[lineIndex(feature)].symbol);
}

std::span<const PlanFeature> PlanFeatures::freePlan()
{
    // Rows 1 to 9 run from unlimitedRecording to emailSupport.
    return lines(1, 9);
}

std::span<const PlanFeature> PlanFeatures::kestrovePlan()
{
    // Rows 10 to 23 run from everythingInFree to earlyAccess.
    return lines(10, 23);
}

std::span<const PlanFeature> PlanFeatures::acquisition()
{
    // Rows 24 to 32 run from everythingInKestrove to dedicatedSlack.
    return lines(24, 32);
}

std::span<const PlanFeature> PlanFeatures::unlockedByUpgrade()
{
    // This is the paid range without its first row, everythingInFree.
    return lines(11, 23);
}

bool PlanFeatures::isUnlockedByUpgrade(PlanFeature feature)
{
    return lineIndex(feature) >= 10 && lineIndex(feature) <= 22;
}

std::span<const StripePlan> StripePlans::all()
{
    return allPlans;
}

QString StripePlans::id(StripePlan plan)
{
    switch (plan) {
    case StripePlan::free:
        return QStringLiteral("free");
    case StripePlan::kestroveMonthly:
        // The paid ids reuse the price key constants, so a plan's id and its checkout key are the
        // same text.
        return QString::fromLatin1(PriceKeys::kestroveMonthly);
    case StripePlan::kestroveYearly:
        return QString::fromLatin1(PriceKeys::kestroveYearly);
    case StripePlan::acquisition:
        return QStringLiteral("acquisition");
    }
    // Reached only for a value outside the enumerators, which gives an empty id; title, tagline
    // and features end the same way.
    return {};
}

QString StripePlans::title(StripePlan plan)
{
    switch (plan) {
    case StripePlan::free:
        return PlanCatalogueText::tr("Free");
    case StripePlan::kestroveMonthly:
    case StripePlan::kestroveYearly:
        // Both billing cycles of the paid tier share the title, the tagline and the feature list.
        return PlanCatalogueText::tr("Pro");
    case StripePlan::acquisition:
        return PlanCatalogueText::tr("Acquisition");
    }
    return {};
}

QString StripePlans::tagline(StripePlan plan)
{
    switch (plan) {
    case StripePlan::free:
        return PlanCatalogueText::tr("Record everything for free, with dashboards for the last 30 days");
    case StripePlan::kestroveMonthly:
    case StripePlan::kestroveYearly:
        return PlanCatalogueText::tr("Full history, insights, alerts and automation");
    case StripePlan::acquisition:
        return PlanCatalogueText::tr("Why subscribe when you can own the whole company?");
    }
    return {};
}

std::span<const PlanFeature> StripePlans::features(StripePlan plan)
{
    switch (plan) {
    case StripePlan::free:
        return PlanFeatures::freePlan();
    case StripePlan::kestroveMonthly:
    case StripePlan::kestroveYearly:
        return PlanFeatures::kestrovePlan();
    case StripePlan::acquisition:
        return PlanFeatures::acquisition();
    }
    return {};
}

StripePlan StripePlans::kestrove(BillingCycle cycle)
{
    // This follows rawValue: any cycle other than yearly picks the monthly plan.
    return cycle == BillingCycle::yearly ? StripePlan::kestroveYearly : StripePlan::kestroveMonthly;
}

QString PriceKeys::kestrove(BillingCycle cycle)
{
    // Gives "kestrove_monthly" or "kestrove_yearly", the same texts as the constants in PriceKeys.
    return QStringLiteral("kestrove_") + BillingCycles::rawValue(cycle);
}
