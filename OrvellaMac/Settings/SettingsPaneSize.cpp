/*
 * Applies the Settings pane sizes to widgets and works out the width a growing pane gets.
 */
#include "SettingsPaneSize.h"

#include <QWidget>

#include <algorithm>

void SettingsPaneSize::apply(QWidget *pane, int height)
{
    pane->setFixedSize(width, height);
}

void SettingsPaneSize::applyGrowing(QWidget *pane, int height)
{
    pane->setFixedHeight(height);
    pane->setMinimumWidth(width);
    pane->setMaximumWidth(widest);
}

int SettingsPaneSize::widthFor(const QWidget *pane)
{
    if (pane->minimumWidth() == pane->maximumWidth())
        return pane->maximumWidth();
    // The size hint is clamped between the larger of 680 and the minimum width and the smaller of
    // 1120 and the maximum width. For example, a hint of 1300 gives 1120 and a hint of 500 gives
    // 680.
    return std::clamp(pane->sizeHint().width(), std::max(width, pane->minimumWidth()), std::min(widest, pane->maximumWidth()));
}
