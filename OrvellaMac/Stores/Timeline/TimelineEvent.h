#pragma once

#include "AgentEventKind.h"
#include "TimelineAttributeValue.h"

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>

// The five token counts of one event.
struct TimelineTokenBreakdown
{
    qint64 input = 0;
    qint64 cacheRead = 0;
    qint64 cacheWrite = 0;
    qint64 output = 0;
    qint64 reasoning = 0;

    bool operator==(const TimelineTokenBreakdown &) const = default;
};

// One telemetry event of a coding-agent session, as the timeline, its inspector and its
// summaries read it. Made once from the service's answer (TimelineEventDecoding.h) and never
// changed. An absent text and an empty one differ, so every optional field stays optional.
struct TimelineEvent
{
    QString id; // "event-" + the service's numeric id
    AgentEventKind kind = AgentEventKind::Other;
    QDateTime timestamp;
    QString eventId;
    QString eventName;
    QString clientType; // "claude_code", "codex", or the text the service sent
    std::optional<qint64> sequence;
    std::optional<QString> promptId;
    std::optional<QString> model;
    std::optional<QString> prompt;
    std::optional<qint64> promptLength;
    std::optional<QString> response;
    std::optional<qint64> responseLength;
    std::optional<QString> toolName;
    std::optional<QString> callId;
    std::optional<bool> success;
    std::optional<qint64> durationMs;
    std::optional<QString> error;
    std::optional<QString> decision;
    std::optional<QString> source;
    std::optional<QString> toolInput;
    std::optional<QString> toolOutput;
    TimelineAttributeMap toolParameters;
    TimelineAttributeMap attributes;
    std::optional<double> costUsd;
    std::optional<qint64> inputTokens;
    std::optional<qint64> uncachedInputTokens;
    std::optional<qint64> outputTokens;
    std::optional<qint64> cacheReadTokens;
    std::optional<qint64> cacheCreationTokens;
    std::optional<qint64> reasoningTokens;
    std::optional<qint64> toolTokens;
    std::optional<qint64> statusCode;
    std::optional<QString> language;
    std::optional<QString> eventKind; // the sub-kind of stream events ("response.completed")
    std::optional<QString> provider;
    std::optional<QString> slug;
    std::optional<QString> requestId;
    std::optional<QString> speed;
    std::optional<QString> querySource;
    std::optional<QString> reasoningEffort;
    std::optional<qint64> attempt;
    std::optional<QString> entrypoint;
    std::optional<QString> approvalPolicy;
    std::optional<QString> sandboxPolicy;
    QStringList mcpServers;
    std::optional<QString> profile;
    std::optional<QString> authMode;
    std::optional<qint64> contextWindow;

    bool operator==(const TimelineEvent &) const = default;

    // The display text of the attribute; none when missing, empty or "null".
    std::optional<QString> attributeText(const QString &key) const;
    // None when no input, uncached-input, output, cache-read or cache-write count is present.
    std::optional<TimelineTokenBreakdown> tokenBreakdown() const;
    // eventName when not empty, else the raw name of the kind.
    QString displayEventName() const;

    // The kind's label; for Other the event's own name ("other" when it has none).
    QString label() const;
    // The one-line summary (TimelineEventSummaries.h).
    QString summary(const QLocale &locale = QLocale()) const;
    // Whether the label, summary, name, prompt, response, tool name, input, output, error or
    // model contains the query, ignoring case and diacritics.
    bool matchesSearch(const QString &query, const QLocale &locale = QLocale()) const;
    // The same with a query already folded by foldedForSearch.
    bool matchesFoldedSearch(const QString &foldedQuery, const QLocale &locale = QLocale()) const;

    // The folded summary, made by the first search that reaches the event and kept with it:
    // making thousands of summaries is most of a search. Not part of the event's value (equal
    // events compare equal whatever it holds); only the GUI thread searches. Public only so that
    // the event stays an aggregate.
    struct FoldedSummary
    {
        QLocale locale;
        QLocale interfaceLocale;
        QString folded;
        bool isEmpty = true;
        bool filled = false;

        bool operator==(const FoldedSummary &) const { return true; }
    };
    mutable FoldedSummary foldedSummaryCache;

private:
    bool summaryMatchesFolded(const QString &foldedQuery, const QLocale &locale) const;
};
