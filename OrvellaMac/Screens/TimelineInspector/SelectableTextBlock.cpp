/*
 * Frames a WrappingText label inside a scroll area that has no horizontal bar. resizeEvent places
 * the scroll area inside the 1-pixel border by hand, and heightForWidth sizes the block from the
 * label's wrapped height. paintEvent draws the rounded inset behind both. The block's own context
 * menu copies m_text.
 */
#include "SelectableTextBlock.h"

#include "InspectorHeaderView.h"

#include "UI/BandedPainting.h"
#include "UI/CopyButton.h"
#include "UI/Labels.h"
#include "UI/Palette.h"
#include "UI/SharedVocabulary.h"
#include "UI/WrappingText.h"

#include <QMenu>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

namespace {
constexpr int blockHorizontalPadding = 12;
constexpr int blockVerticalPadding = 10;
} // namespace

SelectableTextBlock::SelectableTextBlock(QString text, InspectorTexts::Tone tint, QWidget *parent)
    : QFrame(parent), m_text(std::move(text))
{
    setObjectName(QStringLiteral("selectableTextBlock"));
    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->viewport()->setAutoFillBackground(false);
    m_label = new WrappingText(m_text);
    m_label->setObjectName(QStringLiteral("selectableText"));
    m_label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Labels::interactive(m_label, Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Each margin is the padding less 1, because the scroll area sits 1 pixel inside the frame;
    // the text then lies the full padding from the frame's edge.
    m_label->setContentsMargins(blockHorizontalPadding - 1, blockVerticalPadding - 1, blockHorizontalPadding - 1,
                                blockVerticalPadding - 1);
    m_label->setAutoFillBackground(false);
    // With the label's menu off, a right click on the text is handled by the block and reaches the
    // copy menu.
    m_label->setContextMenuPolicy(Qt::NoContextMenu);
    m_scroll->setWidget(m_label);
    m_scroll->widget()->setAutoFillBackground(false);

    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint &position) {
        auto *menu = new QMenu(this);
        // A new menu is made for each request, and deleting it on close keeps the menus from
        // piling up.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        // The lambda copies the text when the menu opens, so Copy takes the text that was shown
        // then.
        connect(menu->addAction(SharedVocabulary::copy()), &QAction::triggered, this, [text = m_text] { copyStringToPasteboard(text); });
        menu->popup(mapToGlobal(position));
    });
    // The height follows the width the layout gives: a height fixed at one width, set while
    // resizing, left the scroll area at an earlier height and scrolled a text that fitted.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setMaximumHeight(maximumHeight);
    tintInspectorText(m_label, tint);
}

void SelectableTextBlock::setText(const QString &text)
{
    // The scroll resets before the equality check, so handing over the same text still shows it
    // from its top.
    m_scroll->verticalScrollBar()->setValue(0);
    if (text == m_text)
        return;
    m_text = text;
    m_label->setText(m_text);
    // Tells the layout that the height for a width may have changed with the new text.
    updateGeometry();
}

QLabel *SelectableTextBlock::label() const
{
    return m_label;
}

void SelectableTextBlock::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset centres the 1-pixel pen on whole pixels, so the border falls on a
    // single pixel row.
    const QRectF shape = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setBrush(Palette::color(Palette::wellBackground, palette()));
    painter.setPen(QPen(Palette::color(Palette::cardBorder, palette()), 1));
    BandedPainting::paint(painter, rect(), Qt::Vertical, [&] { painter.drawRoundedRect(shape, 10, 10); },
                          BandedPainting::Content::Shape);
}

void SelectableTextBlock::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    // Placed by hand: a layout here would answer the parent's question about the height for a
    // width in place of heightForWidth.
    m_scroll->setGeometry(rect().adjusted(1, 1, -1, -1));
}

int SelectableTextBlock::heightForWidth(int width) const
{
    // The label is measured 2 pixels narrower for the border, and never below 80. Example: width
    // 300 measures the label at 298; if it needs 120, the block asks for 122. The floor is 2 × 10
    // + line height + 2, so 39 with a 17-pixel line, and the cap is 280.
    const int needed = m_label->heightForWidth(qMax(80, width - 2)) + 2;
    return qMin(maximumHeight, qMax(needed, 2 * blockVerticalPadding + fontMetrics().height() + 2));
}

QSize SelectableTextBlock::sizeHint() const
{
    // A column's width: the inspector stretches the block across its own.
    const int width = fontMetrics().averageCharWidth() * 30;
    // Once laid out, the block uses its current width for the height; before that, it uses the
    // 30-character width.
    return {width, heightForWidth(this->width() > 0 ? this->width() : width)};
}

QSize SelectableTextBlock::minimumSizeHint() const
{
    // The 80 matches the narrowest width heightForWidth measures at; the height is one line plus
    // both paddings and the border.
    return {80, 2 * blockVerticalPadding + fontMetrics().height() + 2};
}

#include "moc_SelectableTextBlock.cpp"
