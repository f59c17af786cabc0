#pragma once

#include "VisualColors.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include "CellBackgroundDelegate.h"

// Table cells drawn from a few item roles instead of a widget per row: the display text in a
// tone (primary, secondary, tertiary or one of the state colours), monospaced or not, with a
// symbol or an agent's brand mark before it and capsule badges after it. Models answer the roles; the delegate resolves
// the tones for the view's appearance when it paints. Cells with a check state (switches) are
// drawn by the standard delegate.
namespace StyledCell {

enum class Tone { Primary, Secondary, Tertiary, Accent, Success, Info, Warning, Danger };

struct Badge
{
    QString title;
    Tone tint = Tone::Secondary;
    QString systemImage; // empty: none

    bool operator==(const Badge &) const = default;
};

inline constexpr int ToneRole = Qt::UserRole + 0x7D0;        // int(Tone)
inline constexpr int MonospacedRole = Qt::UserRole + 0x7D1;  // bool
inline constexpr int BadgesRole = Qt::UserRole + 0x7D2;      // QList<Badge>
inline constexpr int SymbolRole = Qt::UserRole + 0x7D3;      // QString symbol name
inline constexpr int ElideRole = Qt::UserRole + 0x7D4;       // int(Qt::TextElideMode)
inline constexpr int BrandRole = Qt::UserRole + 0x7D5;       // int(AgentBrand): its mark before the text

// The colour of a tone in the palette's appearance.
// A tone as models answer it under ToneRole.
inline QVariant toneValue(Tone tone)
{
    return int(tone);
}
QColor color(Tone tone, const QPalette &palette);
DualColor dualColor(Tone tone);
// Service or user text as a tooltip that is never read as markup.
QString plainToolTip(const QString &text);

} // namespace StyledCell

Q_DECLARE_METATYPE(StyledCell::Badge)

class StyledCellDelegate : public CellBackgroundDelegate
{
    Q_OBJECT

public:
    explicit StyledCellDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
