#pragma once

#include <QStackedWidget>

// A stack of pages that asks for the size of the page it shows. QStackedWidget asks for the
// largest of all its pages, so a page kept for later (a wide screen visited once) went on
// taking room from what sits beside the stack, such as the sidebar's titles. Owned by its parent.
class ShownPageStack : public QStackedWidget
{
    Q_OBJECT

public:
    explicit ShownPageStack(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};
