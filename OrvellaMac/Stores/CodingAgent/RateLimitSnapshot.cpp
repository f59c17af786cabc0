/*
 * Builds the quota snapshot from a CodingAgentStats value at a given moment, and formats reset and
 * relative times. Claude blocks come from fixed five-hour and seven-day fields and are kept only
 * while their reset lies ahead. Codex windows are sorted by codexWindowPrecedes and kept even
 * without a parsable reset. Both turn a used percentage into a percent left, which quotaLevel
 * grades for the views.
 */
#include "RateLimitSnapshot.h"

#include "CodingAgentStats.h"

#include "Core/Formatters.h"
#include "Core/Narrowing.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>

namespace {

struct RateLimitSnapshotText
{
    Q_DECLARE_TR_FUNCTIONS(RateLimitSnapshot)
};

std::optional<RateLimitSnapshot::Window> claudeWindow(const std::optional<QString> &resetsAt, qint64 used,
                                                      const QString &id, const QString &label,
                                                      const QDateTime &now)
{
    if (!resetsAt)
        return std::nullopt;
    const std::optional<QDateTime> reset = parseISO8601Date(*resetsAt);
    // A block whose reset is now or already past has ended and is dropped; an unparsable reset
    // drops it too.
    if (!reset || *reset <= now)
        return std::nullopt;
    return RateLimitSnapshot::Window{id, label, percentLeftOfUsed(used), rateLimitResetText(*reset, now)};
}

} // namespace

int percentLeftOfUsed(qint64 used)
{
    // Used is clamped first: 130 gives 0 left, -5 gives 100.
    return int(100 - std::clamp<qint64>(used, 0, 100));
}

RateLimitSnapshot::RateLimitSnapshot(const CodingAgentStats &stats, const QDateTime &now)
{
    if (const auto &claude = stats.blockUsage) {
        if (auto window = claudeWindow(claude->fiveHourResetsAt(), claude->fiveHourUtilization(),
                                       QStringLiteral("claude.fiveHour"), RateLimitSnapshotText::tr("5-Hour Block"), now))
            claudeWindows.append(*window);
        if (auto window = claudeWindow(claude->sevenDayResetsAt(), claude->sevenDayUtilization(),
                                       QStringLiteral("claude.sevenDay"), RateLimitSnapshotText::tr("7-Day Block"), now))
            claudeWindows.append(*window);
        // Claude's update time is recorded only when at least one block is still running.
        if (!claudeWindows.isEmpty())
            claudeUpdatedAt = parseISO8601Date(claude->updatedAt());
    }

    if (const auto &codex = stats.codexBlockUsage) {
        QList<CodexBlockUsageWindow> sorted = codex->windows;
        // stable_sort keeps the service's order among windows the comparator ranks equal.
        std::stable_sort(sorted.begin(), sorted.end(), codexWindowPrecedes);
        for (const CodexBlockUsageWindow &window : sorted) {
            std::optional<QString> resetText;
            if (window.resetsAt) {
                // An unparsable reset leaves resetText empty but still keeps the window.
                if (const auto reset = parseISO8601Date(*window.resetsAt))
                    resetText = rateLimitResetText(*reset, now);
            }
            codexWindows.append(Window{QStringLiteral("codex.") + window.limitId,
                                       codexWindowLabel(window) + QLatin1Char(' ')
                                           + windowDurationLabel(window.windowDurationMinutes),
                                       percentLeftOfUsed(window.usagePercentage), resetText});
        }
        // A plan that is only whitespace leaves codexPlan unset.
        const QString plan = codex->plan.trimmed();
        if (!plan.isEmpty())
            codexPlan = plan;
        codexCredits = codexCreditStatus(codex->credits);
        codexUpdatedAt = parseISO8601Date(codex->updatedAt);
    }
}

bool RateLimitSnapshot::hasAnyQuota() const
{
    return !claudeWindows.isEmpty() || !codexWindows.isEmpty() || codexCredits.has_value();
}

std::optional<QDateTime> RateLimitSnapshot::latestUpdatedAt() const
{
    if (claudeUpdatedAt && codexUpdatedAt)
        return std::max(*claudeUpdatedAt, *codexUpdatedAt);
    // With one time set, that one is returned; with neither, nullopt.
    return claudeUpdatedAt ? claudeUpdatedAt : codexUpdatedAt;
}

QString abbreviatedRelativeTime(const QDateTime &time, const QDateTime &now)
{
    // secsTo is positive when time lies after now, which gives "in …", and negative for "… ago".
    const qint64 seconds = now.secsTo(time);
    const qint64 magnitude = seconds < 0 ? -seconds : seconds;
    QString amount;
    // Days use a plural form, with a separate string for one day: 90000 seconds gives "1 day",
    // 200000 gives 2 days. Hours, minutes and seconds truncate, so 7199 seconds gives "1 hr.".
    if (magnitude >= 86400)
        amount = magnitude < 2 * 86400 ? RateLimitSnapshotText::tr("1 day")
                                       : RateLimitSnapshotText::tr("%n days", nullptr, countShown(magnitude / 86400));
    else if (magnitude >= 3600)
        amount = RateLimitSnapshotText::tr("%1 hr.").arg(magnitude / 3600);
    else if (magnitude >= 60)
        amount = RateLimitSnapshotText::tr("%1 min.").arg(magnitude / 60);
    else
        amount = RateLimitSnapshotText::tr("%1 sec.").arg(magnitude);
    return seconds < 0 ? RateLimitSnapshotText::tr("%1 ago").arg(amount) : RateLimitSnapshotText::tr("in %1").arg(amount);
}

QString rateLimitResetText(const QDateTime &reset, const QDateTime &now)
{
    // fixed format: the rate limit's reset line
    const QString absolute = QLocale().toString(reset.toLocalTime(), QStringLiteral("MMM d, h:mm AP"));
    return RateLimitSnapshotText::tr("Resets %1 (%2)").arg(abbreviatedRelativeTime(reset, now), absolute);
}

QuotaLevel quotaLevel(int percentLeft)
{
    if (percentLeft <= 10)
        return QuotaLevel::Critical;
    if (percentLeft < 50)
        return QuotaLevel::Low;
    return QuotaLevel::Fine;
}
