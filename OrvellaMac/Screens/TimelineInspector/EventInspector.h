#pragma once

#include "InspectorPage.h"

#include <QDateTime>

#include <optional>

class QLabel;
struct TimelineEvent;

// One event of the timeline: its label, category, time and status, its summary, the details
// grid, the error, prompt and response texts, the tool input and output as code, and its
// attributes. Its header is made with the first event and each section with the first event
// that shows it; later events give them their values.
class EventInspector : public InspectorPage
{
    Q_OBJECT

public:
    EventInspector(const QLocale &locale, QWidget *parent = nullptr);

    void setEvent(const TimelineEvent &event, const std::optional<QDateTime> &sessionStart);

private:
    void showSummary(const QString &summary);

    int m_summaryPlace = 0;
    QLabel *m_summary = nullptr;
    GridSection m_details{};
    TextSection m_error{};
    TextSection m_prompt{};
    TextSection m_response{};
    CodeSection m_input{};
    CodeSection m_output{};
    AttributeSections m_attributes{};
};
