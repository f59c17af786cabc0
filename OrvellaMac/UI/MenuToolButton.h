#pragma once

#include <QToolButton>

// A tool button that opens its menu when pressed, with the menu's arrow in a room of its own at
// the trailing edge: the style would draw it over the end of the label. Owned by its parent.
class MenuToolButton : public QToolButton
{
    Q_OBJECT

public:
    explicit MenuToolButton(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // Where the arrow is drawn; the label keeps to the left of it.
    QRect arrowRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int arrowRoom() const;
};
