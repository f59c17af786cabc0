#pragma once

#include "InspectorTexts.h"

#include "Stores/Timeline/TimelineDetailRows.h"

#include <QWidget>

#include <vector>

class KeyValueGrid;
class QLabel;

// Label and value rows in two columns: labels in the secondary colour on one line, values
// selectable, wrapping, in their tone's colour and, where asked, in the fixed-width font. A
// value's context menu copies the whole value. Its inspector section makes it once and hands it
// each item's rows: the rows it has take the new values, missing ones are added and the rest
// hidden.
class TimelineDetailGrid : public QWidget
{
    Q_OBJECT

public:
    explicit TimelineDetailGrid(QWidget *parent = nullptr);

    void setRows(const std::vector<TimelineDetailRow> &rows);
    // Rows with their own tone and copy text (the turn's totals, a tool call's status).
    void setRows(const std::vector<InspectorTexts::Property> &rows);

    static InspectorTexts::Tone tone(TimelineDetailRow::Tone tone);

private:
    struct Row
    {
        QLabel *caption;
        QLabel *value;
    };

    void showRow(std::size_t index, const InspectorTexts::Property &row);
    // Hides the rows from `count` on.
    void hideRowsFrom(std::size_t count);

    KeyValueGrid *m_grid;
    std::vector<Row> m_rows;
};
