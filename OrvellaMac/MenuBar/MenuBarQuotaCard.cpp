/*
 * Turns Claude and Codex usage data into the tray's "Agent Quota" card. The MenuBarQuota functions
 * reduce the raw usage to display windows, a credit status, a remaining percentage, a tint and a
 * reset countdown. The card calls them to decide its padding and whether to show a hint, one
 * agent's block, or both blocks split by a hairline. Each block is a header with the brand, plan
 * and credits, followed by one ring row per window.
 */
#include "MenuBarQuotaCard.h"

#include "Core/Formatters.h"
#include "UI/AgentBrand.h"
#include "UI/Badges.h"
#include "UI/BrandViews.h"
#include "UI/Labels.h"
#include "UI/Layouts.h"
#include "UI/QuotaViews.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace MenuBarQuota {

QList<MenuBarQuotaWindow> claudeWindows(const std::optional<CodingAgentStats::AnthropicBlockUsage> &usage,
                                        const QDateTime &now)
{
    QList<MenuBarQuotaWindow> windows;
    // No usage data gives an empty list, which the card reads as nothing to show for Claude.
    if (!usage)
        return windows;
    const auto add = [&](const char *id, qint64 minutes, qint64 used, const std::optional<QString> &resetsAt) {
        // A window whose reset is missing, unparseable or already past is dropped, so stale limits
        // from an earlier period are never listed.
        const std::optional<QDateTime> reset = resetsAt ? parseISO8601Date(*resetsAt) : std::nullopt;
        if (reset && *reset > now)
            windows.append({QString::fromLatin1(id), windowDurationLabel(minutes), used, resetsAt});
    };
    // 300 minutes is five hours and 10080 minutes is seven days; the utilization is passed through
    // unclamped.
    add("five-hour", 300, usage->fiveHourUtilization(), usage->fiveHourResetsAt());
    add("seven-day", 10080, usage->sevenDayUtilization(), usage->sevenDayResetsAt());
    return windows;
}

QList<MenuBarQuotaWindow> codexWindows(const std::optional<CodexBlockUsage> &usage)
{
    QList<MenuBarQuotaWindow> windows;
    if (!usage)
        return windows;
    QList<CodexBlockUsageWindow> sorted = usage->windows;
    // A stable sort keeps the service's order among windows that codexWindowPrecedes treats as
    // equal.
    std::stable_sort(sorted.begin(), sorted.end(), codexWindowPrecedes);
    for (const CodexBlockUsageWindow &window : sorted) {
        const QString duration = windowDurationLabel(window.windowDurationMinutes);
        const QString name = codexWindowLabel(window);
        // A window whose limitId starts with "rate_limit", or that has no name, gets only its
        // duration; any other gets its name, a space, then the duration.
        const bool durationOnly = window.limitId.startsWith(QStringLiteral("rate_limit")) || name.isEmpty();
        windows.append({window.limitId, durationOnly ? duration : name + QLatin1Char(' ') + duration,
                        window.usagePercentage, window.resetsAt});
    }
    return windows;
}

std::optional<CodexCreditStatus> codexCredits(const std::optional<CodexBlockUsage> &usage)
{
    // Returning nullopt means no credit badge at all, unlike none(), which still shows one.
    if (!usage || !usage->credits)
        return std::nullopt;
    const CodexUsageCredits &credits = *usage->credits;
    // Unlimited is checked first, so an unlimited account shows as unlimited whatever its balance
    // fields say.
    if (credits.unlimited)
        return CodexCreditStatus::unlimited();
    if (!credits.hasCredits || isZeroCreditBalance(credits.balance))
        return CodexCreditStatus::none();
    return CodexCreditStatus::makeBalance(credits.balance);
}

int percentLeft(qint64 used)
{
    // Examples: used 37 gives 63; used -5 is clamped to 0 and gives 100; used 130 gives 0.
    const qint64 clamped = std::max<qint64>(0, used);
    return clamped > 100 ? 0 : int(100 - clamped);
}

AdaptiveColor tint(qint64 used)
{
    // Boundaries: 90 and above is danger, 50 and below (negatives included) is success, 51 through
    // 89 is warning.
    if (used >= 90)
        return Palette::danger;
    if (used <= 50)
        return Palette::success;
    return Palette::warning;
}

std::optional<QString> resetCountdown(const MenuBarQuotaWindow &window, const QDateTime &now)
{
    const std::optional<QDateTime> reset = window.resetsAt ? parseISO8601Date(*window.resetsAt) : std::nullopt;
    if (!reset || *reset <= now)
        return std::nullopt;
    // Seconds are truncated to whole minutes. For example 2 days 3 hours 40 minutes is 3100
    // minutes: days 2, hours 220 / 60 = 3, rest 40, shown as "2d 3h". Anything under a minute
    // shows "0m".
    const qint64 minutes = now.secsTo(*reset) / 60;
    const qint64 days = minutes / 1440;
    const qint64 hours = minutes % 1440 / 60;
    const qint64 rest = minutes % 60;
    // At most two units, largest first, as "2d 3h" or "4h 12m".
    if (days > 0)
        return hours > 0 ? QStringLiteral("%1d %2h").arg(days).arg(hours) : QStringLiteral("%1d").arg(days);
    if (hours > 0)
        return rest > 0 ? QStringLiteral("%1h %2m").arg(hours).arg(rest) : QStringLiteral("%1h").arg(hours);
    return QStringLiteral("%1m").arg(rest);
}

} // namespace MenuBarQuota

