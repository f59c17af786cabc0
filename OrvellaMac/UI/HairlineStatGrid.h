#pragma once

#include <QColor>
#include <QString>
#include "HairlineGround.h"

#include <optional>
#include <vector>

class HairlineStatCell;

// One figure of a hairline grid.
struct HairlineStat
{
    QString label;
    QString value;
    std::optional<QColor> dot;
    std::optional<QString> help;   // the cell's tooltip (else the label)
    std::optional<QString> detail; // a muted line under the value
};

// Figures in balanced, full-width rows separated by one-point hairlines. Screens that show it as
// a card give it the card shape (setCardShape), which clips the cells to the rounded corners.
// Labels, values and detail lines keep to one line and end in an ellipsis where a cell is too
// narrow for them.
class HairlineStatGrid : public HairlineGround
{
    Q_OBJECT

public:
    HairlineStatGrid(const std::vector<HairlineStat> &stats, int maxColumns, double minimumCellWidth, double valueSize,
                     QWidget *parent = nullptr);

    // Puts `widget` (a link, say) in the place of the detail line of the cell at `index`.
    void setDetailWidget(int index, QWidget *widget);

private:
    std::vector<HairlineStatCell *> m_cells;
};
