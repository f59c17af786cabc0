/*
 * Building blocks shared by the tray panel's cards: the titled section with its card background,
 * hairlines, link-style and hover buttons, status dots and the shortcut action row. MenuBarSection
 * places its title line above a SectionCard and hands callers the card's content layout to fill.
 * The row and icon buttons repaint on pointer enter and leave through MenuBarHoverButton, so their
 * paint events can read the hover state. The factory functions return widgets with their
 * objectName already set; the caller connects their clicks.
 */
#include "MenuBarKit.h"

#include "UI/Labels.h"
#include "UI/Layouts.h"
#include "UI/SymbolPainter.h"
#include "UI/VisualColors.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace {

// The card behind a section's content: its fill and a hairline inside the rounded shape.
class SectionCard : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Insetting by half a pixel puts the 1-pixel pen on pixel centres, so the border is drawn
        // entirely inside the widget and stays sharp.
        const QRectF shape = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        painter.setPen(QPen(Palette::color(Palette::cardBorder, palette()), 1));
        painter.setBrush(Palette::color(MenuBarColors::cardFill, palette()));
        painter.drawRoundedRect(shape, 12, 12);
    }
};

// A flat button in the palette's link colour, taken again when the palette changes.
class LinkButton : public QPushButton
{
public:
    using QPushButton::QPushButton;

protected:
    void changeEvent(QEvent *event) override
    {
        QPushButton::changeEvent(event);
        // setPalette inside applyLinkColor itself raises a PaletteChange; without the flag the
        // button would keep reapplying its own palette.
        if (event->type() == QEvent::PaletteChange && !m_applying)
            applyLinkColor();
    }
    void showEvent(QShowEvent *event) override
    {
        QPushButton::showEvent(event);
        applyLinkColor();
    }

private:
    void applyLinkColor()
    {
        m_applying = true;
        // Starts from the application palette for this widget rather than the current one, so the
        // colour is taken afresh after an appearance change.
        QPalette link = QApplication::palette(this);
        link.setColor(QPalette::ButtonText, link.color(QPalette::Link));
        setPalette(link);
        m_applying = false;
    }
    bool m_applying = false;
};

} // namespace

MenuBarHairline::MenuBarHairline(Qt::Orientation orientation, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("menuBarHairline"));
    if (orientation == Qt::Horizontal)
        setFixedHeight(1);
    else
        setFixedWidth(1);
}

void MenuBarHairline::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Palette::color(Palette::cardBorder, palette()));
}

MenuBarSection::MenuBarSection(const QString &title, QMargins padding, QWidget *trailing, QWidget *parent)
    : QWidget(parent), m_accessory(trailing)
{
    // The title line and the card are stacked with 6 points between them; the title line is inset
    // 6 points on each side.
    auto *column = Layouts::column(this, 6);
    auto *line = Layouts::row(nullptr, -1, QMargins(6, 0, 6, 0));
    m_title = new QLabel(title.toUpper(), this);
    m_title->setObjectName(QStringLiteral("menuBarSectionTitle"));
    // Plain text keeps a title containing markup characters from being read as rich text.
    m_title->setTextFormat(Qt::PlainText);
    QFont font = m_title->font();
    font.setPixelSize(10);
    font.setWeight(QFont::DemiBold);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.8);
    m_title->setFont(font);
    QPalette muted = m_title->palette();
    muted.setColor(QPalette::WindowText, Palette::color(Palette::mutedText, muted));
    m_title->setPalette(muted);
    line->addWidget(m_title);
    line->addStretch(1);
    if (trailing)
        line->addWidget(trailing);
    column->addLayout(line);
    m_card = new SectionCard(this);
    m_card->setObjectName(QStringLiteral("menuBarSectionCard"));
    // Callers add their rows to this layout; `padding` becomes its margins and its spacing is
    // zero, so rows control their own gaps.
    m_content = Layouts::column(m_card, 0, padding);
    column->addWidget(m_card);
}

