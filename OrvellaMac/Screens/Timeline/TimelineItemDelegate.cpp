/*
 * Paints the timeline tree's cells from model roles and reports sizes for the tree and its
 * columns. paint lets the style draw the background, selection and focus with the text removed,
 * then draws the cell itself. That is a status symbol, a top-level row's summary as a title plus
 * badges, or a tinted, elided single line. sizeHint returns only a row height, computed from fonts
 * through the one-entry cache in lineHeight. textWidth and timeColumnMinimum measure widths for
 * column sizing, and cellFont is shared by painting and textWidth, so measured and drawn widths
 * agree.
 */
#include "TimelineItemDelegate.h"

#include "TimelineTone.h"

#include "Core/DateTimeFormat.h"

#include "Stores/Timeline/TimelineTreeModel.h"
#include "UI/Badges.h"
#include "UI/Labels.h"
#include "UI/SymbolPainter.h"
#include "UI/VisualColors.h"

#include <QApplication>
#include <QPainter>

using TimelineCells::Tone;

namespace {

QFont cellFont(const QStyleOptionViewItem &option, const QModelIndex &index)
{
    // Monospaced cells take the compact monospaced font and nothing more; only otherwise does the
    // Event column turn demi-bold.
    QFont font = option.font;
    if (index.data(TimelineTreeModel::MonospacedRole).toBool())
        return Labels::compactMonospacedFont(font);
    if (index.column() == TimelineTreeModel::Event)
        font.setWeight(QFont::DemiBold);
    return font;
}

} // namespace

void TimelineItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QString text = opt.text;
    // Cleared before the style draws, so the style paints background, selection and focus but no
    // text; the text is drawn below with its own font, colour and elision.
    opt.text.clear();
    const QWidget *widget = opt.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

    const bool selected = opt.state.testFlag(QStyle::State_Selected);
    const auto tone = Tone(index.data(TimelineTreeModel::ToneRole).toInt());
    const bool tinted = index.data(TimelineTreeModel::TintedRole).toBool();
    QColor color = timelineToneColor(tone, opt.palette);
    // A tinted tone on a selected row gives way to the highlighted-text colour; an untinted tone
    // keeps its colour even when selected.
    if (selected && tinted)
        color = opt.palette.color(QPalette::HighlightedText);

    painter->save();
    // Status cells draw a symbol instead of text, whatever the display role holds.
    if (index.column() == TimelineTreeModel::Status) {
        paintStatus(painter, opt, index, color);
    } else if (index.column() == TimelineTreeModel::Summary && !index.parent().isValid()) {
        paintTurnSummary(painter, opt, index, selected ? opt.palette.color(QPalette::HighlightedText)
                                                       : opt.palette.color(QPalette::Text));
    } else if (!text.isEmpty()) {
        const QFont font = cellFont(opt, index);
        painter->setFont(font);
        painter->setPen(color);
        // The indent from IndentRole is added to the 4-pixel padding on the left; the right keeps
        // 4.
        QRect box = opt.rect.adjusted(4 + index.data(TimelineTreeModel::IndentRole).toInt(), 0, -4, 0);
        // Monospaced summaries lose their middle, so a command keeps its start and its last
        // arguments; every other text loses its end.
        const Qt::TextElideMode mode = index.data(TimelineTreeModel::MonospacedRole).toBool()
                                           && index.column() == TimelineTreeModel::Summary
                                       ? Qt::ElideMiddle
                                       : Qt::ElideRight;
        const QString elided = QFontMetrics(font).elidedText(text, mode, box.width());
        // drawText takes the string as plain text, so markup in event data shows as written.
        painter->drawText(box, int(opt.displayAlignment) | Qt::TextSingleLine, elided);
    }
    // Undoes the font, pen and render hints the branches set, so the next cell starts from the
    // painter's earlier state.
    painter->restore();
}

