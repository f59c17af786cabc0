#pragma once

#include "API/Operations/FetchActivityCodingAgents.h"

#include <QList>
#include <QString>

#include <optional>

// Codex reports any number of rate-limit windows, each named by a compound identifier such as
// "rate_limit:primary", with the plan and an optional extra-credit balance. These values hold
// that state as sent; the rules below order and name the windows for every view that shows them.

struct CodexBlockUsageWindow
{
    QString limitId;
    QString limitName;
    qint64 usagePercentage = 0;
    std::optional<QString> resetsAt;
    qint64 windowDurationMinutes = 0;

    friend bool operator==(const CodexBlockUsageWindow &, const CodexBlockUsageWindow &) = default;
};

struct CodexUsageCredits
{
    bool hasCredits = false;
    bool unlimited = false;
    QString balance;

    friend bool operator==(const CodexUsageCredits &, const CodexUsageCredits &) = default;
};

struct CodexBlockUsage
{
    using Generated = OrvellaAPI::FetchActivityCodingAgentsQuery::Data::FetchUser::AiCodeOtel::CodexBlockUsage;

    QList<CodexBlockUsageWindow> windows;
    QString plan; // as sent, untrimmed
    std::optional<CodexUsageCredits> credits;
    QString updatedAt; // as sent

    CodexBlockUsage() = default;
    explicit CodexBlockUsage(const Generated &usage);

    friend bool operator==(const CodexBlockUsage &, const CodexBlockUsage &) = default;
};

// What the credit badge says: a balance (its text as sent), unlimited, or none.
struct CodexCreditStatus
{
    enum class Kind { Balance, Unlimited, None };

    Kind kind = Kind::None;
    QString balance; // only for Balance

    static CodexCreditStatus makeBalance(QString text) { return {Kind::Balance, std::move(text)}; }
    static CodexCreditStatus unlimited() { return {Kind::Unlimited, {}}; }
    static CodexCreditStatus none() { return {Kind::None, {}}; }

    // "12.5 credits", "Unlimited credits", "No extra credits".
    QString displayText() const;

    friend bool operator==(const CodexCreditStatus &, const CodexCreditStatus &) = default;
};

std::optional<CodexCreditStatus> codexCreditStatus(const std::optional<CodexUsageCredits> &credits);
// Whether a balance text is a zero written any usual way ("0", "+0.00", "-0.0"); blank is not.
bool isZeroCreditBalance(const QString &balance);

// The order of windows: kind, then name, then slot, then length, then identifier.
int codexWindowKindRank(const QString &limitId);
QString codexWindowDisplayName(const CodexBlockUsageWindow &window);
int codexWindowSlotRank(const QString &limitId);
bool codexWindowPrecedes(const CodexBlockUsageWindow &a, const CodexBlockUsageWindow &b);

// The name part of a window's label ("Rate Limit", "Code Review", "Gpt 5 Codex Mini").
QString codexWindowLabel(const CodexBlockUsageWindow &window);
// The length part: "5-Hour", "7-Day", "90-Minute".
QString windowDurationLabel(qint64 minutes);
