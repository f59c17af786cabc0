#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>

struct AgentEventSpec;
struct TimelineEvent;

// The one-line summaries of timeline events. TimelineEvent::summary() is the entry point: it
// calls the kind's function from the catalogue and falls back to summarizeFromAttributes when
// the kind has none or it writes nothing. All are pure and callable from any thread.

// Parts joined with " · ".
QString joinSummaryParts(const QStringList &parts);

// The first three declared attributes that have text, then the duration; else the tool name,
// the model's display name or the event's name.
QString summarizeFromAttributes(const TimelineEvent &event, const AgentEventSpec &spec);

QString summarizePrompt(const TimelineEvent &event, const QLocale &locale);
QString summarizeInjectedPrompt(const TimelineEvent &event, const QLocale &locale);
QString summarizeResponse(const TimelineEvent &event, const QLocale &locale);
QString summarizeToolResult(const TimelineEvent &event, const QLocale &locale);
QString summarizeToolDecision(const TimelineEvent &event, const QLocale &locale);
QString summarizeSandboxOutcome(const TimelineEvent &event, const QLocale &locale);
QString summarizeSubagent(const TimelineEvent &event, const QLocale &locale);
QString summarizeApiRequest(const TimelineEvent &event, const QLocale &locale);
QString summarizeWebSocketEvent(const TimelineEvent &event, const QLocale &locale);
QString summarizeTurnTtft(const TimelineEvent &event, const QLocale &locale);
QString summarizeTurnCost(const TimelineEvent &event, const QLocale &locale);
QString summarizeCompaction(const TimelineEvent &event, const QLocale &locale);
QString summarizeApiError(const TimelineEvent &event, const QLocale &locale);
QString summarizeRefusal(const TimelineEvent &event, const QLocale &locale);
QString summarizeRetriesExhausted(const TimelineEvent &event, const QLocale &locale);
QString summarizePermissionModeChange(const TimelineEvent &event, const QLocale &locale);
QString summarizeHookCompletion(const TimelineEvent &event, const QLocale &locale);
QString summarizeConversationStart(const TimelineEvent &event, const QLocale &locale);
QString summarizeOtherEvent(const TimelineEvent &event, const QLocale &locale);

// A JSON object or array text re-indented with sorted keys; none for anything else (a bare
// scalar, broken JSON, plain words).
std::optional<QString> prettyPrintedJSONText(const QString &text);
