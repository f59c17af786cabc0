#pragma once

#include <QRectF>
#include <QSizeF>

#include <functional>
#include <optional>
#include <vector>

// The contract of the kit's custom layouts: a container is asked for its size under a proposed
// width (or none), then to place its children in bounds. Children are measured through a
// callback that gives a child's natural height at a width, so the arithmetic runs without
// widgets. AlgorithmLayout adapts any algorithm to a QLayout.
class LayoutAlgorithm
{
public:
    // The natural height of child `index` when offered `width` and an open height.
    using MeasureHeight = std::function<double(int index, double width)>;

    virtual ~LayoutAlgorithm() = default;

    virtual QSizeF sizeThatFits(std::optional<double> proposedWidth, int count,
                                const MeasureHeight &measure) const = 0;
    // One rectangle per child, in child order: its top-leading corner and its proposed size.
    // A child without a rectangle (none here) would not be shown.
    virtual std::vector<QRectF> place(const QRectF &bounds, int count, const MeasureHeight &measure) const = 0;
};
