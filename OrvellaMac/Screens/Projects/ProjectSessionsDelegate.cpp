/*
 * Paints the sessions cell of the projects table. It draws the shared cell background first, then
 * the session count right-aligned in a column at least 30 wide, then a rounded track whose amber
 * fill covers the row's share role, clamped to 0 through 1.
 */
#include "ProjectSessionsDelegate.h"

#include "ProjectsTableModel.h"

#include "UI/Palette.h"

#include <QPainter>
#include <QPainterPath>

void ProjectSessionsDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    paintBackground(painter, option, index);

    constexpr int spacing = 8;
    constexpr int barHeight = 4;
    // The cell is inset 6 at each side so the count and bar keep clear of the neighbouring
    // columns.
    const QRect cell = option.rect.adjusted(6, 0, -6, 0);
    const QString count = index.data(Qt::DisplayRole).toString();
    // The 30 minimum lines the bars up across rows with short counts; only a wider count pushes
    // its own row's bar to the right.
    const int countWidth = std::max(30, option.fontMetrics.horizontalAdvance(count));
    painter->save();
    const bool selected = option.state & QStyle::State_Selected;
    painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    painter->drawText(QRect(cell.left(), cell.top(), countWidth, cell.height()), Qt::AlignRight | Qt::AlignVCenter, count);

    // Example: a 100-wide cell with a 30-wide count gives a track starting 38 in, 62 wide and 4
    // high, centred vertically; a too-narrow cell gives width 0 rather than a negative one.
    const QRectF track(cell.left() + countWidth + spacing, cell.center().y() - barHeight / 2.0,
                       std::max(0, cell.width() - countWidth - spacing), barHeight);
    // A missing role reads as 0 and an out-of-range value is clamped, so the fill never leaves the
    // track.
    const double fraction = std::clamp(index.data(ProjectsTableModel::SessionShareRole).toDouble(), 0.0, 1.0);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(Palette::color(Palette::trackFill, option.palette));
    painter->drawRoundedRect(track, barHeight / 2.0, barHeight / 2.0);
    // At share 0 only the empty track is drawn.
    if (fraction > 0) {
        painter->setBrush(Palette::color(Palette::accentAmber, option.palette));
        painter->drawRoundedRect(QRectF(track.topLeft(), QSizeF(track.width() * fraction, track.height())), barHeight / 2.0,
                                 barHeight / 2.0);
    }
    painter->restore();
}

#include "moc_ProjectSessionsDelegate.cpp"
