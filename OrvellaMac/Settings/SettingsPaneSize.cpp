#include "SettingsPaneSize.h"

#include <QWidget>

void SettingsPaneSize::apply(QWidget *pane, int height)
{
    pane->setFixedSize(width, height);
}
