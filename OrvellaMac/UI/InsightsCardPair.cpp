/*
 * Lays out cards in one row, with the width left after spacing split by weight, or stacks them at
 * full width when the narrowest share falls below the minimum width. sizeThatFits and place both
 * go through widths and fitsSideBySide, so a measured height and the frames placed later agree for
 * the same width.
 */
#include "InsightsCardPair.h"

#include <algorithm>
#include <numeric>

InsightsCardPair::InsightsCardPair(double minimumWidth, double spacing, std::vector<double> weights)
    : m_minimumWidth(minimumWidth)
    , m_spacing(spacing)
    , m_weights(std::move(weights))
{
}

std::vector<double> InsightsCardPair::widths(int count, double width) const
{
    std::vector<double> result;
    if (count <= 0)
        return result;
    std::vector<double> weights;
    for (int i = 0; i < count; ++i)
        weights.push_back(size_t(i) < m_weights.size() ? std::max(0.0, m_weights[size_t(i)]) : 1.0);
    const double available = width - m_spacing * (count - 1);
    const double sum = std::accumulate(weights.begin(), weights.end(), 0.0);
    for (double weight : weights)
        result.push_back(sum > 0 ? available * weight / sum : available / count);
    return result;
}

bool InsightsCardPair::fitsSideBySide(const std::vector<double> &widths) const
{
    // Fewer than two cards never count as side by side, so a single card always stacks.
    return widths.size() >= 2 && m_minimumWidth <= *std::min_element(widths.begin(), widths.end());
}

QSizeF InsightsCardPair::sizeThatFits(std::optional<double> proposedWidth, int count, const MeasureHeight &measure) const
{
    // Without a proposed width this assumes the minimum times the count, with spacing left out.
    // Two cards at 360 give 720, which leaves shares of 352 after 16 of spacing, so the pair
    // measures stacked.
    const double width = proposedWidth ? *proposedWidth : m_minimumWidth * std::max(count, 1);
    const std::vector<double> cards = widths(count, width);
    double height = 0;
    // Side by side, the row is as tall as its tallest card at that card's own width. Stacked, the
    // full-width heights add up with spacing between them.
    if (fitsSideBySide(cards)) {
        for (int i = 0; i < count; ++i)
            height = std::max(height, measure(i, cards[size_t(i)]));
    } else {
        for (int i = 0; i < count; ++i)
            height += measure(i, width);
        height += m_spacing * std::max(count - 1, 0);
    }
    return {width, height};
}

std::vector<QRectF> InsightsCardPair::place(const QRectF &bounds, int count, const MeasureHeight &measure) const
{
    std::vector<QRectF> frames;
    const std::vector<double> cards = widths(count, bounds.width());
    // In a row every card takes the full height of the bounds, and measure is not called.
    if (fitsSideBySide(cards)) {
        double x = bounds.left();
        for (double cardWidth : cards) {
            frames.emplace_back(x, bounds.top(), cardWidth, bounds.height());
            x += cardWidth + m_spacing;
        }
        return frames;
    }
    double y = bounds.top();
    for (int i = 0; i < count; ++i) {
        const double height = measure(i, bounds.width());
        frames.emplace_back(bounds.left(), y, bounds.width(), height);
        y += height + m_spacing;
    }
    return frames;
}
