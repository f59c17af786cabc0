#pragma once

#include "Stores/CodingAgent/CodingAgentStats.h"

#include <QDateTime>
#include <QTimeZone>

// Today's agent tokens and cost, read from the daily rows of a coding agents' answer.
namespace TodaySpendCalculator {

struct Spend
{
    qint64 tokens = 0;
    double costUsd = 0;

    friend bool operator==(const Spend &, const Spend &) = default;
};

// The rows dated on the local day of `now` in `zone` ("2026-12-14…"): input plus output tokens
// and the cost; zero for a day without rows.
Spend spend(const CodingAgentStats::Answer &answer, const QDateTime &now,
            const QTimeZone &zone = QTimeZone::systemTimeZone());

} // namespace TodaySpendCalculator