QAbstractButton *makeMenuBarShowAllButton(QWidget *parent)
{
    auto *button = new LinkButton(QCoreApplication::translate("MenuBar", "Show All"), parent);
    button->setObjectName(QStringLiteral("menuBarShowAll"));
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

QLabel *makeMenuBarEmptyRow(const QString &text, QWidget *parent)
{
    // The label is made plain, then wrapping, then given the secondary style, each helper
    // returning the same label.
    return Labels::secondary(Labels::wrapping(Labels::plain(text, parent, QStringLiteral("menuBarEmptyRow"))));
}

MenuBarStatusDot::MenuBarStatusDot(AdaptiveColor color, int size, QWidget *parent)
    : ColorDot(DualColor::from(color), size, parent), m_color(color)
{
    setObjectName(QStringLiteral("menuBarStatusDot"));
}

void MenuBarHoverButton::enterEvent(QEnterEvent *event)
{
    QAbstractButton::enterEvent(event);
    // Forces a repaint so paintEvent sees the new underMouse() state; without it the highlight
    // would lag until the next unrelated repaint.
    update();
}

void MenuBarHoverButton::leaveEvent(QEvent *event)
{
    QAbstractButton::leaveEvent(event);
    update();
}

MenuBarRowButton::MenuBarRowButton(int horizontalPadding, int verticalPadding, int cornerRadius, QWidget *parent)
    : MenuBarHoverButton(parent)
    , m_padding(horizontalPadding, verticalPadding, horizontalPadding, verticalPadding)
    , m_cornerRadius(cornerRadius)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setMouseTracking(true);
}

QSize MenuBarRowButton::sizeHint() const
{
    // Follows the layout the caller installs on the row; with no layout yet it falls back to a
    // 28-point-high default.
    return layout() ? layout()->sizeHint() : QSize(100, 28);
}

QSize MenuBarRowButton::minimumSizeHint() const
{
    return layout() ? layout()->minimumSize() : QSize(0, 28);
}

void MenuBarRowButton::paintEvent(QPaintEvent *)
{
    // At rest nothing is painted, so the row shows only its child labels on the card; the
    // highlight appears only on hover or press.
    if (!isHovering() && !isDown())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Palette::color(MenuBarColors::controlFill, palette()));
    painter.drawRoundedRect(QRectF(rect()), m_cornerRadius, m_cornerRadius);
}

MenuBarIconButton::MenuBarIconButton(const QString &title, const QString &systemImage, QWidget *parent)
    : MenuBarHoverButton(parent), m_systemImage(systemImage)
{
    // The tooltip is escaped because a tooltip may be shown as rich text; the accessible name
    // keeps the raw title.
    setToolTip(title.toHtmlEscaped());
    setAccessibleName(title);
    setFixedSize(28, 28);
    setCursor(Qt::PointingHandCursor);
}

void MenuBarIconButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Palette::color(isHovering() ? MenuBarColors::controlFillHover : MenuBarColors::controlFill, palette()));
    painter.drawRoundedRect(QRectF(rect()), 8, 8);
    QColor ink = palette().color(QPalette::WindowText);
    if (!isEnabled())
        ink.setAlphaF(0.35f);
    // A 14-point symbol inset by 7 sits centred in the fixed 28-point square.
    SymbolPainter::paint(painter, QRectF(7, 7, 14, 14), m_systemImage, ink);
}

MenuBarRowButton *makeMenuBarActionRow(const QString &title, QChar key, QWidget *parent)
{
    auto *row = new MenuBarRowButton(8, 0, 7, parent);
    row->setFixedHeight(28);
    auto *layout = Layouts::row(row, 8, row->padding());
    layout->addWidget(Labels::clickThrough(Labels::plain(title, row)));
    layout->addStretch(1);
    // Qt::Key letter codes are upper-case, so the key is upper-cased first: 'q' becomes Qt::Key_Q
    // and the sequence Ctrl+Q.
    const QKeySequence sequence(QKeyCombination(Qt::ControlModifier, Qt::Key(key.toUpper().unicode())));
    QLabel *hint
        = Labels::clickThrough(Labels::plain(sequence.toString(QKeySequence::NativeText), row, QStringLiteral("menuBarShortcutHint")));
    QPalette muted = hint->palette();
    muted.setColor(QPalette::WindowText, Palette::color(Palette::mutedText, muted));
    hint->setPalette(muted);
    layout->addWidget(hint);
    // The text is not painted by paintEvent; the child label shows the title, while the button
    // keeps it as its text.
    row->setText(title);
    row->setAccessibleName(title);
    // The shortcut triggers the row's click exactly as a pointer click does.
    row->setShortcut(sequence);
    return row;
}

#include "moc_MenuBarKit.cpp"
