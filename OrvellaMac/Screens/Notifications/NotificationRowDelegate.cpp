/*
 * Paints the inbox's rows straight onto the view. For each index it asks the NotificationListModel
 * behind it for the row's kind, header or item, and for the clock and zone. sizeHint and paint
 * share the padding, dot, gap and tile constants and the same derived fonts, so the measured
 * height fits what is drawn. The redacted flag swaps notification rows for plain blocks with the
 * same layout. Indexes of any other model get stock painting and the header height.
 */
#include "NotificationRowDelegate.h"

#include "NotificationKindStyle.h"
#include "NotificationListModel.h"

#include "UI/Palette.h"
#include "UI/SymbolPainter.h"

#include <QApplication>
#include <QPainter>
#include <QTextLayout>

namespace {

// These constants are shared by paint, sizeHint and paintRedacted, so changing one moves the dot,
// tile and text in all three.
constexpr int horizontalPadding = 12;
constexpr int verticalPadding = 6;
constexpr int dotSize = 7;
constexpr int gap = 10;

const NotificationListModel *listModel(const QModelIndex &index)
{
    // Returns null when the index belongs to another model, a proxy included; both entry points
    // check for this.
    return qobject_cast<const NotificationListModel *>(index.model());
}

QFont titleFont(const QFont &base, bool unread)
{
    QFont font = base;
    // Unread titles are DemiBold and read ones Medium. sizeHint measures with the unread weight,
    // so either weight fits.
    font.setWeight(unread ? QFont::DemiBold : QFont::Medium);
    return font;
}

QFont smallerFont(const QFont &base, double delta)
{
    QFont font = base;
    // The size never goes below 7 points. For example, 13 with delta -0.5 gives 12.5, and 7.5 with
    // delta -1 gives 7. A font sized in pixels reports -1 here and so becomes 7 points.
    font.setPointSizeF(std::max(7.0, base.pointSizeF() + delta));
    return font;
}

// The text in at most `maxLines` lines of the width, the last one cut with an ellipsis.
void drawWrapped(QPainter &painter, const QString &text, const QFont &font, const QRectF &box, int maxLines)
{
    const QFontMetricsF metrics(font);
    // The text layout only finds where lines break; each line is then drawn separately with
    // drawText.
    QTextLayout layout(text, font);
    layout.beginLayout();
    double y = box.top();
    for (int line = 0; line < maxLines; ++line) {
        QTextLine textLine = layout.createLine();
        if (!textLine.isValid())
            break;
        textLine.setLineWidth(box.width());
        const bool last = line == maxLines - 1;
        // The last line takes all the remaining text from where it starts, not only what fits, so
        // the ellipsis shows that more follows. Trimming drops the spaces at a break.
        const QString piece = text.mid(textLine.textStart(), last ? -1 : textLine.textLength()).trimmed();
        const QString shown = last ? metrics.elidedText(piece.simplified(), Qt::ElideRight, box.width()) : piece;
        // Text is drawn on its baseline, which is one ascent below the line's top.
        painter.drawText(QPointF(box.left(), y + metrics.ascent()), shown);
        // The box height is never checked; only maxLines limits how far down the drawing goes.
        y += metrics.lineSpacing();
    }
    layout.endLayout();
}

void paintTile(QPainter &painter, const QRectF &box, NotificationItem::Kind kind, const QPalette &palette)
{
    const DualColor tint = NotificationKindStyle::tint(kind);
    painter.setPen(Qt::NoPen);
    painter.setBrush(tint.withOpacity(0.15).resolved(palette));
    // For example, a 28-pixel tile gets corners of about 6.3 pixels.
    const double radius = box.width() * 0.2237;
    painter.drawRoundedRect(box, radius, radius);
    // The symbol is centred and is 45% of the tile: 12.6 pixels on a 28-pixel tile.
    const double symbol = box.width() * 0.45;
    SymbolPainter::paint(painter, QRectF(box.center().x() - symbol / 2, box.center().y() - symbol / 2, symbol, symbol),
                         NotificationKindStyle::systemImage(kind), tint.resolved(palette));
}

} // namespace

NotificationRowDelegate::NotificationRowDelegate(QObject *parent) : QStyledItemDelegate(parent) {}

QSize NotificationRowDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const NotificationListModel *model = listModel(index);
    const QFontMetrics body(smallerFont(option.font, -0.5));
    // A missing model is measured like a header: the smaller font's height plus 14.
    if (!model || model->rowKind(index.row()) == NotificationListModel::RowKind::header)
        return QSize(200, QFontMetrics(smallerFont(option.font, -1)).height() + 14);
    if (model->rowKind(index.row()) == NotificationListModel::RowKind::loadMore)
        return QSize(200, body.height() + 16);
    // The height reserves one line in the unread title weight, a 3-pixel gap and two body lines,
    // to match paint. For example, title height 16 and body line spacing 15 give 49; that beats
    // the 28-pixel tile, so the row is 12 + 49 + 4 = 65.
    const int text = QFontMetrics(titleFont(option.font, true)).height() + 3 + 2 * body.lineSpacing();
    return QSize(260, 2 * verticalPadding + std::max(tileSize, text) + 4);
}

void NotificationRowDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                    const QModelIndex &index) const
{
    const NotificationListModel *model = listModel(index);
    // Another model gets stock painting. This returns before save(), so there is no restore to
    // pair with it.
    if (!model)
        return QStyledItemDelegate::paint(painter, option, index);
    const QPalette &palette = option.palette;
    const QRect rect = option.rect;
    // save and restore keep the font, pen, brush and antialiasing set for one row from leaking
    // into the next.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QColor muted = Palette::color(Palette::mutedText, palette);
    switch (model->rowKind(index.row())) {
    case NotificationListModel::RowKind::header: {
        QFont font = smallerFont(option.font, -1);
        font.setWeight(QFont::DemiBold);
        painter->setFont(font);
        painter->setPen(muted);
        // Header text sits at the bottom of its row, 2 pixels above the edge, next to the rows it
        // heads.
        painter->drawText(rect.adjusted(horizontalPadding, 0, -horizontalPadding, -2), Qt::AlignLeft | Qt::AlignBottom,
                          model->header(index.row())->title);
        break;
    }
    case NotificationListModel::RowKind::loadMore:
        painter->setPen(muted);
        painter->drawText(rect, Qt::AlignCenter, tr("Loading more…"));
        break;
    case NotificationListModel::RowKind::notification: {
        // Redacted rows draw no selection or hover background, only the blocks.
        if (m_redacted) {
            paintRedacted(*painter, option);
            break;
        }
        QStyleOptionViewItem background = option;
        initStyleOption(&background, index);
        background.text.clear();
        const QWidget *widget = option.widget;
        QStyle *style = widget ? widget->style() : QApplication::style();
        // Draws the style's item panel, with selection and hover, underneath the custom content.
        style->drawPrimitive(QStyle::PE_PanelItemViewItem, &background, painter, widget);

        // rowKind said notification, so item() is not null here.
        const NotificationItem &item = *model->item(index.row());
        const bool selected = option.state & QStyle::State_Selected;
        const QColor text = palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
        const int top = rect.top() + verticalPadding;
        int x = rect.left() + horizontalPadding;
        if (!item.isRead) {
            painter->setPen(Qt::NoPen);
            // On a selected row the dot takes the highlighted-text colour, which stands out
            // against the highlight fill.
            painter->setBrush(selected ? text : palette.color(QPalette::Highlight));
            // The dot's centre lands 11 + 3.5 = 14.5 pixels below the padded top, level with the
            // middle of the 28-pixel tile at 14.
            painter->drawEllipse(QRectF(x, top + 11, dotSize, dotSize));
        }
        // Room for the dot is kept even on read rows, so the tiles line up across all rows.
        x += dotSize + gap;
        paintTile(*painter, QRectF(x, top, tileSize, tileSize), item.kind, palette);
        x += tileSize + gap;
        const int right = rect.right() - horizontalPadding;

        const QFont title = titleFont(option.font, !item.isRead);
        const QFontMetrics titleMetrics(title);
        QString time;
        int timeWidth = 0;
        const QFont timeFont = smallerFont(option.font, -1);
        // The time is drawn first so its width is known before the title's room is worked out.
        // Without a date, the title gets the whole width.
        if (item.createdAt) {
            time = NotificationListText::rowTime(*item.createdAt, model->now(), model->zone(), QLocale());
            timeWidth = QFontMetrics(timeFont).horizontalAdvance(time);
            painter->setFont(timeFont);
            painter->setPen(selected ? text : muted);
            painter->drawText(QRect(right - timeWidth, top, timeWidth, titleMetrics.height()),
                              Qt::AlignRight | Qt::AlignVCenter, time);
        }
        // For example, 200 pixels of room and a 40-pixel time leave 200 − 40 − 8 = 152 pixels for
        // the title.
        const int titleWidth = std::max(0, right - x - (timeWidth ? timeWidth + 8 : 0));
        painter->setFont(title);
        painter->setPen(text);
        painter->drawText(QRect(x, top, titleWidth, titleMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                          titleMetrics.elidedText(item.title, Qt::ElideRight, titleWidth));
        const QFont body = smallerFont(option.font, -0.5);
        painter->setFont(body);
        QColor secondary = text;
        // Body text uses the title's colour at 60% alpha, so it follows the selection colour as
        // well.
        secondary.setAlphaF(0.6f);
        painter->setPen(secondary);
        drawWrapped(*painter, item.content, body,
                    QRectF(x, top + titleMetrics.height() + 3, std::max(0, right - x), 2 * QFontMetrics(body).lineSpacing()),
                    2);
        break;
    }
    }
    painter->restore();
}

// Blocks in the placeholder tone, drawn without antialiasing so the skeleton holds that one
// colour over its background.
void NotificationRowDelegate::paintRedacted(QPainter &painter, const QStyleOptionViewItem &option) const
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Palette::trackFill.resolved(option.palette));
    const QRect rect = option.rect;
    const int top = rect.top() + verticalPadding;
    // The blocks start where paint puts the tile, after the dot's space; no dot is drawn.
    const int x = rect.left() + horizontalPadding + dotSize + gap;
    painter.drawRect(QRect(x, top, tileSize, tileSize));
    const int textLeft = x + tileSize + gap;
    const int width = std::max(0, rect.right() - horizontalPadding - textLeft);
    const QFontMetrics title(titleFont(option.font, false));
    const QFontMetrics body(smallerFont(option.font, -0.5));
    // Each bar is 6 pixels shorter than a body line, but at least 4 pixels tall.
    const int barHeight = std::max(4, body.height() - 6);
    // Bars are 50%, 90% and 60% of the text width; with 200 pixels that gives 100, 180 and 120.
    // This first bar is centred in the title line's height.
    painter.drawRect(QRect(textLeft, top + (title.height() - barHeight) / 2, width * 5 / 10, barHeight));
    const int bodyTop = top + title.height() + 3;
    painter.drawRect(QRect(textLeft, bodyTop + (body.lineSpacing() - barHeight) / 2, width * 9 / 10, barHeight));
    // The third bar sits one body line lower, so the three bars take the places of the title and
    // the two content lines in paint.
    painter.drawRect(QRect(textLeft, bodyTop + body.lineSpacing() + (body.lineSpacing() - barHeight) / 2,
                           width * 6 / 10, barHeight));
}

#include "moc_NotificationRowDelegate.cpp"
