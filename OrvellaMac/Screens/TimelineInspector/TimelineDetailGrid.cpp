/*
 * Fills a KeyValueGrid and keeps each row's caption and value in m_rows, in step with the grid.
 * Both setRows overloads call showRow for indexes 0, 1, 2 and so on, then hide every row past the
 * new count. Widgets are made only when a list is longer than any before and are never removed, so
 * they are reused from one item to the next.
 */
#include "TimelineDetailGrid.h"

#include "InspectorHeaderView.h"

#include "UI/KeyValueGrid.h"
#include "UI/Layouts.h"
#include "UI/WrappingText.h"

#include <QFontDatabase>
#include <QVBoxLayout>

using InspectorTexts::Tone;

TimelineDetailGrid::TimelineDetailGrid(QWidget *parent) : QWidget(parent), m_grid(new KeyValueGrid(this))
{
    setObjectName(QStringLiteral("timelineDetailGrid"));
    Layouts::column(this)->addWidget(m_grid);
}

void TimelineDetailGrid::setRows(const std::vector<TimelineDetailRow> &rows)
{
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const TimelineDetailRow &row = rows[i];
        // The row's value doubles as its copy text, and its tone is mapped to the inspector's
        // colour roles.
        showRow(i, {row.label, row.value, tone(row.tone), row.monospaced, row.value});
    }
    hideRowsFrom(rows.size());
}

void TimelineDetailGrid::setRows(const std::vector<InspectorTexts::Property> &rows)
{
    for (std::size_t i = 0; i < rows.size(); ++i)
        showRow(i, rows[i]);
    hideRowsFrom(rows.size());
}

Tone TimelineDetailGrid::tone(TimelineDetailRow::Tone tone)
{
    switch (tone) {
    case TimelineDetailRow::Tone::Normal: return Tone::Primary;
    case TimelineDetailRow::Tone::Success: return Tone::Success;
    case TimelineDetailRow::Tone::Failure: return Tone::Failure;
    case TimelineDetailRow::Tone::Warning: return Tone::Warning;
    case TimelineDetailRow::Tone::Muted: return Tone::Secondary; // the system's secondary, not the palette grey
    }
    return Tone::Primary;
}

void TimelineDetailGrid::showRow(std::size_t index, const InspectorTexts::Property &row)
{
    // Because indexes arrive in order from 0, a new row is needed exactly when the index reaches
    // the current count.
    if (index == m_rows.size()) {
        auto *value = new WrappingText({}, this);
        value->setObjectName(QStringLiteral("detailValue"));
        // Narrow, yet never so narrow that a value breaks after every letter.
        value->setMinimumWidth(40);
        // Made with a copy text, so the row has its menu; a row without one turns it off below.
        m_rows.push_back({m_grid->addRow(row.label, value, QString()), value});
    }
    const Row &shown = m_rows[index];
    shown.caption->setText(row.label);
    // The cast holds because each value widget is made as a WrappingText above.
    auto *value = static_cast<WrappingText *>(shown.value);
    value->setText(row.value);
    value->setAccessibleName(row.label);
    tintInspectorText(value, row.tone);
    // A reused row may still carry the fixed font of an earlier monospaced row; a widget with an
    // explicit font gets the default back.
    if (row.monospaced)
        value->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    else if (value->testAttribute(Qt::WA_SetFont))
        value->setFont(QFont());
    if (row.copyText) {
        value->setContextMenuPolicy(Qt::CustomContextMenu);
        KeyValueGrid::setCopyText(value, *row.copyText);
    } else {
        value->setContextMenuPolicy(Qt::NoContextMenu);
        // Clearing the property as well keeps a reused row from copying the previous item's value.
        value->setProperty("copyText", QVariant());
    }
    // Both parts are shown again, because hideRowsFrom may have hidden them for a shorter list
    // before.
    shown.caption->show();
    value->show();
}

void TimelineDetailGrid::hideRowsFrom(std::size_t count)
{
    // Hidden rows stay in the grid and in m_rows, ready to take values from a longer list later.
    for (std::size_t i = count; i < m_rows.size(); ++i) {
        m_rows[i].caption->hide();
        m_rows[i].value->hide();
    }
}

#include "moc_TimelineDetailGrid.cpp"
