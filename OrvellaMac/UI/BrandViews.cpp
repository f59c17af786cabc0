/*
 * Paints an agent's brand mark bare or on a bordered rounded tile, and paints a symbol on a filled
 * rounded square described by a `SymbolTileSpec`. Two factories choose between these tiles. Each
 * widget fixes its size to the rounded requested size. Colours are `DualColor` values resolved
 * against the widget's palette at each paint.
 */
#include "UI/BrandViews.h"

#include "UI/SymbolPainter.h"

#include <QPainter>

AgentBrandMark::AgentBrandMark(AgentBrand brand, double size, QWidget *parent)
    : QWidget(parent)
    , m_brand(brand)
{
    setObjectName(QStringLiteral("agentBrandMark"));
    setFixedSize(qRound(size), qRound(size));
    // The bare mark gets an empty accessible name. A symbol tile takes its name from the spec's
    // label.
    setAccessibleName(QString());
}

void AgentBrandMark::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    SymbolPainter::paintBrandMark(painter, QRectF(rect()), m_brand, AgentBrands::markColor(m_brand).resolved(palette()));
}

AgentBrandTile::AgentBrandTile(AgentBrand brand, double size, QWidget *parent)
    : QWidget(parent)
    , m_brand(brand)
{
    setObjectName(QStringLiteral("agentBrandTile"));
    setFixedSize(qRound(size), qRound(size));
}

double AgentBrandTile::markSize() const
{
    // The codex mark fills 58% of the tile and other brands 64%: a 24-pixel tile gives 13.92 and
    // 15.36.
    return width() * (m_brand == AgentBrand::codex ? 0.58 : 0.64);
}

void AgentBrandTile::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Inset by a quarter pixel because the 0.5-wide pen is centred on the outline, which keeps the
    // border inside the widget.
    const QRectF tile = QRectF(rect()).adjusted(0.25, 0.25, -0.25, -0.25);
    painter.setBrush(AgentBrands::fillColor(m_brand).resolved(palette()));
    painter.setPen(QPen(AgentBrands::tileBorderColor(m_brand).resolved(palette()), 0.5));
    painter.drawRoundedRect(tile, cornerRadius(), cornerRadius());
    const double mark = markSize();
    // Centred on the tile's middle whatever the mark's size.
    const QRectF markBox(width() / 2.0 - mark / 2, height() / 2.0 - mark / 2, mark, mark);
    SymbolPainter::paintBrandMark(painter, markBox, m_brand, AgentBrands::markColor(m_brand).resolved(palette()));
}

SymbolTile::SymbolTile(SymbolTileSpec spec, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("symbolTile"));
    setSpec(std::move(spec));
}

void SymbolTile::setSpec(SymbolTileSpec spec)
{
    // Resizes to the new spec and renames before storing it. `update()` repaints with the new
    // symbol and colours.
    setFixedSize(qRound(spec.size), qRound(spec.size));
    setAccessibleName(spec.label.value_or(QString()));
    m_spec = std::move(spec);
    update();
}

void SymbolTile::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_spec.background.resolved(palette()));
    // Same corner ratio as `AgentBrandTile::cornerRadius`: a 24-pixel tile gets about 5.37. The
    // symbol box is 45% of the size, 10.8 at 24.
    const double radius = m_spec.size * 0.2237;
    painter.drawRoundedRect(QRectF(rect()), radius, radius);
    const double symbol = m_spec.size * 0.45;
    SymbolPainter::paint(painter, QRectF(width() / 2.0 - symbol / 2, height() / 2.0 - symbol / 2, symbol, symbol),
                         m_spec.systemImage, m_spec.foreground.resolved(palette()));
}

namespace AgentGlyph {

QWidget *create(std::optional<AgentBrand> brand, double size, std::optional<SymbolTileSpec> fallback, QWidget *parent)
{
    // A known brand wins over the fallback. The fallback keeps its own size rather than `size`.
    // Only the last case builds a default spec from `size`, with no label.
    if (brand)
        return new AgentBrandTile(*brand, size, parent);
    if (fallback)
        return new SymbolTile(*fallback, parent);
    return new SymbolTile({QStringLiteral("terminal"), size, VisualColors::secondary(),
                           DualColor::rgb(0xFFFFFF, 0.1, 0x000000, 0.05), std::nullopt},
                          parent);
}

} // namespace AgentGlyph

namespace AiModelTile {

QWidget *create(const QString &name, double size, QWidget *parent)
{
    // The family style's brand, if any, gives a brand tile. Otherwise the family symbol sits on
    // the family colour at 15% opacity.
    const ModelFamilyStyle style = modelFamilyStyle(name);
    return AgentGlyph::create(style.brand, size,
                              SymbolTileSpec {style.symbol, size, style.color, style.color.withOpacity(0.15), std::nullopt},
                              parent);
}

} // namespace AiModelTile

#include "moc_BrandViews.cpp"
