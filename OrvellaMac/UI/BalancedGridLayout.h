#pragma once

#include "LayoutAlgorithm.h"

// Grids of equal cells whose rows take the height of their tallest cell, placed top to bottom in
// child order. The kinds differ only in how many columns they choose and in their width when
// none is proposed: BalancedGridLayout uses 4, 2 or 1 column (never 3, so four or eight figures
// never break into rows of three); EqualRowsGridLayout uses as many columns as the minimum width
// allows.
class EqualCellGridLayout : public LayoutAlgorithm
{
public:
    EqualCellGridLayout(double minimumWidth, double spacing);

    virtual int columnCount(int count, double width) const = 0;
    std::vector<double> rowHeights(int count, double width, const MeasureHeight &measure) const;

    QSizeF sizeThatFits(std::optional<double> proposedWidth, int count, const MeasureHeight &measure) const override;
    std::vector<QRectF> place(const QRectF &bounds, int count, const MeasureHeight &measure) const override;

protected:
    // The width used when none is proposed.
    virtual double idealWidth(int count) const = 0;
    double cellWidth(double width, int columns) const;

    double m_minimumWidth;
    double m_spacing;
};

class BalancedGridLayout : public EqualCellGridLayout
{
public:
    using EqualCellGridLayout::EqualCellGridLayout;
    int columnCount(int count, double width) const override;

protected:
    double idealWidth(int count) const override;
};

class EqualRowsGridLayout : public EqualCellGridLayout
{
public:
    using EqualCellGridLayout::EqualCellGridLayout;
    // Needs a finite width and a positive minimumWidth + spacing; otherwise one column.
    int columnCount(int count, double width) const override;

protected:
    double idealWidth(int count) const override;
};
