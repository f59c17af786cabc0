#pragma once

#include "API/Operations/FetchUserProfile.h"

#include <QDateTime>
#include <QString>

#include <optional>

using ProfileUserRecord = OrvellaAPI::FetchUserProfileQuery::Data::FetchUser;

// The three AI credit numbers of an account, in credits, as the profile carries them.
struct CreditBalance
{
    double monthlyQuota = 0;
    double monthlyUsed = 0;
    double bonusBalance = 0;

    bool operator==(const CreditBalance &) const = default;
};

// Whether a paid plan runs at `now`: its end (seconds since 1970) is present and strictly later.
bool isPaidPlan(std::optional<double> planEndAt, const QDateTime &now);

// The two numbers by which the purchase watch sees that a purchase went through.
struct BillingSnapshot
{
    bool isPaid = false;
    double bonusBalance = 0;

    // Reads the clock once.
    static BillingSnapshot of(const ProfileUserRecord &user, const QDateTime &now = QDateTime::currentDateTimeUtc());

    bool operator==(const BillingSnapshot &) const = default;
};

// What the plan and billing screen shows about the account.
struct BillingSummary
{
    bool isPaid = false;
    // The end of the running paid period; none when not paid.
    std::optional<QDateTime> renewsAt;
    CreditBalance credits;
    // As the service sends it (an ISO 8601 timestamp, normally).
    QString nextCreditResetAt;

    static BillingSummary of(const ProfileUserRecord &user, const QDateTime &now = QDateTime::currentDateTimeUtc());

    bool operator==(const BillingSummary &) const = default;
};

CreditBalance creditBalanceOf(const ProfileUserRecord &user);
