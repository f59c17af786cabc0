#pragma once

#include "CodexUsage.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

struct CodingAgentStats;

// The agents' quota state at one moment, as the quota views show it: the Claude Code blocks that
// are still running, every Codex window in display order, the Codex plan and credits, and when
// each agent's usage was last updated. Computed when needed, never stored.
struct RateLimitSnapshot
{
    struct Window
    {
        QString id;
        QString label;
        int percentLeft = 0;
        std::optional<QString> resetText;

        friend bool operator==(const Window &, const Window &) = default;
    };

    QList<Window> claudeWindows;
    std::optional<QDateTime> claudeUpdatedAt;
    QList<Window> codexWindows;
    std::optional<QString> codexPlan;
    std::optional<CodexCreditStatus> codexCredits;
    std::optional<QDateTime> codexUpdatedAt;

    RateLimitSnapshot() = default;
    RateLimitSnapshot(const CodingAgentStats &stats, const QDateTime &now);

    // A window or a credit status; a plan alone is no quota.
    bool hasAnyQuota() const;
    std::optional<QDateTime> latestUpdatedAt() const;
};

// 100 minus a used percentage, within 0...100.
int percentLeftOfUsed(qint64 used);

// "Resets in 2 hr. (Dec 14, 1:40 PM)": the reset relative to `now`, then as a local date and time.
QString rateLimitResetText(const QDateTime &reset, const QDateTime &now = QDateTime::currentDateTimeUtc());
// "in 2 hr." or "3 days ago": the largest whole unit between `now` and `time`.
QString abbreviatedRelativeTime(const QDateTime &time, const QDateTime &now);

// How a percentage left reads: critical up to 10, low from 11 to 49, fine from 50. Views map
// each level to their colour.
enum class QuotaLevel { Critical, Low, Fine };
QuotaLevel quotaLevel(int percentLeft);
