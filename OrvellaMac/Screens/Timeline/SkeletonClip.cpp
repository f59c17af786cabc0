/*
 * Puts the given content in a frameless scroll area with both scroll bars off and no focus, so any
 * part past the viewport is cut rather than scrolled.
 */
#include "SkeletonClip.h"

SkeletonClip::SkeletonClip(QWidget *content, QWidget *parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(true);
    setFocusPolicy(Qt::NoFocus);
    viewport()->setAutoFillBackground(false);
    content->setAutoFillBackground(false);
    setWidget(content);
}

#include "moc_SkeletonClip.cpp"
