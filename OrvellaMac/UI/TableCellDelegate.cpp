#include "TableCellDelegate.h"

#include "CellAlignment.h"
#include "Palette.h"
#include "StyledCellDelegate.h"
#include "SymbolIcon.h"
#include "SymbolPainter.h"

#include <QAbstractItemView>
#include <QFontDatabase>
#include <QHelpEvent>
#include <QPainter>
#include <QTextLayout>
#include <QToolTip>

#include <cmath>

namespace {

// Whether `text` has a glyph in `font` or one of its fallbacks: a flag drawn without an emoji
// font would show as missing-glyph boxes.
bool hasGlyphs(const QString &text, const QFont &font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    for (const QGlyphRun &run : layout.glyphRuns()) {
        for (quint32 glyph : run.glyphIndexes()) {
            if (glyph == 0)
                return false;
        }
    }
    return true;
}

QColor toneColor(TableCells::Tone tone, const QPalette &palette)
{
    QColor color = palette.color(QPalette::Text);
    if (tone == TableCells::Tone::Secondary)
        color.setAlphaF(0.6f);
    else if (tone == TableCells::Tone::Tertiary)
        color.setAlphaF(0.35f);
    return color;
}

void paintAvatar(QPainter &painter, const QRect &rect, const QString &name, const QPalette &palette)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Palette::trackFill.resolved(palette));
    painter.drawEllipse(rect);
    painter.setPen(palette.color(QPalette::PlaceholderText));
    painter.drawText(rect, Qt::AlignCenter, name.left(1).toUpper());
    painter.restore();
}

} // namespace

// Named rather than file-local: TableCellDelegate::Layout holds it, and g++ warns of a field whose
// type is in an anonymous namespace in a type of external linkage.
namespace TableCellLooks {

// A capsule after the text: a status kind picks its own tint and symbol; the "You" capsule is
// in the accent colour.
struct BadgeLook
{
    QString title;
    std::optional<StatusBadge::Kind> kind;
    std::optional<QString> symbol;
    QSize size;
};

} // namespace TableCellLooks

namespace {

using TableCellLooks::BadgeLook;

BadgeLook badgeLook(const TableCellValue &value, const QString &badge, const QFont &font)
{
    std::optional<StatusBadge::Kind> kind;
    if (const auto *status = std::get_if<StatusBadgeCell>(&value))
        kind = status->kind;
    else if (const auto *user = std::get_if<UserCell>(&value); user && user->badge && badge == StatusBadge::title(*user->badge))
        kind = user->badge;
    const std::optional<QString> symbol = kind ? StatusBadge::systemImage(*kind) : std::nullopt;
    return {badge, kind, symbol, CapsuleBadge::capsuleSize(font, badge, symbol.has_value())};
}

// The width from the text's start to the right edge of the last thing drawn after it.
int trailingWidth(int textWidth, bool showsStar, const std::vector<BadgeLook> &badges)
{
    int right = textWidth;
    int next = textWidth + 8;
    if (showsStar) {
        right = next + 12;
        next += 20;
    }
    for (const BadgeLook &badge : badges) {
        right = next + badge.size.width();
        next = right + 8;
    }
    return right;
}

// The capsules' rectangles in `area` (the cell's content area from the text's start), after a
// text `textWidth` wide and the star when it shows.
QList<QRectF> capsuleRects(const QRect &area, int textWidth, bool showsStar, const std::vector<BadgeLook> &badges)
{
    QList<QRectF> rects;
    int left = area.left() + textWidth + 8 + (showsStar ? 20 : 0);
    for (const BadgeLook &badge : badges) {
        rects.append(QRectF(left, area.top() + (area.height() - badge.size.height()) / 2.0, badge.size.width(),
                            badge.size.height()));
        left += badge.size.width() + 8;
    }
    return rects;
}

} // namespace

// Where a cell's text and capsules go: the text is elided to leave the capsules their room.
struct TableCellDelegate::Layout
{
    TableCells::Presentation presentation;
    std::vector<BadgeLook> badges;
    QFont font;
    bool showsLeading = false;
    int leadWidth = 0;
    QString text;
    QRect area; // from the leading content's start
};

