#include "ShownPageStack.h"

#include <QWidgetItem>

ShownPageStack::ShownPageStack(QWidget *parent)
    : QStackedWidget(parent)
{
    // The sizes asked change with the page shown.
    connect(this, &QStackedWidget::currentChanged, this, &QWidget::updateGeometry);
}

QSize ShownPageStack::sizeHint() const
{
    QWidget *page = currentWidget();
    return page ? QWidgetItem(page).sizeHint() : QStackedWidget::sizeHint();
}

QSize ShownPageStack::minimumSizeHint() const
{
    // A page's least size as a layout reads it: its own minimum where it sets one, else its hint.
    QWidget *page = currentWidget();
    return page ? QWidgetItem(page).minimumSize() : QStackedWidget::minimumSizeHint();
}

#include "moc_ShownPageStack.cpp"
