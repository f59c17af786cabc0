/*
 * Shows a command's location as the world map framed on its coordinate with a fixed span, and
 * paints a pin and the optional title over it on each paint.
 */
#include "CommandLocationMap.h"

#include "UI/Palette.h"
#include "UI/SymbolIcon.h"

#include <QPainter>

CommandLocationMap::CommandLocationMap(Coordinate coordinate, std::optional<QString> title, QWidget *parent)
    : WorldMap(parent)
    , m_coordinate(coordinate)
    , m_title(std::move(title))
{
    setObjectName(QStringLiteral("commandLocationMap"));
    // Mouse events go to the widgets beneath, so the map cannot be dragged or clicked.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedHeight(160);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Without a title the accessible name falls back to a generic phrase.
    setAccessibleName(tr("Map of %1").arg(m_title.value_or(tr("the command's location"))));
    setCornerRadius(10);
    setCamera({coordinate.latitude, coordinate.longitude, kSpanDegrees, kSpanDegrees});
}

QSize CommandLocationMap::sizeHint() const
{
    return {320, 160};
}

void CommandLocationMap::paintOverlay(QPainter &painter) const
{
    // The pin is a 22-pixel accent circle with a white 2-pixel rim and a 14-pixel white terminal
    // icon centred in it.
    const QPointF pin = project(m_coordinate.latitude, m_coordinate.longitude);
    const QColor accent = Palette::color(Palette::accentBlue, palette());
    painter.setPen(QPen(Qt::white, 2));
    painter.setBrush(accent);
    painter.drawEllipse(pin, 11, 11);
    painter.drawPixmap(QRectF(pin.x() - 7, pin.y() - 7, 14, 14), SymbolIcon::pixmap(QStringLiteral("terminal"), 14, Qt::white),
                       QRectF(0, 0, 14, 14));
    // An empty title draws nothing, the same as no title.
    if (m_title && !m_title->isEmpty()) {
        painter.setPen(palette().color(QPalette::Text));
        QFont font = painter.font();
        font.setBold(true);
        painter.setFont(font);
        // A 240-wide box centred under the pin, starting 14 pixels below its centre, just past the
        // 11-pixel circle.
        const QRectF label(pin.x() - 120, pin.y() + 14, 240, painter.fontMetrics().height());
        painter.drawText(label, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, *m_title);
    }
}

#include "moc_CommandLocationMap.cpp"
