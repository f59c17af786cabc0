#pragma once

#include "UI/Badges.h"

// A one-line link: plain text in the link colour, cut in the middle where it does not fit, that
// reports a click (or Return and Space when it has focus). It opens nothing itself: its owner
// decides what the link may open.
class ElidedLinkLabel : public ElidedLabel
{
    Q_OBJECT

public:
    explicit ElidedLinkLabel(QString text, QWidget *parent = nullptr);

    QSize sizeHint() const override;

Q_SIGNALS:
    void activated();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};