// The base class needs its padding before the body runs, so the three lists are built here once
// for that choice and again in the body. Having content gives the tighter 4-point vertical
// padding, because each block adds its own 10-point top and bottom margins.
MenuBarQuotaCard::MenuBarQuotaCard(const std::optional<CodingAgentStats::AnthropicBlockUsage> &anthropic,
                                   const std::optional<CodexBlockUsage> &codex, const QDateTime &now, QWidget *parent)
    : MenuBarSection(tr("Agent Quota"),
                     padding(!MenuBarQuota::claudeWindows(anthropic, now).isEmpty()
                             || !MenuBarQuota::codexWindows(codex).isEmpty() || MenuBarQuota::codexCredits(codex)),
                     nullptr, parent)
{
    setObjectName(QStringLiteral("menuBarQuotaCard"));
    const QList<MenuBarQuotaWindow> claude = MenuBarQuota::claudeWindows(anthropic, now);
    const QList<MenuBarQuotaWindow> codexList = MenuBarQuota::codexWindows(codex);
    const std::optional<CodexCreditStatus> credits = MenuBarQuota::codexCredits(codex);
    const bool showsClaude = !claude.isEmpty();
    const bool showsCodex = !codexList.isEmpty() || credits.has_value();
    // With neither agent showing anything, the card holds only the hint and no block.
    if (!showsClaude && !showsCodex) {
        contentLayout()->addWidget(makeMenuBarEmptyRow(tr("Run Claude Code or Codex with Orvella to see limits."), card()));
        return;
    }
    if (showsClaude)
        contentLayout()->addWidget(block(AgentBrand::claude, std::nullopt, std::nullopt, claude, now));
    if (showsClaude && showsCodex) {
        auto *line = new MenuBarHairline(Qt::Horizontal, card());
        line->setObjectName(QStringLiteral("menuBarQuotaDivider"));
        contentLayout()->addWidget(line);
    }
    if (showsCodex)
        contentLayout()->addWidget(block(AgentBrand::codex, codex ? std::optional(codex->plan) : std::nullopt, credits,
                                         codexList, now));
}

QWidget *MenuBarQuotaCard::block(AgentBrand brand, const std::optional<QString> &plan,
                                 const std::optional<CodexCreditStatus> &credits,
                                 const QList<MenuBarQuotaWindow> &windows, const QDateTime &now)
{
    auto *block = new QWidget(card());
    block->setObjectName(brand == AgentBrand::claude ? QStringLiteral("claudeBlock") : QStringLiteral("codexBlock"));
    auto *column = Layouts::column(block, 10, QMargins(0, 10, 0, 10));
    auto *header = new QHBoxLayout;
    header->setSpacing(8);
    header->addWidget(new AgentBrandTile(brand, 20, block));
    auto *name = new QLabel(brand == AgentBrand::claude ? QStringLiteral("Claude") : QStringLiteral("Codex"), block);
    name->setTextFormat(Qt::PlainText);
    QFont bold = name->font();
    bold.setWeight(QFont::DemiBold);
    name->setFont(bold);
    header->addWidget(name);
    if (plan && !plan->isEmpty()) {
        // Each space-separated word is title-cased, so "PRO plus" becomes "Pro Plus".
        QStringList words = plan->split(QLatin1Char(' '));
        for (QString &word : words)
            word = word.left(1).toUpper() + word.mid(1).toLower();
        auto *badge = new CapsuleBadge(words.join(QLatin1Char(' ')), AgentBrands::color(brand), std::nullopt, block);
        badge->setObjectName(QStringLiteral("menuBarPlanBadge"));
        header->addWidget(badge);
    }
    // The stretch pushes the credit badge to the right end of the header line.
    header->addStretch(1);
    if (credits) {
        auto *badge = new CapsuleBadge(credits->displayText(), VisualColors::secondary(), QStringLiteral("creditcard"), block);
        badge->setObjectName(QStringLiteral("menuBarCreditBadge"));
        header->addWidget(badge);
    }
    column->addLayout(header);
    for (const MenuBarQuotaWindow &window : windows) {
        auto *row = new QWidget(block);
        // Each row's object name carries the window id, so rows of different windows can be found
        // by name.
        row->setObjectName(QStringLiteral("menuBarQuotaRow_") + window.id);
        auto *line = Layouts::row(row, 10);
        const int left = MenuBarQuota::percentLeft(window.used);
        const AdaptiveColor tint = MenuBarQuota::tint(window.used);
        // The ring shows what is left: used 37 gives 63 left, drawn as 0.63 of the ring in the
        // success tint.
        line->addWidget(new QuotaRing(left / 100.0, DualColor::from(tint), 26, 4, nullptr, row));
        auto *texts = new QVBoxLayout;
        texts->setSpacing(1);
        auto *label = new QLabel(window.label, row);
        label->setTextFormat(Qt::PlainText);
        label->setObjectName(QStringLiteral("menuBarQuotaLabel"));
        texts->addWidget(label);
        // The "Resets in" line appears only while the reset is still ahead of `now`; otherwise the
        // row has its label alone.
        if (const auto countdown = MenuBarQuota::resetCountdown(window, now)) {
            auto *reset = new QLabel(tr("Resets in %1").arg(*countdown), row);
            reset->setTextFormat(Qt::PlainText);
            reset->setObjectName(QStringLiteral("menuBarQuotaReset"));
            reset->setForegroundRole(QPalette::PlaceholderText);
            texts->addWidget(reset);
        }
        line->addLayout(texts, 1);
        line->addSpacing(8);
        // The percentage uses the same tint as the ring and the header's bold font.
        auto *percent = Labels::tinted(Labels::plain(tr("%1% left").arg(left), row), DualColor::from(tint));
        percent->setObjectName(QStringLiteral("menuBarQuotaLeft"));
        percent->setFont(bold);
        line->addWidget(percent);
        row->setAccessibleName(window.label);
        column->addWidget(row);
    }
    return block;
}

#include "moc_MenuBarQuotaCard.cpp"
