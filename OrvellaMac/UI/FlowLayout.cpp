/*
 * Wraps items into rows from their size hints. rows() is the one packing routine: sizeHint,
 * heightForWidth and setGeometry all run it on itemSizes(), so what is measured and what is placed
 * agree. A hidden item is counted as zero-sized.
 */
#include "FlowLayout.h"

#include <QWidget>

#include <algorithm>
#include <cmath>

FlowLayout::FlowLayout(double spacing, double lineSpacing, QWidget *parent)
    : ItemListLayout(parent), m_spacing(spacing), m_lineSpacing(lineSpacing)
{
}

std::vector<FlowLayout::Row> FlowLayout::rows(const std::vector<QSizeF> &sizes, std::optional<double> maxWidth,
                                              double spacing, double lineSpacing)
{
    std::vector<Row> result;
    Row current;
    for (int i = 0; i < int(sizes.size()); ++i) {
        const QSizeF size = sizes[size_t(i)];
        // A row breaks only once it holds an item, so an item wider than maxWidth still gets a row
        // to itself; with no maxWidth, every item stays on one row. Example: widths 40 and 50,
        // spacing 10, max 90: 40 + 10 + 50 = 100 > 90, so the second item starts a new row.
        if (!current.indices.empty() && maxWidth && current.width + spacing + size.width() > *maxWidth) {
            // Read before `current` is replaced: the next row starts one line spacing below this
            // row's tallest item.
            const double nextY = current.y + current.height + lineSpacing;
            result.push_back(current);
            current = Row{{}, nextY, 0, 0};
        }
        // Spacing is counted only between items, never before the first one in a row.
        current.width += current.indices.empty() ? size.width() : spacing + size.width();
        current.indices.push_back(i);
        current.height = std::max(current.height, size.height());
    }
    if (!current.indices.empty())
        result.push_back(current);
    return result;
}

QSizeF FlowLayout::sizeThatFits(const std::vector<QSizeF> &sizes, std::optional<double> proposedWidth,
                                double spacing, double lineSpacing)
{
    const std::vector<Row> built = rows(sizes, proposedWidth, spacing, lineSpacing);
    // The bottom of the last row; no items gives a height of 0.
    const double height = built.empty() ? 0 : built.back().y + built.back().height;
    double width = 0;
    if (proposedWidth) {
        width = *proposedWidth;
    } else {
        // Unlimited width means one row, so this is that row's width.
        for (const Row &row : built)
            width = std::max(width, row.width);
    }
    return {width, height};
}

std::vector<QSizeF> FlowLayout::itemSizes() const
{
    std::vector<QSizeF> sizes;
    for (QLayoutItem *item : items())
        sizes.push_back(item->isEmpty() ? QSizeF(0, 0) : QSizeF(item->sizeHint()));
    return sizes;
}

QSize FlowLayout::sizeHint() const
{
    const QSizeF size = sizeThatFits(itemSizes(), std::nullopt, m_spacing, m_lineSpacing);
    // Rounded up so fractional widths are not clipped by the integer size.
    return QSize(int(std::ceil(size.width())), int(std::ceil(size.height())));
}

QSize FlowLayout::minimumSize() const
{
    // The height follows the width through heightForWidth; a minimum height of one item per row
    // would hold the whole page at that height, leaving blank space under the rows.
    QSizeF largest;
    for (const QSizeF &size : itemSizes())
        largest = largest.expandedTo(size);
    return QSize(int(std::ceil(largest.width())), int(std::ceil(largest.height())));
}

int FlowLayout::heightForWidth(int width) const
{
    return int(std::ceil(sizeThatFits(itemSizes(), double(width), m_spacing, m_lineSpacing).height()));
}

void FlowLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    const std::vector<QSizeF> sizes = itemSizes();
    for (const Row &row : rows(sizes, double(rect.width()), m_spacing, m_lineSpacing)) {
        double x = rect.left();
        for (int index : row.indices) {
            const QSizeF size = sizes[size_t(index)];
            // Centred in the row. Example: a row 30 high holding an item 20 high puts that item 5
            // below the row's top.
            const double y = rect.top() + row.y + (row.height - size.height()) / 2;
            items()[size_t(index)]->setGeometry(QRect(QPoint(int(std::lround(x)), int(std::lround(y))), size.toSize()));
            // The same spacing rows() counted, so each x matches the widths it measured. Each
            // position is rounded on its own, so the rounding error does not accumulate along the
            // row.
            x += size.width() + m_spacing;
        }
    }
}

#include "moc_FlowLayout.cpp"
