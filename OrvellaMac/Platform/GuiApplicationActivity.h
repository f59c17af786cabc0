#pragma once

#include "ApplicationActivity.h"

// The application's activity as the GUI application reports it: active while one of its
// windows has the focus. Without a GUI application (a console test) it never reports.
class GuiApplicationActivity : public ApplicationActivity
{
    Q_OBJECT

public:
    explicit GuiApplicationActivity(QObject *parent = nullptr);

private:
    bool m_active = false;
};
