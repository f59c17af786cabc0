#pragma once

#include "API/Operations/FetchCodingAgentSession.h"
#include "Stores/AgentBrand.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// One prompt the user typed in a session; identified by `id`.
struct PromptData
{
    qint64 id = 0;
    QString prompt;
    QDateTime timestamp;
    std::optional<QString> model;
    std::optional<QString> promptId; // links the prompt to the timeline's events

    bool operator==(const PromptData &) const = default;
};

// One count of edit decisions of a tool for a language.
struct SessionEditDecisionData
{
    QString tool;
    QString decision;
    QString language;
    qint64 count = 0;

    bool operator==(const SessionEditDecisionData &) const = default;
};

// Totals the service keeps per session.
struct SessionMetricTotalsData
{
    // The edit decisions of one language, summed by outcome.
    struct LanguageDecisions
    {
        QString language;
        qint64 accepted = 0;
        qint64 rejected = 0;
        qint64 other = 0;

        qint64 total() const { return accepted + rejected + other; }
        bool operator==(const LanguageDecisions &) const = default;
    };

    qint64 linesAdded = 0;
    qint64 linesRemoved = 0;
    qint64 commits = 0;
    qint64 pullRequests = 0;
    double activeTimeSeconds = 0;
    double activeTimeUserSeconds = 0;
    double activeTimeCliSeconds = 0;
    std::vector<SessionEditDecisionData> editDecisions;

    // Per language ("—" for an empty one), the largest total first, equal totals by language.
    std::vector<LanguageDecisions> decisionsByLanguage() const;

    bool operator==(const SessionMetricTotalsData &) const = default;
};

// A pull request linked to a session; identified by `url`.
struct SessionPullRequestData
{
    QString url;
    QString repository;
    qint64 number = 0;
    QDateTime createdAt;

    bool operator==(const SessionPullRequestData &) const = default;
};

// One agent session in full, as the session workspace shows it. Built from the `session`
// object of a FetchCodingAgentSession answer; an immutable value.
struct SessionDetailData
{
    using Answer = OrvellaAPI::FetchCodingAgentSessionQuery::Data::FetchUser::AiCodeOtel::Session;

    QString sessionId;
    qint64 duration = 0; // whole seconds
    double totalCost = 0;
    qint64 totalInputTokens = 0;
    qint64 totalOutputTokens = 0;
    qint64 totalCacheReadTokens = 0;
    qint64 totalCacheCreationTokens = 0;
    double totalTokens = 0;
    QStringList modelsUsed;
    qint64 toolCalls = 0;
    qint64 successfulToolCalls = 0;
    qint64 failedToolCalls = 0;
    qint64 linesAdded = 0;
    qint64 linesRemoved = 0;
    std::vector<PromptData> prompts; // by timestamp, then id
    QDateTime startTime;
    QDateTime endTime;
    std::optional<QString> terminalType;
    std::optional<QString> projectPath;
    std::optional<QString> machineName;
    std::optional<QString> appVersion;
    std::optional<QString> osType;
    std::optional<QString> hostAlias;
    std::optional<QString> hostname;
    std::optional<QString> summaryTitle;
    std::optional<QString> summaryDescription;
    std::optional<QString> summaryContent;
    QStringList filesEdited;
    std::optional<OrvellaAPI::CCSessionSkipReason> skipReason;
    bool isArchived = false;
    std::optional<QString> clientType; // the raw client type, also when this client does not know it
    qint64 totalReasoningTokens = 0;
    std::optional<SessionMetricTotalsData> metricTotals;
    std::vector<SessionPullRequestData> pullRequests;
    std::optional<QString> entrypoint;
    std::optional<QString> repository;
    std::optional<QString> osVersion;

    // `now` stands in for timestamps that do not parse.
    static SessionDetailData fromAnswer(const Answer &session, const QDateTime &now = QDateTime::currentDateTimeUtc());

    // The brand of the client type, else of the first model that names one.
    std::optional<AgentBrand> agentBrand() const;
    // The earliest prompt; of equal ones the first listed.
    std::optional<PromptData> firstPrompt() const;
    // The summary title; else the first line of the first prompt (cut to 100 characters); else
    // the brand's "… session", or "Coding Agent Session".
    QString displayTitle() const;

    bool operator==(const SessionDetailData &) const = default;
};

// The timestamp of the service's text, or `fallback` when it does not parse.
QDateTime sessionDateOr(const QString &text, const QDateTime &fallback);
