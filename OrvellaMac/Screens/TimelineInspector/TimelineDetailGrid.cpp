#include "TimelineDetailGrid.h"

#include "InspectorHeaderView.h"

#include "UI/KeyValueGrid.h"

#include <QEvent>
#include <QFontDatabase>
#include <QLabel>
#include <QVBoxLayout>

using InspectorTexts::Tone;

namespace {

// A value label that takes its tone's colour again when the appearance changes.
class ToneLabel : public QLabel
{
public:
    ToneLabel(const QString &text, Tone tone, QWidget *parent = nullptr) : QLabel(text, parent), m_tone(tone)
    {
        setTextFormat(Qt::PlainText);
        setWordWrap(true);
        apply();
    }

protected:
    void changeEvent(QEvent *event) override
    {
        QLabel::changeEvent(event);
        if (event->type() == QEvent::ParentChange || event->type() == QEvent::PaletteChange)
            apply();
    }

private:
    void apply()
    {
        if (m_tone == Tone::Primary)
            return;
        QPalette p = palette();
        const QColor color = inspectorToneColor(m_tone, parentWidget() ? parentWidget()->palette() : p);
        if (p.color(QPalette::WindowText) == color)
            return;
        p.setColor(QPalette::WindowText, color);
        setPalette(p);
    }

    Tone m_tone;
};

} // namespace

TimelineDetailGrid::TimelineDetailGrid(const std::vector<TimelineDetailRow> &rows, QWidget *parent)
    : QWidget(parent), m_grid(new KeyValueGrid(this))
{
    setObjectName(QStringLiteral("timelineDetailGrid"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_grid);
    for (const TimelineDetailRow &row : rows)
        addRow({row.label, row.value, tone(row.tone), row.monospaced, row.value});
}

TimelineDetailGrid::TimelineDetailGrid(const std::vector<InspectorTexts::Property> &rows, QWidget *parent)
    : QWidget(parent), m_grid(new KeyValueGrid(this))
{
    setObjectName(QStringLiteral("timelineDetailGrid"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_grid);
    for (const InspectorTexts::Property &row : rows)
        addRow(row);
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

void TimelineDetailGrid::addRow(const InspectorTexts::Property &row)
{
    auto *value = new ToneLabel(row.value, row.tone, this);
    value->setObjectName(QStringLiteral("detailValue"));
    value->setAccessibleName(row.label);
    // A long identifier is cut at the column's edge rather than widening the inspector; Copy
    // still gives the whole value.
    value->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    value->setMinimumWidth(40);
    if (row.monospaced)
        value->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_grid->addRow(row.label, value, row.copyText);
}

#include "moc_TimelineDetailGrid.cpp"
