#pragma once

#include "InspectorTexts.h"

#include "Stores/Timeline/TimelineDetailRows.h"

#include <QWidget>

#include <vector>

class KeyValueGrid;

// Label and value rows in two columns: labels in the secondary colour on one line, values
// selectable, wrapping, in their tone's colour and, where asked, in the fixed-width font. A
// value's context menu copies the whole value.
class TimelineDetailGrid : public QWidget
{
    Q_OBJECT

public:
    explicit TimelineDetailGrid(const std::vector<TimelineDetailRow> &rows, QWidget *parent = nullptr);
    // Rows with their own tone and copy text (the turn's totals, a tool call's status).
    explicit TimelineDetailGrid(const std::vector<InspectorTexts::Property> &rows, QWidget *parent = nullptr);

    static InspectorTexts::Tone tone(TimelineDetailRow::Tone tone);

private:
    void addRow(const InspectorTexts::Property &row);

    KeyValueGrid *m_grid;
};
