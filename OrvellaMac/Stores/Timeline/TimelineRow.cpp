/*
 * Implements the row lookups and texts of the timeline table: a row's id, finding a row by id
 * across all turns, the text Copy takes, and a turn row's title. find builds a turn row as if
 * every item passed the filters, with the prompt row shown exactly when the turn has a prompt. An
 * id can therefore be resolved to a row without the filtered turns.
 */
#include "TimelineRow.h"

#include "TimelineEventSummaries.h"

#include <QCoreApplication>

QString TimelineRow::id() const
{
    // A row holds either a turn or an item, so when asTurn gives null the item branch is the one
    // left.
    if (const auto *turn = asTurn())
        return turn->turn.id;
    return asItem()->item.id();
}

std::optional<TimelineRow> TimelineRow::find(const QString &id, const std::vector<TimelineTurn> &turns)
{
    for (const TimelineTurn &turn : turns) {
        // A turn's own id is checked before its items, so an id shared by a turn and one of its
        // items resolves to the turn row.
        if (turn.id == id)
            return TimelineRow::turn({turn, turn.items, turn.prompt.has_value()});
        for (const TimelineItem &item : turn.items) {
            if (item.hasId(id))
                return TimelineRow::item(item, turn.id);
        }
    }
    return std::nullopt;
}

QString TimelineRow::copyText(const QLocale &locale) const
{
    if (const auto *visible = asTurn()) {
        const TimelineTurn &turn = visible->turn;
        // The prompt wins over the system message. With neither, or when the chosen event has no
        // prompt text, Copy gets an empty string.
        const SharedTimelineEvent &event = turn.prompt ? turn.prompt : turn.systemMessage;
        return event ? event->prompt.value_or(QString()) : QString();
    }
    if (const TimelineEvent *event = asEvent()) {
        if (event->prompt)
            return *event->prompt;
        if (event->extras->response)
            return *event->extras->response;
        if (event->extras->error)
            return *event->extras->error;
        return event->summary(locale);
    }
    // With neither a turn nor an event, the row holds a tool call. When prettyPrintedJSONText
    // gives no text, the raw input is copied as it is.
    const ToolCall *call = asToolCall();
    if (const std::optional<QString> input = call->input())
        return prettyPrintedJSONText(*input).value_or(*input);
    return call->displayName();
}

QString timelineTurnRowTitle(const TimelineTurn &turn)
{
    // Session start is checked first, so a session-start turn that also has a system message is
    // titled Setup.
    if (turn.isSessionStart())
        return QCoreApplication::translate("Timeline", "Setup");
    if (turn.hasSystemMessage())
        return QCoreApplication::translate("Timeline", "System");
    return QStringLiteral("#") + QString::number(turn.number);
}
