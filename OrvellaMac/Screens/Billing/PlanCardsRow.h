#pragma once

#include <QList>
#include <QScrollArea>

class PlanCardView;

// The plan comparison's row of cards: side by side and equally tall where the three fit at
// their natural widths, otherwise each 300 points wide in a horizontal scroll with its bar always
// shown. Owned by the plan comparison page.
class PlanCardsRow : public QScrollArea
{
    Q_OBJECT

public:
    static constexpr int spacing = 16;
    static constexpr int narrowCardWidth = 300;
    static constexpr int narrowBottomMargin = 8;

    // Takes the cards in their order, left to right.
    explicit PlanCardsRow(const QList<PlanCardView *> &cards, QWidget *parent = nullptr);

    // Whether cards of these natural widths stand side by side in `available` points.
    static bool fitsSideBySide(int available, const QList<int> &naturalWidths);
    bool isSideBySide() const { return m_sideBySide; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void applyLayout(bool sideBySide);
    void updateHeight();

    QList<PlanCardView *> m_cards;
    QList<int> m_naturalWidths;
    bool m_sideBySide = true;
    bool m_applied = false;
};
