#pragma once

#include "InspectorPage.h"

#include <QDateTime>

#include <optional>

class InspectorHeaderView;
class QLabel;
struct TimelineEvent;

// One event of the timeline: its label, category, time and status, its summary, the details
// grid, the error, prompt and response texts, the tool input and output as code, and its
// attributes. Its widgets are made with the first event and given each next one's values.
class EventInspector : public InspectorPage
{
    Q_OBJECT

public:
    EventInspector(const QLocale &locale, QWidget *parent = nullptr);

    void setEvent(const TimelineEvent &event, const std::optional<QDateTime> &sessionStart);

private:
    void makeWidgets(const TimelineEvent &event, const std::optional<QDateTime> &sessionStart);

    InspectorHeaderView *m_header = nullptr;
    QLabel *m_summary = nullptr;
    TimelineDetailGrid *m_details = nullptr;
    SelectableTextBlock *m_error = nullptr;
    SelectableTextBlock *m_prompt = nullptr;
    SelectableTextBlock *m_response = nullptr;
    CodeBlock *m_input = nullptr;
    CodeBlock *m_output = nullptr;
    AttributeSections m_attributes{};
};
