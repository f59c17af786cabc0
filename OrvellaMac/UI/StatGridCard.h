#pragma once

#include "CardSurface.h"

class QLabel;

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

    // "↑ 12%" or "↓ 3%"; the colour is the palette's success or danger.
    static QString trendText(double change, const QLocale &locale = QLocale());
    // The trend as a label in its colour.
    static QLabel *trendLabel(double change, QWidget *parent);
};
