/*
 * Paints a leaderboard rank straight onto a QPainter, with no widget. medalColor gives a two-tone
 * colour for ranks 1 to 3 and none after. paint draws the medal pixmap, if there is one, and then
 * the locale-formatted number. preferredWidth measures the same two pieces with the same
 * numberFont, so the delegate's sizeHint matches what paint draws. RankCellDelegate reads the rank
 * from RankRole, falls back to the base delegate when an index has none, and keeps its insets in
 * step between painting and sizing.
 */
#include "RankCell.h"

#include "SymbolIcon.h"

#include <QCoreApplication>
#include <QPainter>

namespace RankCell {

std::optional<DualColor> medalColor(qint64 rank)
{
    switch (rank) {
    case 1: return DualColor::rgb(0xFAC22E, 1, 0xB7791F, 1);
    case 2: return DualColor::rgb(0xB3B8C2, 1, 0x6B7280, 1);
    case 3: return DualColor::rgb(0xCC803D, 1, 0x9A5B24, 1);
    default: return std::nullopt;
    }
}

namespace {

constexpr int kMedalSize = 13;
constexpr int kSpacing = 4;

QFont numberFont(const QFont &base)
{
    QFont font = base;
    font.setWeight(QFont::DemiBold);
    font.setStyleHint(QFont::Monospace);
    font.setFamilies({QStringLiteral("DejaVu Sans Mono"), QStringLiteral("monospace")});
    return font;
}

} // namespace

QString accessibleText(qint64 rank)
{
    return QCoreApplication::translate("RankCell", "Rank %1").arg(rank);
}

QString rankText(qint64 rank, const QLocale &locale)
{
    return locale.toString(rank);
}

int preferredWidth(qint64 rank, const QFont &font, const QLocale &locale)
{
    // The medal only takes room for ranks 1 to 3. For example, rank 2 takes 13 + 4 = 17 pixels
    // before the digits, and rank 4 takes none.
    const int medal = medalColor(rank) ? kMedalSize + kSpacing : 0;
    return medal + QFontMetrics(numberFont(font)).horizontalAdvance(rankText(rank, locale));
}

void paint(QPainter &painter, const QRect &rect, qint64 rank, const QPalette &palette, const QFont &font,
           const QLocale &locale)
{
    // Saved and restored so that the font and pen set below don't leak into the caller's painter.
    painter.save();
    int x = rect.left();
    const std::optional<DualColor> medal = medalColor(rank);
    if (medal) {
        // The device's pixel ratio keeps the pixmap sharp on high-density screens, with 1 used
        // when the painter has no device.
        const QPixmap icon = SymbolIcon::pixmap(QStringLiteral("medal.fill"), kMedalSize, medal->resolved(palette),
                                                painter.device() ? painter.device()->devicePixelRatioF() : 1);
        // Centred vertically: 13 / 2 is 6 in integer division, so the icon's top sits 6 pixels
        // above the rect's centre line.
        painter.drawPixmap(QPoint(x, rect.center().y() - kMedalSize / 2), icon);
        x += kMedalSize + kSpacing;
    }
    painter.setFont(numberFont(font));
    const QPalette::ColorRole role = QPalette::Text;
    QColor color = palette.color(role);
    // Ranks without a medal are drawn in the text colour at 60% opacity, and medalled ranks in
    // full text colour.
    if (!medal)
        color.setAlphaF(0.6f);
    painter.setPen(color);
    painter.drawText(QRect(x, rect.top(), rect.right() - x, rect.height()), Qt::AlignVCenter | Qt::AlignLeft,
                     rankText(rank, locale));
    painter.restore();
}

} // namespace RankCell

void RankCellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QVariant rank = index.data(RankCell::RankRole);
    if (!rank.isValid()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    paintBackground(painter, option, index);
    // The cell is inset by 6 pixels on the left and 4 on the right, and sizeHint adds the same 10
    // pixels back.
    RankCell::paint(*painter, option.rect.adjusted(6, 0, -4, 0), rank.toLongLong(), option.palette, option.font,
                    option.locale);
}

QSize RankCellDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    const QVariant rank = index.data(RankCell::RankRole);
    if (rank.isValid())
        size.setWidth(RankCell::preferredWidth(rank.toLongLong(), option.font, option.locale) + 10);
    return size;
}

#include "moc_RankCell.cpp"
