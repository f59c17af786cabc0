/*
 * A child widget that shows one readout card, sized and painted through ChartPainting so its size
 * hint matches the card it paints.
 */
#include "UI/Charts/ChartReadout.h"

#include "UI/Charts/ChartPainting.h"

#include <QPainter>

#include <cmath>

ChartReadout::ChartReadout(ChartReadoutData readout, QWidget *parent)
    : QWidget(parent)
    , m_readout(std::move(readout))
{
    setObjectName(QStringLiteral("chartReadout"));
    // Mouse events pass through the card to the chart beneath, so hovering over the readout keeps
    // reaching the chart.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QSize ChartReadout::sizeHint() const
{
    const QSizeF size = ChartPainting::readoutSize(m_readout, font());
    // Rounded up, so the whole fractional card fits inside the widget.
    return QSize(int(std::ceil(size.width())), int(std::ceil(size.height())));
}

void ChartReadout::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The card is painted at its measured size from the top-left corner rather than across the
    // widget's rect; a widget larger than its hint leaves the rest unpainted.
    ChartPainting::paintReadout(painter, QRectF(QPointF(0, 0), ChartPainting::readoutSize(m_readout, font())), m_readout,
                                palette(), font());
}

#include "moc_ChartReadout.cpp"
