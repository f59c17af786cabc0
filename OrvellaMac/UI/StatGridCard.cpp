/*
 * Builds a stat card as a grid with one cell per item, laid out by a BalancedGridLayout on a
 * hairline ground inset one point from the card's border. Each GridCell shows a muted label, a
 * large demi-bold value and an optional row holding the trend and note. Items are read only at
 * construction, so changed values need a new card.
 */
#include "StatGridCard.h"

#include "AlgorithmLayout.h"
#include "BalancedGridLayout.h"
#include "HairlineGround.h"
#include "UI/Badges.h"
#include "UI/Layouts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

class GridCell : public QWidget
{
public:
    GridCell(const StatGridItem &item, QWidget *parent)
        : QWidget(parent)
    {
        setObjectName(QStringLiteral("statGridItem"));
        // The tooltip falls back to the label when no help text is given.
        setToolTip(item.help.value_or(item.label));
        auto *layout = Layouts::column(this, 4, QMargins(20, 16, 20, 16));
        auto *label = new QLabel(item.label, this);
        // The PlaceholderText role gives the label a muted colour that follows the palette.
        label->setForegroundRole(QPalette::PlaceholderText);
        layout->addWidget(label);
        auto *value = new QLabel(item.value, this);
        value->setObjectName(QStringLiteral("statValue"));
        value->setTextFormat(Qt::PlainText);
        QFont font = value->font();
        font.setPointSizeF(18);
        font.setWeight(QFont::DemiBold);
        value->setFont(font);
        layout->addWidget(value);
        // The row exists only when a trend or note is set, so a cell without either has no empty
        // row.
        if (item.trend || item.note) {
            auto *row = new QHBoxLayout;
            row->setSpacing(4);
            if (item.trend)
                row->addWidget(new TrendText(*item.trend, this));
            if (item.note) {
                auto *note = new QLabel(*item.note, this);
                note->setForegroundRole(QPalette::PlaceholderText);
                row->addWidget(note);
            }
            // The stretch keeps the trend and note packed at the leading edge.
            row->addStretch(1);
            layout->addLayout(row);
        }
        // The trailing stretch holds the content at the top when cells in one grid row differ in
        // height.
        layout->addStretch(1);
    }
};

} // namespace

StatGridCard::StatGridCard(const std::vector<StatGridItem> &items, double minimumCellWidth, QWidget *parent)
    : CardSurface(14, parent)
{
    setObjectName(QStringLiteral("statGridCard"));
    // One-point margins leave the card's border visible around the ground.
    auto *outer = Layouts::column(this, -1, QMargins(1, 1, 1, 1));
    // Inside the card's border: the grid's corners follow the card's, one point in.
    auto *ground = new HairlineGround(radius() - 1, this);
    ground->setObjectName(QStringLiteral("statGridGround"));
    auto *grid = new AlgorithmLayout(std::make_unique<BalancedGridLayout>(minimumCellWidth, 1), ground);
    // Cells are parented to the ground, the widget the grid lays out.
    for (const StatGridItem &item : items)
        grid->addWidget(new GridCell(item, ground));
    outer->addWidget(ground);
}

#include "moc_StatGridCard.cpp"
