#pragma once

#include "InspectorPage.h"

#include <QDateTime>

#include <optional>

struct TimelineTurn;

// A turn of the timeline: its title, time and error count, the prompt or system message, and
// the turn's totals over all of its entries, whatever the table's filters show. Its header is
// made with the first turn and each section with the first turn that shows it; later turns give
// them their values.
class TurnInspector : public InspectorPage
{
    Q_OBJECT

public:
    TurnInspector(const QLocale &locale, QWidget *parent = nullptr);

    void setTurn(const TimelineTurn &turn, const std::optional<QDateTime> &sessionStart);

private:
    TextSection m_prompt{};
    TextSection m_message{};
    GridSection m_totals{};
};
