#pragma once

#include "TimelineCategory.h"
#include "SharedTimelineEvent.h"
#include "TimelineEvent.h"
#include "ToolCall.h"

#include <QDateTime>
#include <QString>

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

// One entry of a turn: an event, or a tool call joined from its events. Both are shared, so
// copying an item (into the visible turns, the rows) copies no event. Its id is the id of what
// it holds; an event item never equals a tool-call item, even with the same id.
struct TimelineItem
{
    std::variant<TimelineEventPtr, std::shared_ptr<const ToolCall>> value;

    static TimelineItem event(TimelineEvent event);
    static TimelineItem event(TimelineEventPtr event) { return {std::move(event)}; }
    static TimelineItem toolCall(ToolCall call);
    static TimelineItem toolCall(std::shared_ptr<const ToolCall> call) { return {std::move(call)}; }

    const TimelineEvent *asEvent() const;
    const ToolCall *asToolCall() const;

    QString id() const;
    // Whether id() would equal `id` (or the other item's id), without building an event's text.
    bool hasId(QStringView id) const;
    bool hasSameId(const TimelineItem &other) const;
    // Tools for a tool call, else the category of the event's kind.
    TimelineCategory category() const;

    // Equal when both hold equal events or equal tool calls (the same one at once).
    friend bool operator==(const TimelineItem &a, const TimelineItem &b);
};

// The entries of a turn, held once and shared by every copy: the store's turn, the visible turn
// made of it and the rows shown copy no entry. Reads like a const std::vector. A list is never
// written once made, so turns read on a worker share it safely: an append (tests build turns
// so) makes a new list for its holder.
class TimelineTurnItems
{
public:
    using value_type = TimelineItem;
    using const_iterator = const TimelineItem *;
    using iterator = const_iterator;
    using size_type = std::size_t;

    TimelineTurnItems() = default;
    // Held at their own size, whatever room `items` had left.
    TimelineTurnItems(std::vector<TimelineItem> items);
    TimelineTurnItems(std::initializer_list<TimelineItem> items);

    std::size_t size() const { return m_items ? m_items->size() : 0; }
    bool empty() const { return size() == 0; }
    const_iterator begin() const { return m_items ? m_items->data() : nullptr; }
    const_iterator end() const { return begin() + size(); }
    const TimelineItem &operator[](std::size_t index) const { return (*m_items)[index]; }
    const TimelineItem &back() const { return m_items->back(); }
    void push_back(TimelineItem item);

    // Whether both hold the same list (not only equal entries).
    bool isSharedWith(const TimelineTurnItems &other) const { return m_items == other.m_items; }

    friend bool operator==(const TimelineTurnItems &a, const TimelineTurnItems &b)
    {
        return a.m_items == b.m_items || std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

private:
    // Null when empty.
    std::shared_ptr<const std::vector<TimelineItem>> m_items;
};

// The totals of one turn.
struct TimelineTurnStats
{
    qint64 durationSeconds = 0;
    qint64 toolCalls = 0;
    qint64 errors = 0;
    qint64 tokens = 0;
    double costUsd = 0;

    bool operator==(const TimelineTurnStats &) const = default;
};

// One turn of a session timeline: a prompt (or the session's set-up, or a system message)
// with the events and tool calls that followed it, in timeline order, and their totals. Its
// events are shared with the store's list.
struct TimelineTurn
{
    QString id;     // "setup", or "turn-" + its key
    qint64 number = 0; // 0 for the set-up and for system-message turns; others count from 1
    std::optional<QString> promptId;
    SharedTimelineEvent prompt;
    SharedTimelineEvent systemMessage;
    TimelineTurnItems items;
    QDateTime startedAt;
    QDateTime endedAt;
    TimelineTurnStats stats;

    bool operator==(const TimelineTurn &) const = default;

    bool hasSystemMessage() const { return systemMessage.has_value(); }
    // Numbered 0 without a system message: the turn that opens the session.
    bool isSessionStart() const { return number == 0 && !systemMessage; }
};
