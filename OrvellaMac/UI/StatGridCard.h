#pragma once

#include "CardSurface.h"

#include <optional>
#include <vector>

// One figure of a stat grid card.
struct StatGridItem
{
    QString label;
    QString value;
    std::optional<double> trend; // a relative change as a fraction
    std::optional<QString> note;
    std::optional<QString> help;
};

// Headline figures in one rounded card divided by hairlines into equal cells, in 4, 2 or 1
// columns (never three).
class StatGridCard : public CardSurface
{
    Q_OBJECT

public:
    StatGridCard(const std::vector<StatGridItem> &items, double minimumCellWidth = 180, QWidget *parent = nullptr);
};
