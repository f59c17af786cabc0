/*
 * Builds a grid of figure cells on the hairline ground. The constructor makes one cell per stat
 * and measures the widest text in each. It hands the larger of that width and the given minimum,
 * as one width for every cell, to a StretchingRowsLayout with a spacing of 1. The ground shows
 * through those gaps as hairlines. Each cell keeps its label line, value and optional detail line
 * in one column, and a detail widget set later takes the detail line's slot in that column.
 */
#include "HairlineStatGrid.h"

#include "UI/ClampedLabel.h"
#include "Layouts.h"
#include "PlainToolTip.h"
#include "AlgorithmLayout.h"
#include "Badges.h"
#include "Labels.h"
#include "Palette.h"
#include "StretchingRowsLayout.h"
#include "SymbolIcon.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

#include <algorithm>

// One figure: its label, its value and an optional detail line, each on one line.
class HairlineStatCell : public QWidget
{
public:
    HairlineStatCell(const HairlineStat &stat, double valueSize, QWidget *parent)
        : QWidget(parent)
    {
        setObjectName(QStringLiteral("hairlineStat"));
        setToolTip(plainToolTip(stat.help.value_or(stat.label)));
        // The 20-point side margins count into wholeTextWidth, so a cell whose widest text is 100
        // needs 140.
        m_layout = Layouts::column(this, 4, QMargins(20, 18, 20, 18));
        auto *labelLine = new QHBoxLayout;
        labelLine->setSpacing(6);
        if (stat.dot) {
            auto *dot = new QLabel(this);
            dot->setPixmap(SymbolIcon::dot(*stat.dot, 6));
            labelLine->addWidget(dot);
        }
        auto *label = new ClampedLabel(stat.label, this);
        label->setObjectName(QStringLiteral("statLabel"));
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        label->setForegroundRole(QPalette::PlaceholderText);
        labelLine->addWidget(label, 1);
        m_layout->addLayout(labelLine);
        auto *value = new ClampedLabel(stat.value, this);
        value->setObjectName(QStringLiteral("statValue"));
        value->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        QFont font = value->font();
        // The value size is scaled by 0.75 before use as a point size: a valueSize of 24 gives an
        // 18-point font.
        font.setPointSizeF(valueSize * 0.75);
        font.setWeight(QFont::DemiBold);
        value->setFont(font);
        m_layout->addWidget(value);
        if (stat.detail) {
            auto *detail = new ClampedLabel(*stat.detail, this);
            detail->setObjectName(QStringLiteral("statDetail"));
            detail->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
            Labels::useSecondaryColour(detail);
            m_detail = detail;
            m_layout->addWidget(detail);
        }
        // The stretch keeps the lines at the top when the row is taller than this cell's content.
        m_layout->addStretch(1);
        // With a dot, the label's width counts 12 more, for the 6-point dot and the 6-point
        // spacing beside it; an absent detail counts 0. This is measured once, here, so a detail
        // widget set later does not widen the cell.
        m_textWidth = std::max({textWidth(label) + (stat.dot ? 12 : 0), textWidth(value),
                                stat.detail ? textWidth(m_detail) : 0});
    }

    // How wide the cell must be to show its texts whole.
    int wholeTextWidth() const
    {
        const QMargins margins = m_layout->contentsMargins();
        return m_textWidth + margins.left() + margins.right();
    }

    void setDetailWidget(QWidget *widget)
    {
        // Deleting a null QPointer does nothing, so a cell without a detail line just gains the
        // widget. Index 2 is the slot after the label line and the value, where the detail line
        // sat, before the stretch.
        delete m_detail;
        m_detail = widget;
        widget->setParent(this);
        m_layout->insertWidget(2, widget, 0, Qt::AlignLeft);
    }

private:
    static int textWidth(const QWidget *label)
    {
        const auto *text = qobject_cast<const ClampedLabel *>(label);
        // Only ClampedLabels are measured and anything else counts 0; each measured text gets 2
        // points of slack.
        return text ? label->fontMetrics().horizontalAdvance(text->text()) + 2 : 0;
    }

    QVBoxLayout *m_layout;
    // A QPointer becomes null if the detail widget is destroyed elsewhere, so setDetailWidget then
    // deletes nothing.
    QPointer<QWidget> m_detail;
    int m_textWidth = 0;
};

HairlineStatGrid::HairlineStatGrid(const std::vector<HairlineStat> &stats, int maxColumns, double minimumCellWidth,
                                   double valueSize, QWidget *parent)
    : HairlineGround(0, parent)
{
    setObjectName(QStringLiteral("hairlineStatGrid"));
    // A row holds fewer cells rather than cutting a label: the cells are at least as wide as the
    // widest of their texts.
    double cellWidth = minimumCellWidth;
    for (const HairlineStat &stat : stats) {
        m_cells.push_back(new HairlineStatCell(stat, valueSize, this));
        // For example, with a minimum of 150 and a widest cell text of 160 plus 40 of margins,
        // every cell in the grid is given 200.
        cellWidth = std::max(cellWidth, double(m_cells.back()->wholeTextWidth()));
    }
    auto *layout = new AlgorithmLayout(std::make_unique<StretchingRowsLayout>(maxColumns, cellWidth, 1), this);
    for (HairlineStatCell *cell : m_cells)
        layout->addWidget(cell);
}

void HairlineStatGrid::setDetailWidget(int index, QWidget *widget)
{
    // An out-of-range index is ignored, and the widget is then not reparented to any cell.
    if (index >= 0 && size_t(index) < m_cells.size())
        m_cells[size_t(index)]->setDetailWidget(widget);
}

#include "moc_HairlineStatGrid.cpp"