void TimelineItemDelegate::paintTurnSummary(QPainter *painter, const QStyleOptionViewItem &option,
                                            const QModelIndex &index, const QColor &textColor) const
{
    QFont titleFont = option.font;
    titleFont.setWeight(QFont::DemiBold);
    // The badges are measured before the title, so the title gets the width they leave.
    const qint64 events = index.data(TimelineTreeModel::EventCountRole).toLongLong();
    const qint64 errors = index.data(TimelineTreeModel::ErrorCountRole).toLongLong();
    const QString eventsTitle = TimelineCells::eventCountText(events);
    const QString errorsTitle = errors > 0 ? TimelineCells::errorCountText(errors) : QString();
    const QSize eventsSize = CapsuleBadge::capsuleSize(option.font, eventsTitle, false);
    const QSize errorsSize = errors > 0 ? CapsuleBadge::capsuleSize(option.font, errorsTitle, false) : QSize();
    // Example: an events badge 60 wide and an errors badge 40 wide give 60 + 40 + 8 = 108; with no
    // errors it is only 60.
    const int badges = eventsSize.width() + (errors > 0 ? errorsSize.width() + 8 : 0);

    QRect box = option.rect.adjusted(4, 0, -4, 0);
    const QFontMetrics metrics(titleFont);
    // A 300-pixel cell padded to 292 leaves 292 − 108 − 8 = 176 for the title; narrow cells clamp
    // at 0.
    const int titleRoom = std::max(0, box.width() - badges - 8);
    const QString title = metrics.elidedText(index.data().toString(), Qt::ElideRight, titleRoom);
    painter->setFont(titleFont);
    painter->setPen(textColor);
    painter->drawText(QRect(box.left(), box.top(), titleRoom, box.height()), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                      title);
    // Badges start after the title's drawn width plus a gap, not at the end of titleRoom, so they
    // sit right next to a short title.
    qreal x = box.left() + metrics.horizontalAdvance(title) + 8;
    const auto place = [&](const QSize &size) {
        return QRectF(x, box.center().y() - size.height() / 2.0 + 0.5, size.width(), size.height());
    };
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    CapsuleBadge::paintCapsule(*painter, place(eventsSize), option.font, option.palette, eventsTitle,
                               VisualColors::secondary(), std::nullopt, selected);
    x += eventsSize.width() + 8;
    if (errors > 0)
        CapsuleBadge::paintCapsule(*painter, place(errorsSize), option.font, option.palette, errorsTitle,
                                   VisualColors::danger(), std::nullopt, selected);
}

void TimelineItemDelegate::paintStatus(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index,
                                       const QColor &color) const
{
    const QString symbol = index.data(TimelineTreeModel::SymbolRole).toString();
    if (symbol.isEmpty())
        return;
    // The symbol is at most 14 pixels and shrinks to leave 2 above and below in a short row:
    // height 30 gives 14, height 12 gives 8.
    const int side = std::min(14, option.rect.height() - 4);
    const QRectF box(option.rect.center().x() - side / 2.0 + 0.5, option.rect.center().y() - side / 2.0 + 0.5, side, side);
    painter->setRenderHint(QPainter::Antialiasing);
    SymbolPainter::paint(*painter, box, symbol, color);
}

int TimelineItemDelegate::timeColumnMinimum(const QFont &font, int indentation, const QLocale &locale)
{
    const QFont fixed = Labels::compactMonospacedFont(font);
    // A sample time with seconds, formatted in the given locale, so the measured width includes
    // the locale's separators and any day-period marker.
    const QString widest = DateTimeFormat::formatTime(QDateTime(QDate(2026, 12, 31), QTime(12, 58, 58)),
                                                      DateTimeFormat::Time::seconds, locale);
    // The cell's own padding on both sides, and a few pixels the style keeps at the branch.
    return 2 * indentation + 4 + QFontMetrics(fixed).horizontalAdvance(widest) + 4 + 6;
}

QSize TimelineItemDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // Width 0 leaves widths to the header. A line of 17 gives a child row 24 and a turn 30; a line
    // of 28 gives 32 to both.
    return QSize(0, std::max(lineHeight(option.font) + 4, index.parent().isValid() ? 24 : 30));
}

// The taller of the font's line and the monospaced cells' line at its size.
int TimelineItemDelegate::lineHeight(const QFont &font) const
{
    // The cache is used only when the font and its set-attribute mask both match the last call; a
    // negative m_lineHeight means nothing is cached yet.
    if (m_lineHeight >= 0 && font == m_lineFont && font.resolveMask() == m_lineFont.resolveMask())
        return m_lineHeight;
    m_lineFont = font;
    // The taller of the two, so a monospaced cell fits in any row.
    m_lineHeight = std::max(QFontMetrics(font).height(), QFontMetrics(Labels::compactMonospacedFont(font)).height());
    return m_lineHeight;
}

int TimelineItemDelegate::textWidth(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QString text = index.data().toString();
    if (text.isEmpty())
        return 0;
    // Matches paint: 4 of padding on each side plus the indent, measured in the same font paint
    // uses.
    return QFontMetrics(cellFont(option, index)).horizontalAdvance(text) + 8
        + index.data(TimelineTreeModel::IndentRole).toInt();
}

#include "moc_TimelineItemDelegate.cpp"
