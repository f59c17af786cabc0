#include "AlgorithmLayout.h"

#include <QWidget>

#include <cmath>

AlgorithmLayout::AlgorithmLayout(std::unique_ptr<LayoutAlgorithm> algorithm, QWidget *parent)
    : ItemListLayout(parent)
    , m_algorithm(std::move(algorithm))
{
}

LayoutAlgorithm::MeasureHeight AlgorithmLayout::measure() const
{
    return [this](int index, double width) -> double {
        QLayoutItem *item = items()[size_t(index)];
        const int w = int(std::floor(width));
        if (item->hasHeightForWidth())
            return item->heightForWidth(w);
        return item->sizeHint().height();
    };
}

QSize AlgorithmLayout::sizeHint() const
{
    const QSizeF size = m_algorithm->sizeThatFits(std::nullopt, count(), measure());
    return QSize(int(std::ceil(size.width())), int(std::ceil(size.height())));
}

QSize AlgorithmLayout::minimumSize() const
{
    // Boxes and scroll areas do not always ask for the height at a width: the height at the
    // last laid-out width keeps the children from being squeezed below it.
    const int width = m_lastWidth > 0 ? m_lastWidth : sizeHint().width();
    return QSize(0, heightForWidth(width));
}

int AlgorithmLayout::heightForWidth(int width) const
{
    return int(std::ceil(m_algorithm->sizeThatFits(double(width), count(), measure()).height()));
}

void AlgorithmLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    if (rect.width() != m_lastWidth) {
        m_lastWidth = rect.width();
        // The minimum height follows the width: let the parent layout ask again.
        invalidate();
    }
    const std::vector<QRectF> frames = m_algorithm->place(QRectF(rect), count(), measure());
    for (size_t i = 0; i < items().size() && i < frames.size(); ++i)
        items()[i]->setGeometry(pixelFrame(frames[i]));
}

QRect AlgorithmLayout::pixelFrame(const QRectF &frame)
{
    // Each edge goes to its nearest pixel, so frames that lie a point apart stay a pixel apart
    // (covering the fractional edges on both sides would close a one-point hairline gap).
    const QPoint topLeft(qRound(frame.left()), qRound(frame.top()));
    const QPoint bottomRight(qRound(frame.right()), qRound(frame.bottom()));
    return QRect(topLeft, QSize(bottomRight.x() - topLeft.x(), bottomRight.y() - topLeft.y()));
}

#include "moc_AlgorithmLayout.cpp"
