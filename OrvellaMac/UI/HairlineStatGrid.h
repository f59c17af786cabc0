#pragma once

#include <QColor>
#include <QString>
#include "HairlineGround.h"

#include <optional>
#include <vector>

// One figure of a hairline grid.
struct HairlineStat
{
    QString label;
    QString value;
    std::optional<QColor> dot;
    std::optional<QString> help;
};

// Figures in balanced, full-width rows separated by one-point hairlines. Screens that show it as
// a card give it the card shape (setCardShape), which clips the cells to the rounded corners.
class HairlineStatGrid : public HairlineGround
{
    Q_OBJECT

public:
    HairlineStatGrid(const std::vector<HairlineStat> &stats, int maxColumns, double minimumCellWidth, double valueSize,
                     QWidget *parent = nullptr);
};
