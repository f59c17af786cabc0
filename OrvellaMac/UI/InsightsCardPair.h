#pragma once

#include "LayoutAlgorithm.h"

// Dashboard cards side by side with widths in given proportions while every card keeps its
// minimum width; stacked at full width when the row is too narrow (a single card always is).
class InsightsCardPair : public LayoutAlgorithm
{
public:
    InsightsCardPair(double minimumWidth, double spacing, std::vector<double> weights = {});

    std::vector<double> widths(int count, double width) const;
    bool fitsSideBySide(const std::vector<double> &widths) const;

    QSizeF sizeThatFits(std::optional<double> proposedWidth, int count, const MeasureHeight &measure) const override;
    std::vector<QRectF> place(const QRectF &bounds, int count, const MeasureHeight &measure) const override;

private:
    double m_minimumWidth;
    double m_spacing;
    std::vector<double> m_weights;
};
