#pragma once

#include "VisualColors.h"

#include <QLocale>
#include "CellBackgroundDelegate.h"

class QPainter;
class QPalette;

// The rank cell of leaderboard tables: a medal in gold, silver or bronze before ranks 1 to 3,
// then the rank in semibold monospaced digits, primary up to 3 and secondary after. Painted
// without a widget so that any table (the ranking boards, a team's members) can use it.
namespace RankCell {

// The item role under which a model gives the rank (a qint64) of a row.
inline constexpr int RankRole = Qt::UserRole + 0x7C1;

// Gold, silver and bronze for ranks 1 to 3; none after.
std::optional<DualColor> medalColor(qint64 rank);
// "Rank 3".
QString accessibleText(qint64 rank);
QString rankText(qint64 rank, const QLocale &locale = QLocale());
void paint(QPainter &painter, const QRect &rect, qint64 rank, const QPalette &palette, const QFont &font,
           const QLocale &locale = QLocale());
// The width the medal and the number take.
int preferredWidth(qint64 rank, const QFont &font, const QLocale &locale = QLocale());

} // namespace RankCell

// Paints the RankRole of its column's indexes with RankCell::paint; other indexes as usual.
class RankCellDelegate : public CellBackgroundDelegate
{
    Q_OBJECT

public:
    using CellBackgroundDelegate::CellBackgroundDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
