#pragma once

#include "Stores/Timeline/TimelineCategory.h"
#include "Stores/Timeline/TimelineDetailRows.h"

#include <QDateTime>
#include <QLocale>
#include <QString>

#include <optional>
#include <vector>

struct TimelineEvent;
struct TimelineTurn;
struct ToolCall;
enum class ToolCallOutcome;

// What the timeline inspectors show for a turn, an event or a tool call, as pure functions of
// the model: the widgets draw these values and nothing else, so every text, colour role and
// row order is testable without a window.
namespace InspectorTexts {

// The colour role of a text or tile; the views resolve it for their palette. Primary is the
// text colour, Secondary the system's secondary text, Muted the palette's grey.
enum class Tone { Primary, Secondary, Muted, Info, Success, Failure, Warning, Violet };

struct Capsule
{
    QString title;
    Tone tone = Tone::Muted;
    bool operator==(const Capsule &) const = default;
};

struct Symbol
{
    QString name;
    Tone tone = Tone::Muted;
    bool operator==(const Symbol &) const = default;
};

// One row of a key/value grid: what it shows, in which colour and font, and what "Copy"
// copies (none: no menu).
struct Property
{
    QString label;
    QString value;
    Tone tone = Tone::Primary;
    bool monospaced = false;
    std::optional<QString> copyText;
    bool operator==(const Property &) const = default;
};

// Whether there is a text to show: present and not empty.
bool hasText(const std::optional<QString> &text);

// Header. The offset from the session start, whole seconds toward zero: "-0s" before the
// start, else "+3s", "+2m 5s", "+1h 2m".
QString offsetText(const QDateTime &date, const QDateTime &sessionStart);
// The time of day with seconds, no date.
QString timeOfDayText(const QDateTime &date, const QLocale &locale);
// Year, abbreviated month, day and the time with seconds: the meta line's tooltip.
QString fullDateText(const QDateTime &date, const QLocale &locale);

// Turns. "Session Start", "System Message" or "Prompt #7".
QString turnTitle(const TimelineTurn &turn);
// The prompt's time, else the turn's start.
QDateTime turnDate(const TimelineTurn &turn);
// "1 error", "3 errors" in red; none without errors.
std::optional<Capsule> turnCapsule(const TimelineTurn &turn);
Symbol turnSymbol(const TimelineTurn &turn);
// The prompt text for the "Prompt" section and the message for "Message"; none when absent
// or empty.
std::optional<QString> turnPromptText(const TimelineTurn &turn);
std::optional<QString> turnMessageText(const TimelineTurn &turn);
// Model, Events, Tool Calls, Errors, Tokens, Cost, Duration; counts grouped in `locale`.
std::vector<Property> turnTotals(const TimelineTurn &turn, const QLocale &locale);

// Events. The category word ("Prompts", "API") and its colour role.
QString categoryWord(TimelineCategory category);
Tone categoryTone(TimelineCategory category);
Symbol eventSymbol(const TimelineEvent &event);
// "Failed" on a false success, an error text or a status code from 400; else "Succeeded" on
// success; else none.
std::optional<Capsule> eventCapsule(const TimelineEvent &event);
// The "Details" grid: identity, outcome, tokens, request and policy rows in that order.
std::vector<TimelineDetailRow> eventDetailRows(const TimelineEvent &event, const QLocale &locale);
// The "More Details" grid: undeclared attributes by name, raw name as label, fixed-width.
std::vector<TimelineDetailRow> moreDetailRows(const TimelineEvent &event, const QLocale &locale);
// A code block's text: pretty-printed JSON when the text is JSON, else the text unchanged.
QString codeText(const QString &text);

// Tool calls. The outcome in its colour.
Capsule toolCallCapsule(ToolCallOutcome outcome);
Symbol toolCallSymbol(const ToolCall &call);
// Decision, Decided By, Sandbox and Duration, each when it applies; the decision has no copy.
std::vector<Property> toolCallStatusRows(const ToolCall &call, const QLocale &locale);

} // namespace InspectorTexts
