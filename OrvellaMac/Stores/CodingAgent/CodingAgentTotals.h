#pragma once

#include "CodingAgentStats.h"

#include <QList>
#include <QString>

#include <optional>

// The figures of the totals card, as text; the card only lays them out and colours them.
namespace CodingAgentTotals {

// One part of the token split: "input", "cacheRead", "cacheWrite", "output", in that order.
struct TokenSegment
{
    QString id;
    QString label;
    double value = 0;

    friend bool operator==(const TokenSegment &, const TokenSegment &) = default;
};

// A count in compact form: "999", "1.5K", "2.0M" ("1.2万" in Chinese).
QString compactCount(double value);
// Input, output, cache reads and cache writes; reasoning is part of the output already.
double totalTokens(const CodingAgentStats &stats);
QList<TokenSegment> tokenSegments(const CodingAgentStats &stats);
// "$12.50", "<$0.01" for a positive cost under a cent.
QString costText(double dollars);
// The mean of the daily costs sent ("$3.00 a day on average"); nothing without a positive mean.
std::optional<QString> costPerDayText(const CodingAgentStats &stats);
// "+1.2K" and "−56" (with the minus sign U+2212).
QString linesAddedText(double lines);
QString linesRemovedText(double lines);
// A score up to 1 is a fraction and is shown as a percentage: 0.5 gives "50.0%", 1.5 "1.5%".
QString efficiencyText(double score);

} // namespace CodingAgentTotals
