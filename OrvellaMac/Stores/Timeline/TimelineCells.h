#pragma once

#include "TimelineRow.h"

#include <QDateTime>
#include <QLocale>
#include <QString>

#include <optional>

// What each cell of the timeline table shows for a row, as pure functions: the delegates draw
// these values and nothing else, so every text and colour is testable without painting.
namespace TimelineCells {

// The colour role of a cell's content; the view resolves it against the palette. Secondary is
// the system's secondary text colour.
enum class Tone { Secondary, Muted, Info, Success, Failure, Warning, Violet };

Tone categoryTone(TimelineCategory category);

// Time column. The row's time: a turn's prompt time (else its start), an event's time, a tool
// call's earliest time.
QDateTime rowTime(const TimelineRow &row);
// The offset from the session start when offsets are on and the start is known, else the clock
// time (hour, minute, second) in the locale.
QString timeText(const TimelineRow &row, const std::optional<QDateTime> &sessionStart, bool showsOffsets,
                 const QLocale &locale = QLocale());
// The full date and time, whatever the offsets setting.
QString timeToolTip(const TimelineRow &row, const QLocale &locale = QLocale());
// Muted on entries, secondary on turns.
Tone timeTone(const TimelineRow &row);

// Event column: the turn's title, the event's label or the tool's display name.
QString eventText(const TimelineRow &row);
Tone eventTone(const TimelineRow &row);
// Entries sit indented under their turn.
inline constexpr int entryIndent = 12;
bool isIndented(const TimelineRow &row);

// Summary column.
// "Session start", a system message's tag in angle brackets or its prompt summary, the prompt's
// first line, or "Prompt not recorded".
QString turnTitle(const TimelineTurn &turn, const QLocale &locale = QLocale());
// "1 event", "2 events"; "1 error", "3 errors".
QString eventCountText(qint64 count);
QString errorCountText(qint64 count);
// The complete prompt (or system-message) text of a turn; empty when it has none.
QString turnToolTip(const TimelineTurn &turn);
// Outcome, decision class and duration joined with " · ": "Denied · Denied", "Succeeded · 850ms".
QString statusLine(const ToolCall &call);

struct SummaryText
{
    QString text;
    Tone tone = Tone::Secondary;
    bool monospaced = false; // a tool call's command or path, elided in the middle
    bool tinted = true;      // follows the row's selection (a tool call's status line does not)
    QString toolTip;
};
// For an item row; a turn row's summary is its title with badges.
SummaryText itemSummary(const TimelineRow &row, const QLocale &locale = QLocale());

// Model column: the display name, with the stored id as tooltip; none when there is no model.
struct ModelText
{
    QString text;
    QString toolTip;
};
std::optional<ModelText> modelText(const TimelineRow &row);

// Duration column: none leaves the cell empty.
std::optional<QString> durationText(const TimelineRow &row);

// An api request, or a stream event of kind "response.completed".
bool isUsageEvent(const TimelineEvent &event);
// Tokens column: input, cache read, cache write and output added up.
std::optional<qint64> tokens(const TimelineRow &row);
// "4.5K"; none below 1.
std::optional<QString> tokensText(const TimelineRow &row);
// The exact count grouped in the locale ("4,500").
std::optional<QString> tokensToolTip(const TimelineRow &row, const QLocale &locale = QLocale());

// Cost column: "$0.0042"; none for nothing, 0, a negative value or NaN.
std::optional<QString> costText(const TimelineRow &row);

// Status column.
struct Status
{
    QString symbol;
    Tone tone = Tone::Secondary;
    QString text; // the tooltip and the accessible name
};
// A failed `success`, any error text, or a status code from 400.
bool eventFailed(const TimelineEvent &event);
std::optional<Status> status(const TimelineRow &row);

} // namespace TimelineCells
