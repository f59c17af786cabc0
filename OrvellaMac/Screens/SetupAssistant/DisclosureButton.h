#pragma once

#include <QPushButton>
#include <QVariantAnimation>

// A plain button whose chevron points right while collapsed and turns a quarter clockwise to
// point down while expanded; the turn springs when the button is on screen.
class DisclosureButton : public QPushButton
{
    Q_OBJECT

public:
    explicit DisclosureButton(QWidget *parent = nullptr);

    bool isExpanded() const { return m_expanded; }
    void setExpanded(bool expanded);
    // The chevron's current turn in degrees: 0 pointing right, 90 pointing down.
    qreal chevronAngle() const;

protected:
    void changeEvent(QEvent *event) override;

private:
    void updateIcon();

    bool m_expanded = false;
    QVariantAnimation m_turn;
};
