#pragma once

#include "InspectorPage.h"

#include <QDateTime>

#include <optional>

struct TimelineEvent;
class InspectorPane;

// One event of the timeline: its label, category, time and status, its summary, the details
// grid, the error, prompt and response texts, the tool input and output as code, and its
// attributes.
class EventInspector : public InspectorPage
{
    Q_OBJECT

public:
    EventInspector(const QLocale &locale, QWidget *parent = nullptr);

    void setEvent(const TimelineEvent &event, const std::optional<QDateTime> &sessionStart);
};

// The "Attributes" (declared by the event's kind, in its order) and "More Details" (every other
// attribute, by name) sections of an event, each only when it has rows.
namespace TimelineAttributesSection {
void addTo(InspectorPane &pane, const TimelineEvent &event, const QLocale &locale);
}
