#pragma once

#include "TimelineFilter.h"
#include "TimelineTurn.h"

#include <QLocale>
#include <QString>

#include <memory>
#include <optional>
#include <variant>
#include <vector>

// One row of the timeline table: a turn as the filters show it, or one entry of a turn with the
// id of the turn that holds it. Rows are rebuilt from the turns whenever an input changes;
// only their ids outlive a rebuild (selection, collapsed turns). A turn is held apart, shared by
// the row's copies, so that a row takes the size of an item row (a table keeps one per entry
// it has shown).
struct TimelineRow
{
    struct Item
    {
        TimelineItem item;
        QString turnId;
    };

    std::variant<std::shared_ptr<const TimelineFilter::VisibleTurn>, Item> value;

    static TimelineRow turn(TimelineFilter::VisibleTurn turn)
    {
        return {std::make_shared<const TimelineFilter::VisibleTurn>(std::move(turn))};
    }
    static TimelineRow item(TimelineItem item, QString turnId) { return {Item{std::move(item), std::move(turnId)}}; }

    const TimelineFilter::VisibleTurn *asTurn() const
    {
        const auto *turn = std::get_if<std::shared_ptr<const TimelineFilter::VisibleTurn>>(&value);
        return turn ? turn->get() : nullptr;
    }
    const Item *asItem() const { return std::get_if<Item>(&value); }
    const TimelineEvent *asEvent() const { return asItem() ? asItem()->item.asEvent() : nullptr; }
    const ToolCall *asToolCall() const { return asItem() ? asItem()->item.asToolCall() : nullptr; }

    // The turn's id for a turn row; the event's or tool call's id for an item row.
    QString id() const;

    // The row with this id among all of a session's turns, filters ignored: a turn row carries
    // all of its turn's items. The first match in turn order, each turn before its items.
    static std::optional<TimelineRow> find(const QString &id, const std::vector<TimelineTurn> &turns);

    // What Copy offers for the row: a turn's prompt (or system-message) text; an event's
    // prompt, response, error or summary (the first present one, even when empty); a tool
    // call's input (indented when it is JSON) or its display name.
    QString copyText(const QLocale &locale = QLocale()) const;
};

// "Setup", "System", or "#" and the turn's number.
QString timelineTurnRowTitle(const TimelineTurn &turn);
