#pragma once

#include "API/Operations/FetchUserAiUsage.h"

#include <QDateTime>
#include <QList>

#include <vector>

// The account's credit balance as the service reports it, unclamped.
struct AiCreditBalance
{
    double monthlyQuota = 0;
    double monthlyUsed = 0;
    double bonusBalance = 0;

    friend bool operator==(const AiCreditBalance &, const AiCreditBalance &) = default;
};

// The credits and calls of one day, at that day's local midnight.
struct AiCreditDay
{
    QDateTime date;
    double credits = 0;
    qint64 calls = 0;

    friend bool operator==(const AiCreditDay &, const AiCreditDay &) = default;
};

// One calendar month of AI usage: the balance, one credit entry per day of the month, and the
// month's most recent calls as the service selected them. A plain value.
struct AiUsageData
{
    using CallEntry = OrvellaAPI::FetchUserAiUsageQuery::Data::FetchUser::AiCall::List;

    AiCreditBalance balance;
    std::vector<AiCreditDay> daily;     // every day of the month, in date order
    QDateTime rangeStart;               // the month's first instant
    QDateTime rangeEnd;                 // the next month's first instant
    QList<CallEntry> recentCalls;       // at most ten, in the answer's order
};
