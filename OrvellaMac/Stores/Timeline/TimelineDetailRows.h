#pragma once

#include "TimelineAttributeValue.h"

#include <QLocale>
#include <QString>

#include <vector>

struct TimelineEvent;

// One label/value row of the inspector's grids; the label is already translated.
struct TimelineDetailRow
{
    enum class Tone { Normal, Success, Failure, Warning, Muted };

    QString label;
    QString value;
    Tone tone = Tone::Normal;
    bool monospaced = false;

    bool operator==(const TimelineDetailRow &) const = default;
};

// An attribute the event's kind does not declare, for the "More Details" list.
struct TimelineAttributeEntry
{
    QString key;
    TimelineAttributeValue value;

    const QString &id() const { return key; }
    bool operator==(const TimelineAttributeEntry &) const = default;
};

// The rows of the inspector's "Details" grid, in the order it calls them: the event, its
// status, its tokens, its identifiers, the agent's configuration. Each appends to `rows`.
void appendEventDetailRows(const TimelineEvent &event, std::vector<TimelineDetailRow> &rows);
void appendStatusDetailRows(const TimelineEvent &event, const QLocale &locale, std::vector<TimelineDetailRow> &rows);
void appendTokenDetailRows(const TimelineEvent &event, std::vector<TimelineDetailRow> &rows);
void appendIdentifierDetailRows(const TimelineEvent &event, std::vector<TimelineDetailRow> &rows);
void appendConfigurationDetailRows(const TimelineEvent &event, std::vector<TimelineDetailRow> &rows);

// The "Attributes" grid: the attributes the kind declares, in the catalogue's order.
std::vector<TimelineDetailRow> attributeDetailRows(const TimelineEvent &event, const QLocale &locale = QLocale());
// The "More Details" list: every other non-null attribute, by key in code-point order.
std::vector<TimelineAttributeEntry> extraAttributeEntries(const TimelineEvent &event);

// "Always allowed" for "user_permanent" and the other known sources (any letter case); any
// other source as sent, through the string table.
QString decisionSourceLabel(const QString &source);
// "Claude Opus 4.5 (claude-opus-4-5)"; the id alone when it has no other display name.
QString modelDetailText(const QString &modelId);
