#pragma once

#include "SharedTimelineEvent.h"
#include "TimelineDetailRows.h"
#include "TimelineEvent.h"

#include <QDateTime>
#include <QLocale>
#include <QString>

#include <optional>
#include <vector>

// What became of a tool call; the codes are fixed.
enum class ToolCallOutcome { Succeeded = 0, Failed = 1, Denied = 2, Aborted = 3, TimedOut = 4, Complete = 5, NoResult = 6 };

// One tool call of a turn, joined by the turn builder from up to three events that share a
// call id: the decision, the sandbox outcome and the result. At least one slot is filled; the
// slots share their events with the store's list.
struct ToolCall
{
    QString id;                    // "call-" + the id of the event that opened the call
    std::optional<QString> callId; // none when the opening event had none or an empty one
    SharedTimelineEvent decision;
    SharedTimelineEvent sandbox;
    SharedTimelineEvent result;

    bool operator==(const ToolCall &) const = default;

    // The result's tool parameters, or the decision's when the result has none.
    const TimelineAttributeMap &toolParameters() const;
    // The first tool name of result, decision and sandbox; else "tool", or the result's name.
    QString toolName() const;
    // "server › tool" for MCP tools, else the tool name.
    QString displayName() const;
    // The first non-empty tool input of result and decision.
    std::optional<QString> input() const;
    // The one-line detail: a command, path, query, or the files a patch touches.
    std::optional<QString> inputSummary() const;
    // The filled slots in the order decision, sandbox, result.
    std::vector<const TimelineEvent *> events() const;
    // The earliest time of its events; the first day of year 1 when it has none.
    QDateTime timestamp() const;
    // The decision's source, else the result's "decision_source" attribute.
    std::optional<QString> decisionSource() const;
    ToolCallOutcome outcome() const;
    // Failed while not refused: the result reports failure and the decision did not deny,
    // abort or time out the call.
    bool isFailed() const;
    // The inspector's rows: raw tool name, call id, language and the tool parameters.
    std::vector<TimelineDetailRow> detailRows(const QLocale &locale = QLocale()) const;
    // Whether the slot this event's kind would fill is still empty.
    bool slotIsEmpty(const TimelineEvent &event) const;
};

QString toolCallOutcomeLabel(ToolCallOutcome outcome);
// The label of an outcome code; "No result" for any code outside 0 to 5.
QString toolCallOutcomeLabel(int code);
// The symbol name for a tool ("terminal.fill" for Bash, "server.rack" for MCP tools).
QString toolSymbolName(const QString &toolName);
// The date of a call without events: the first day of year 1, UTC.
QDateTime distantPastDate();
