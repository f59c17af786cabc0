/*
 * Lays the plan cards out in one row and picks one of two forms by width. When the cards' natural
 * widths plus spacing fit, they stretch side by side; otherwise each is fixed at the narrow width
 * with the horizontal bar always on. Natural widths are read once in the constructor. resizeEvent
 * re-applies the form only when it flips, and updateHeight then pins the scroll area to the row's
 * height.
 */
#include "PlanCardsRow.h"

#include "PlanCardView.h"

#include "UI/Layouts.h"

#include <QHBoxLayout>
#include <QResizeEvent>
#include <QScrollBar>

PlanCardsRow::PlanCardsRow(const QList<PlanCardView *> &cards, QWidget *parent)
    : QScrollArea(parent), m_cards(cards)
{
    setObjectName(QStringLiteral("planCards"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *row = new QWidget(this);
    auto *layout = Layouts::row(row, spacing);
    for (PlanCardView *card : cards) {
        // Read before any width is imposed: the width the card asks for on its own.
        m_naturalWidths.append(card->sizeHint().width());
        card->setParent(row);
        layout->addWidget(card, 1);
    }
    setWidget(row);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    applyLayout(true);
}

bool PlanCardsRow::fitsSideBySide(int available, const QList<int> &naturalWidths)
{
    // Spacing falls only between cards: three cards of 250 need 3·250 + 2·16 = 782 points, and an
    // empty list needs 0.
    int needed = naturalWidths.isEmpty() ? 0 : spacing * int(naturalWidths.size() - 1);
    for (int width : naturalWidths)
        needed += width;
    return needed <= available;
}

void PlanCardsRow::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    const bool sideBySide = fitsSideBySide(event->size().width(), m_naturalWidths);
    // Within the same form a width change can still change the cards' heights, so only the height
    // is refit.
    if (sideBySide != m_sideBySide || !m_applied)
        applyLayout(sideBySide);
    else
        updateHeight();
}

void PlanCardsRow::applyLayout(bool sideBySide)
{
    m_sideBySide = sideBySide;
    m_applied = true;
    QWidget *row = widget();
    for (PlanCardView *card : std::as_const(m_cards)) {
        if (sideBySide) {
            // Clears any fixed width left by the narrow form, so the stretch factor of 1 shares
            // the row's width among the cards again.
            card->setMinimumWidth(0);
            card->setMaximumWidth(QWIDGETSIZE_MAX);
        } else {
            card->setFixedWidth(narrowCardWidth);
        }
    }
    row->layout()->setContentsMargins(0, 0, 0, sideBySide ? 0 : narrowBottomMargin);
    setHorizontalScrollBarPolicy(sideBySide ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAlwaysOn);
    updateHeight();
}

void PlanCardsRow::updateHeight()
{
    // Kept at the row's own height for the width it gets: the cards share the tallest one's height.
    QLayout *layout = widget()->layout();
    // Side by side the row is as wide as the viewport, at least 1; narrow, it takes the layout's
    // minimum, the fixed card widths plus spacing.
    const int rowWidth = m_sideBySide ? std::max(width(), 1) : layout->minimumSize().width();
    const int rowHeight = layout->hasHeightForWidth() ? layout->totalHeightForWidth(rowWidth) : layout->sizeHint().height();
    // The narrow form adds the always-on bar's height so the bar does not cover the cards.
    setFixedHeight(rowHeight + (m_sideBySide ? 0 : horizontalScrollBar()->sizeHint().height()));
}

#include "moc_PlanCardsRow.cpp"
