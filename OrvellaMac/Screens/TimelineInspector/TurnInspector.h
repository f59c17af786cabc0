#pragma once

#include "InspectorPage.h"

#include <QDateTime>

#include <optional>

class InspectorHeaderView;
struct TimelineTurn;

// A turn of the timeline: its title, time and error count, the prompt or system message, and
// the turn's totals over all of its entries, whatever the table's filters show. Its widgets are
// made with the first turn and given each next one's values.
class TurnInspector : public InspectorPage
{
    Q_OBJECT

public:
    TurnInspector(const QLocale &locale, QWidget *parent = nullptr);

    void setTurn(const TimelineTurn &turn, const std::optional<QDateTime> &sessionStart);

private:
    void makeWidgets(const TimelineTurn &turn, const std::optional<QDateTime> &sessionStart);

    InspectorHeaderView *m_header = nullptr;
    SelectableTextBlock *m_prompt = nullptr;
    SelectableTextBlock *m_message = nullptr;
    TimelineDetailGrid *m_totals = nullptr;
};
