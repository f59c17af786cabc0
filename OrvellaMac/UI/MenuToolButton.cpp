/*
 * Draws an instant-popup tool button whose down arrow sits in reserved room at the trailing edge.
 * arrowRoom is the style's menu indicator width plus 4 pixels and widens the size hint. paintEvent
 * then paints the bevel across the whole button, the label in the rect minus that room, and the
 * arrow in arrowRect.
 */
#include "MenuToolButton.h"

#include <QStyleOptionToolButton>
#include <QStylePainter>

MenuToolButton::MenuToolButton(QWidget *parent)
    : QToolButton(parent)
{
    setPopupMode(QToolButton::InstantPopup);
}

int MenuToolButton::arrowRoom() const
{
    return style()->pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr, this) + 4;
}

QSize MenuToolButton::sizeHint() const
{
    return QToolButton::sizeHint() + QSize(arrowRoom(), 0);
}

QSize MenuToolButton::minimumSizeHint() const
{
    // The minimum equals the full hint, so layouts never squeeze the label into the arrow's room.
    return sizeHint();
}

QRect MenuToolButton::arrowRect() const
{
    const int room = arrowRoom();
    // Example: an indicator metric of 8 gives a room of 12. On a 100-pixel-wide button the arrow
    // rect then starts at x 88 and is 8 wide, which leaves 4 pixels at the edge.
    return QRect(width() - room, 0, room - 4, height());
}

void MenuToolButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    // Clearing HasMenu keeps the style from drawing its own indicator over the label.
    option.features &= ~QStyleOptionToolButton::HasMenu;
    // The bevel over the whole button, then the label beside the arrow's room.
    QStyleOptionToolButton bevel = option;
    bevel.text.clear();
    bevel.icon = QIcon();
    painter.drawComplexControl(QStyle::CC_ToolButton, bevel);
    QStyleOptionToolButton label = option;
    label.rect = option.rect.adjusted(0, 0, -arrowRoom(), 0);
    painter.drawControl(QStyle::CE_ToolButtonLabel, label);
    QStyleOption arrow = option;
    arrow.rect = arrowRect();
    painter.drawPrimitive(QStyle::PE_IndicatorArrowDown, arrow);
}

#include "moc_MenuToolButton.cpp"
