#pragma once

#include "AgentEventKind.h"
#include "TimelineCategory.h"
#include "TimelineTint.h"

#include <QLatin1StringView>
#include <QLocale>
#include <QString>

#include <span>

struct TimelineEvent;

// One attribute row of a kind: the attribute's whole key ("skill.name" is one key, not a path)
// and its caption in English, translated when shown (context "Timeline").
struct AttributeLabel
{
    QLatin1StringView key;
    const char *label;

    QString localizedLabel() const;
};

// Writes a kind's one-line summary; pure, callable from any thread.
using TimelineSummaryFunction = QString (*)(const TimelineEvent &event, const QLocale &locale);

// The catalogue entry of an event kind: where it is counted, how it is drawn and labelled,
// which attributes the inspector lists, and who writes its summary. The catalogue is a
// constant table, so lookups need no lock and no initialisation.
struct AgentEventSpec
{
    TimelineCategory category;
    QLatin1StringView symbol; // a symbol name of the bundled icon set
    TimelineTint tint;
    const char *label;        // English, translated when shown (context "Timeline")
    std::span<const AttributeLabel> attributes;
    TimelineSummaryFunction summary = nullptr; // none: the generic summary

    QString localizedLabel() const;

    // The entry of a kind not in the catalogue: System, "circle.dashed", gray, "Event".
    static const AgentEventSpec &fallback();
};

// The kind's catalogue entry (every kind has one; the fallback guards against a gap).
const AgentEventSpec &agentEventSpec(AgentEventKind kind);
// The category of the kind's entry.
TimelineCategory agentEventCategory(AgentEventKind kind);
