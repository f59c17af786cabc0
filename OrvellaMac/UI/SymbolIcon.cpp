/*
 * Turns symbol names into pixmaps and icons. A name is drawn by SymbolPainter when it is bundled,
 * or when it has no glyph and the painter knows it. Otherwise a glyph from the table is drawn as
 * text, and a name found in neither place becomes a small centred dot. SymbolIconEngine wraps a
 * name and optional colour in a QIcon and resolves the ink from the application palette each time
 * it paints, so theme changes take effect on the next repaint.
 */
#include "SymbolIcon.h"

#include "SymbolPainter.h"

#include <QGuiApplication>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPalette>
#include <QPixmap>

namespace {

const QHash<QString, QString> &glyphs()
{
    // The table is built once, on the first call, and shared by every later lookup.
    static const QHash<QString, QString> table = {
        {QStringLiteral("arrow.clockwise"), QStringLiteral("\u21BB")},
        {QStringLiteral("exclamationmark.triangle"), QStringLiteral("\u26A0")},
        {QStringLiteral("exclamationmark.triangle.fill"), QStringLiteral("\u26A0")},
        {QStringLiteral("xmark"), QStringLiteral("\u2715")},
        {QStringLiteral("tray"), QStringLiteral("\u2610")},
        {QStringLiteral("magnifyingglass"), QStringLiteral("\u2315")},
        {QStringLiteral("person.crop.circle.badge.questionmark"), QStringLiteral("?")},
        {QStringLiteral("chevron.left"), QStringLiteral("\u2039")},
        {QStringLiteral("chevron.right"), QStringLiteral("\u203A")},
        {QStringLiteral("chevron.forward"), QStringLiteral("\u203A")},
        {QStringLiteral("chevron.right.square"), QStringLiteral("\u25B8")},
        {QStringLiteral("checkmark"), QStringLiteral("\u2713")},
        {QStringLiteral("checkmark.circle"), QStringLiteral("\u2714")},
        {QStringLiteral("calendar"), QStringLiteral("\u25A6")},
        {QStringLiteral("square.and.arrow.up"), QStringLiteral("\u21EA")},
        {QStringLiteral("sidebar.trailing"), QStringLiteral("\u25E8")},
        {QStringLiteral("square.stack"), QStringLiteral("\u29C9")},
        {QStringLiteral("folder"), QStringLiteral("\u25A4")},
        {QStringLiteral("desktopcomputer"), QStringLiteral("\u25AD")},
        {QStringLiteral("terminal"), QStringLiteral("\u276F")},
        {QStringLiteral("star.fill"), QStringLiteral("\u2605")},
        {QStringLiteral("archivebox"), QStringLiteral("\u25A3")},
        {QStringLiteral("flask"), QStringLiteral("\u2697")},
        {QStringLiteral("line.3.horizontal.decrease.circle"), QStringLiteral("\u2261")},
    };
    return table;
}

} // namespace

QString SymbolIcon::glyph(const QString &name)
{
    // An unknown name yields an empty string, which the callers treat as having no glyph.
    return glyphs().value(name);
}

QPixmap SymbolIcon::pixmap(const QString &name, int size, const QColor &color, qreal devicePixelRatio)
{
    // The pixmap is sized in device pixels but tagged with the ratio, so it still draws at `size`
    // logical pixels. For example, size 12 at ratio 2 gives a 24×24 buffer.
    QPixmap pixmap(QSize(size, size) * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // With no valid colour, the application palette's window text at the time of the call is used.
    const QColor ink = color.isValid() ? color : QGuiApplication::palette().color(QPalette::WindowText);
    // The visual kit's bundled icons and drawings come first; glyphs cover the rest. (The
    // painter asks back for glyphs of names it cannot draw, so only those it draws go to it.)
    const bool drawnByPainter = SymbolPainter::isBundled(name) || (glyph(name).isEmpty() && SymbolPainter::knows(name));
    if (drawnByPainter) {
        SymbolPainter::paint(painter, QRectF(0, 0, size, size), name, ink);
        return pixmap;
    }
    const QString text = glyph(name);
    if (text.isEmpty()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(ink);
        // The dot spans 30% of the size and is centred, since 0.35 + 0.3 + 0.35 = 1. At size 12
        // this is a 3.6-px circle.
        painter.drawEllipse(QRectF(size * 0.35, size * 0.35, size * 0.3, size * 0.3));
        return pixmap;
    }
    QFont font(QStringLiteral("DejaVu Sans"));
    // The glyph is set at 85% of the square so it fits inside it.
    font.setPixelSize(int(size * 0.85));
    painter.setFont(font);
    painter.setPen(ink);
    painter.drawText(QRectF(0, 0, size, size), Qt::AlignCenter, text);
    return pixmap;
}

QPixmap SymbolIcon::dot(const QColor &color, int size)
{
    // The dot fills the whole square and has no device pixel ratio of its own.
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawEllipse(0, 0, size, size);
    return pixmap;
}

namespace {

// Paints the symbol whenever a view asks for it, so an icon without a colour of its own takes
// the palette of that moment: switching between light and dark repaints it in the new colour.
class SymbolIconEngine final : public QIconEngine
{
public:
    SymbolIconEngine(QString name, QColor color) : m_name(std::move(name)), m_color(std::move(color)) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State) override
    {
        // Direct painting goes straight to SymbolPainter, while the pixmap paths below go through
        // SymbolIcon::pixmap and its glyph and dot fallbacks.
        SymbolPainter::paint(*painter, rect, m_name, ink(mode));
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State) override
    {
        // A non-square request gets a square symbol sized to the smaller side.
        return SymbolIcon::pixmap(m_name, std::min(size.width(), size.height()), ink(mode));
    }

    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State, qreal scale) override
    {
        // The scale becomes the pixmap's device pixel ratio, so high-density requests stay sharp.
        return SymbolIcon::pixmap(m_name, std::min(size.width(), size.height()), ink(mode), scale);
    }

    // A clone keeps the name and the colour, so a copied icon looks the same.
    QIconEngine *clone() const override { return new SymbolIconEngine(m_name, m_color); }
    QString key() const override { return QStringLiteral("orvella-symbol"); }

private:
    QColor ink(QIcon::Mode mode) const
    {
        // Disabled always uses the disabled window-text colour, even over an icon's own colour.
        // Next comes the icon's own colour, then highlighted text when selected, and window text
        // otherwise.
        const QPalette palette = QGuiApplication::palette();
        if (mode == QIcon::Disabled)
            return palette.color(QPalette::Disabled, QPalette::WindowText);
        if (m_color.isValid())
            return m_color;
        return palette.color(mode == QIcon::Selected ? QPalette::HighlightedText : QPalette::WindowText);
    }

    QString m_name;
    QColor m_color;
};

} // namespace

QIcon SymbolIcon::icon(const QString &name, const QColor &color)
{
    // QIcon takes ownership of the engine and deletes it.
    return QIcon(new SymbolIconEngine(name, color));
}
