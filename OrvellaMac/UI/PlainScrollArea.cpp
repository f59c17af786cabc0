/*
 * Creates a frameless scroll area that resizes the widget it holds to the viewport.
 */
#include "PlainScrollArea.h"

#include <QScrollArea>

QScrollArea *plainScrollArea(QWidget *parent)
{
    auto *scroll = new QScrollArea(parent);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    return scroll;
}
