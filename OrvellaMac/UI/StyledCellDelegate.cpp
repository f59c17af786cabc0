/*
 * Implements the StyledCell helpers and the delegate that draws a cell from item roles. Paint
 * fills the background, then measures the whole group: lead symbol, lead brand mark, elided text
 * and badges. It places the group by the cell's alignment and draws the parts left to right with
 * 6-px gaps. Colours for tones are resolved against the option's palette at paint time, so cells
 * follow the current appearance.
 */
#include "StyledCellDelegate.h"

#include "AgentBrand.h"
#include "CellAlignment.h"
#include "Badges.h"
#include "SymbolIcon.h"
#include "SymbolPainter.h"

#include <QFontDatabase>
#include <QPainter>

namespace StyledCell {

DualColor dualColor(Tone tone)
{
    // Primary, Secondary and Tertiary all fall through to the secondary colour here; color()
    // handles them on its own, so this path only matters for badges tinted with those tones.
    switch (tone) {
    case Tone::Accent:
        return VisualColors::accent();
    case Tone::Success:
        return VisualColors::success();
    case Tone::Info:
        return DualColor::from(Palette::accentBlue);
    case Tone::Warning:
        return VisualColors::warning();
    case Tone::Danger:
        return VisualColors::danger();
    case Tone::Primary:
    case Tone::Secondary:
    case Tone::Tertiary:
        break;
    }
    return VisualColors::secondary();
}

QColor color(Tone tone, const QPalette &palette)
{
    // The three text tones come from the palette's Text colour at full, 0.6 and 0.35 alpha.
    if (tone == Tone::Primary || tone == Tone::Secondary || tone == Tone::Tertiary) {
        QColor text = palette.color(QPalette::Text);
        if (tone == Tone::Secondary)
            text.setAlphaF(0.6f);
        else if (tone == Tone::Tertiary)
            text.setAlphaF(0.35f);
        return text;
    }
    return dualColor(tone).resolved(palette);
}

QString plainToolTip(const QString &text)
{
    // Empty text gives an empty result rather than an empty paragraph.
    if (text.isEmpty())
        return {};
    // Always rich text, with the text escaped: Qt would read a plain tooltip that looks like
    // markup as markup.
    return QStringLiteral("<p style=\"white-space:pre-wrap\">%1</p>").arg(text.toHtmlEscaped());
}

} // namespace StyledCell

namespace {

std::optional<QString> badgeSymbol(const StyledCell::Badge &badge)
{
    // An empty systemImage means the badge has no symbol.
    return badge.systemImage.isEmpty() ? std::nullopt : std::optional(badge.systemImage);
}

QSize badgeSize(const StyledCell::Badge &badge, const QFont &font)
{
    return CapsuleBadge::capsuleSize(font, badge.title, badgeSymbol(badge).has_value());
}

// The width from the text's start to the right edge of the last badge after it.
int contentWidth(const QFontMetrics &metrics, const QString &shown, const QVariantList &badges, const QFont &font)
{
    // For example, text 100 px wide followed by one badge 40 px wide gives 100 + 6 + 40 = 146.
    // With no text, the first badge starts at 0.
    int right = shown.isEmpty() ? 0 : metrics.horizontalAdvance(shown);
    int next = shown.isEmpty() ? 0 : right + 6;
    for (const QVariant &value : badges) {
        right = next + badgeSize(value.value<StyledCell::Badge>(), font).width();
        next = right + 6;
    }
    return right;
}

} // namespace

StyledCellDelegate::StyledCellDelegate(QObject *parent) : CellBackgroundDelegate(parent) {}

void StyledCellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // A cell with a check state goes wholly to the standard delegate, including its background.
    if (index.data(Qt::CheckStateRole).isValid()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    paintBackground(painter, option, index, Decoration::omitted);

    painter->save();
    QRect area = option.rect.adjusted(6, 0, -6, 0);
    const auto tone = StyledCell::Tone(index.data(StyledCell::ToneRole).toInt());
    QColor foreground = StyledCell::color(tone, option.palette);
    // A disabled cell keeps its tone but at half the opacity.
    if (!(option.state & QStyle::State_Enabled))
        foreground.setAlphaF(foreground.alphaF() * 0.5f);
    QFont font = option.font;
    if (index.data(StyledCell::MonospacedRole).toBool())
        font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    painter->setFont(font);
    const QString symbol = index.data(StyledCell::SymbolRole).toString();
    const QVariant brand = index.data(StyledCell::BrandRole);
    constexpr int mark = 14;
    // A 12-px symbol plus its gap takes 18 px, and a 14-px brand mark plus its gap takes 20 px.
    const int leadWidth = (symbol.isEmpty() ? 0 : 18) + (brand.isValid() ? mark + 6 : 0);
    const QString text = index.data(Qt::DisplayRole).toString();
    const QVariant elide = index.data(StyledCell::ElideRole);
    // Text is elided to the room left after the lead. The elide mode comes from ElideRole when the
    // model answers it and is otherwise ElideRight.
    const QString shown = text.isEmpty() ? QString()
        : painter->fontMetrics().elidedText(text, elide.isValid() ? Qt::TextElideMode(elide.toInt()) : Qt::ElideRight,
                                            area.width() - leadWidth);
    const QVariantList badges = index.data(StyledCell::BadgesRole).toList();
    // Text is measured with the painter's font, which may be monospaced, and badges with the
    // option font, so the placed group matches what is drawn below.
    area = CellAlignment::place(area, leadWidth + contentWidth(painter->fontMetrics(), shown, badges, option.font),
                                CellAlignment::horizontal(option, index));
    if (!symbol.isEmpty()) {
        // Subtracting 6 centres the 12-px symbol vertically.
        painter->drawPixmap(area.left(), area.center().y() - 6, SymbolIcon::pixmap(symbol, 12, foreground));
        area.setLeft(area.left() + 18);
    }
    if (brand.isValid()) {
        const auto agent = AgentBrand(brand.toInt());
        // The mark is drawn in its brand colour, not the cell's tone, and sits one pixel below
        // true centre.
        SymbolPainter::paintBrandMark(*painter, QRectF(area.left(), area.center().y() - mark / 2 + 1, mark, mark), agent,
                                      AgentBrands::markColor(agent).resolved(option.palette));
        area.setLeft(area.left() + mark + 6);
    }
    if (!shown.isEmpty()) {
        painter->setPen(foreground);
        painter->drawText(area, Qt::AlignVCenter | Qt::AlignLeft, shown);
        area.setLeft(area.left() + painter->fontMetrics().horizontalAdvance(shown) + 6);
    }
    for (const QVariant &value : badges) {
        const auto badge = value.value<StyledCell::Badge>();
        const QSize size = badgeSize(badge, option.font);
        const QRectF capsule(area.left(), area.top() + (area.height() - size.height()) / 2.0, size.width(),
                             size.height());
        // The selected state is passed so the capsule can be drawn for a highlighted row.
        CapsuleBadge::paintCapsule(*painter, capsule, option.font, option.palette, badge.title,
                                   StyledCell::dualColor(badge.tint), badgeSymbol(badge),
                                   option.state.testFlag(QStyle::State_Selected));
        area.setLeft(area.left() + size.width() + 6);
    }
    painter->restore();
}

QSize StyledCellDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    // The height is at least 22 px, and 24 px of width is added to the standard hint.
    return {size.width() + 24, qMax(size.height(), 22)};
}

#include "moc_StyledCellDelegate.cpp"
