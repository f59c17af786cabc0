#pragma once

#include "UI/ColorDot.h"
#include "UI/Palette.h"

#include <QAbstractButton>
#include <QWidget>

class QLabel;
class QVBoxLayout;

// The tray panel's own colours: the backdrop tint, the card fill and the control fills.
namespace MenuBarColors {
inline constexpr AdaptiveColor panelTint{0x161A24, 0.9, 0xFAFAFC, 0.9};
inline constexpr AdaptiveColor cardFill{0xFFFFFF, 0.055, 0xFFFFFF, 0.95};
inline constexpr AdaptiveColor controlFill{0xFFFFFF, 0.07, 0x0F172A, 0.05};
inline constexpr AdaptiveColor controlFillHover{0xFFFFFF, 0.12, 0x0F172A, 0.09};
} // namespace MenuBarColors

// A titled card of the panel: the upper-case title line with an optional accessory, then the
// content inset by `padding` on the card fill with a hairline border.
class MenuBarSection : public QWidget
{
    Q_OBJECT

public:
    MenuBarSection(const QString &title, QMargins padding, QWidget *trailing = nullptr, QWidget *parent = nullptr);

    QLabel *titleLabel() const { return m_title; }
    QVBoxLayout *contentLayout() const { return m_content; }
    QWidget *card() const { return m_card; }
    // The widget at the end of the title line, if any.
    QWidget *accessory() const { return m_accessory; }

private:
    QLabel *m_title;
    QWidget *m_accessory;
    QWidget *m_card;
    QVBoxLayout *m_content;
};

// A 1-point line in the hairline colour, taken for the appearance when drawn.
class MenuBarHairline : public QWidget
{
    Q_OBJECT

public:
    MenuBarHairline(Qt::Orientation orientation, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// "Show All" in the accent colour; the card connects its click.
QAbstractButton *makeMenuBarShowAllButton(QWidget *parent = nullptr);
// A wrapping secondary text for a card with nothing to list.
QLabel *makeMenuBarEmptyRow(const QString &text, QWidget *parent = nullptr);

// A filled circle of a status colour.
class MenuBarStatusDot : public ColorDot
{
    Q_OBJECT

public:
    MenuBarStatusDot(AdaptiveColor color, int size, QWidget *parent = nullptr);
    AdaptiveColor color() const { return m_color; }

private:
    AdaptiveColor m_color;
};

// A button of the panel that repaints as the pointer enters and leaves it.
class MenuBarHoverButton : public QAbstractButton
{
public:
    using QAbstractButton::QAbstractButton;

protected:
    bool isHovering() const { return underMouse(); }
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
};

// A clickable row: its child widgets as the label, highlighted while hovered or pressed.
class MenuBarRowButton : public MenuBarHoverButton
{
    Q_OBJECT

public:
    MenuBarRowButton(int horizontalPadding, int verticalPadding, int cornerRadius, QWidget *parent = nullptr);
    // The padding around the label; the row's layout takes it as its margins.
    QMargins padding() const { return m_padding; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QMargins m_padding;
    int m_cornerRadius;
};

// A square symbol button with the title as tooltip and accessible name.
class MenuBarIconButton : public MenuBarHoverButton
{
    Q_OBJECT

public:
    MenuBarIconButton(const QString &title, const QString &systemImage, QWidget *parent = nullptr);
    QSize sizeHint() const override { return {28, 28}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_systemImage;
};

// A 28-point row with a title and its Ctrl shortcut's hint, clicked by pointer or shortcut.
MenuBarRowButton *makeMenuBarActionRow(const QString &title, QChar key, QWidget *parent = nullptr);