TableCellDelegate::Layout TableCellDelegate::layout(const QStyleOptionViewItem &option, const QModelIndex &index,
                                                    const TableCellValue &value) const
{
    // Only a timestamp reads the clock; the tooltip is worked out when it is asked for.
    const QDateTime now = std::holds_alternative<TimestampCell>(value) ? m_clock() : QDateTime();
    Layout l{TableCells::present(value, now, QLocale(), TableCells::Detail::Drawn), {}, option.font, false, 0, {}, {}};
    const TableCells::Presentation &p = l.presentation;
    if (p.monospaced)
        l.font.setFamily(QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
    const QFontMetrics metrics(l.font);
    const QRect area = option.rect.adjusted(6, 0, -6, 0);
    constexpr int mark = 14;
    l.showsLeading = !p.leadingText.isEmpty() && hasGlyphs(p.leadingText, l.font);
    l.leadWidth = (l.showsLeading ? metrics.horizontalAdvance(p.leadingText) + 4 : 0) + (p.brand ? mark + 6 : 0)
                + (p.showsAvatar ? 28 : 0);
    for (const QString &badge : p.badges)
        l.badges.push_back(badgeLook(value, badge, option.font));
    const int trailing = trailingWidth(0, p.showsStar, l.badges);
    l.text = metrics.elidedText(p.text, p.elide, std::max(0, area.width() - l.leadWidth - trailing));
    l.area = CellAlignment::place(area, l.leadWidth + trailingWidth(metrics.horizontalAdvance(l.text), p.showsStar, l.badges),
                                  CellAlignment::horizontal(option, index));
    return l;
}

QList<QRectF> TableCellDelegate::capsuleRects(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QVariant data = index.data(TableCells::TableCellRole);
    if (!data.canConvert<TableCellValue>())
        return {};
    const Layout l = layout(option, index, data.value<TableCellValue>());
    return ::capsuleRects(l.area.adjusted(l.leadWidth, 0, 0, 0), QFontMetrics(l.font).horizontalAdvance(l.text),
                          l.presentation.showsStar, l.badges);
}

int TableCellDelegate::wholeWidth(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QVariant data = index.data(TableCells::TableCellRole);
    if (!data.canConvert<TableCellValue>())
        return 0;
    const Layout l = layout(option, index, data.value<TableCellValue>());
    // Rounded up: the elision in layout() compares the text's exact width with the room.
    const int text = int(std::ceil(QFontMetricsF(l.font).horizontalAdvance(l.presentation.text)));
    // The margins layout() takes off each side of the cell.
    return 6 + l.leadWidth + trailingWidth(text, l.presentation.showsStar, l.badges) + 6;
}

QSize TableCellDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    if (const int whole = wholeWidth(option, index); whole > 0)
        size.setWidth(whole);
    return size;
}

TableCellDelegate::TableCellDelegate(QObject *parent)
    : CellBackgroundDelegate(parent)
    , m_clock([] { return QDateTime::currentDateTime(); })
{
}

void TableCellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QVariant data = index.data(TableCells::TableCellRole);
    if (!data.canConvert<TableCellValue>()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const TableCellValue value = data.value<TableCellValue>();
    const Layout l = layout(option, index, value);
    const TableCells::Presentation &p = l.presentation;

    paintBackground(painter, option, index);

    painter->save();
    // A cell narrower than its capsules cuts them off rather than drawing over its neighbour.
    painter->setClipRect(option.rect, Qt::IntersectClip);
    painter->setFont(l.font);
    const QFontMetrics metrics = painter->fontMetrics();
    QRect area = l.area;
    const int mark = 14;
    const QString &text = l.text;
    const bool showsLeading = l.showsLeading;
    if (showsLeading) {
        painter->drawText(area, Qt::AlignVCenter | Qt::AlignLeft, p.leadingText);
        area.setLeft(area.left() + metrics.horizontalAdvance(p.leadingText) + 4);
    }
    if (p.brand) {
        SymbolPainter::paintBrandMark(*painter, QRectF(area.left(), area.center().y() - mark / 2 + 1, mark, mark), *p.brand,
                                      AgentBrands::markColor(*p.brand).resolved(option.palette));
        area.setLeft(area.left() + mark + 6);
    }
    if (p.showsAvatar) {
        paintAvatar(*painter, QRect(area.left(), area.center().y() - 9, 20, 20), p.text, option.palette);
        area.setLeft(area.left() + 28);
    }
    const int textWidth = metrics.horizontalAdvance(text);
    const QList<QRectF> capsules = ::capsuleRects(area, textWidth, p.showsStar, l.badges);
    painter->setPen(toneColor(p.tone, option.palette));
    painter->drawText(area, Qt::AlignVCenter | Qt::AlignLeft, text);
    area.setLeft(area.left() + textWidth + 8);
    if (p.showsStar) {
        painter->drawPixmap(area.left(), area.center().y() - 6, SymbolIcon::pixmap(QStringLiteral("star.fill"), 12, QColor::fromRgbF(0.99f, 0.72f, 0.07f)));
        area.setLeft(area.left() + 20);
    }
    for (std::size_t i = 0; i < l.badges.size(); ++i) {
        const BadgeLook &badge = l.badges[i];
        CapsuleBadge::paintCapsule(*painter, capsules[qsizetype(i)], option.font, option.palette, badge.title,
                                   badge.kind ? StatusBadge::tint(*badge.kind) : VisualColors::accent(), badge.symbol,
                                   option.state.testFlag(QStyle::State_Selected));
    }
    painter->restore();
}

bool TableCellDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                                  const QModelIndex &index)
{
    const QVariant data = index.data(TableCells::TableCellRole);
    if (!event || event->type() != QEvent::ToolTip || (!data.canConvert<TableCellValue>() && !m_plainToolTips))
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    const QString toolTip = data.canConvert<TableCellValue>()
        ? TableCells::present(data.value<TableCellValue>(), m_clock()).toolTip
        : index.data(Qt::ToolTipRole).toString();
    if (toolTip.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(event->globalPos(), StyledCell::plainToolTip(toolTip), view);
    return true;
}

#include "moc_TableCellDelegate.cpp"
