#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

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

// Figures in balanced, full-width rows separated by one-point hairlines.
class HairlineStatGrid : public QWidget
{
    Q_OBJECT

public:
    HairlineStatGrid(const std::vector<HairlineStat> &stats, int maxColumns, double minimumCellWidth, double valueSize,
                     QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
