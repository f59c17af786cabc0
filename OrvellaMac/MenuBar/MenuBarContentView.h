#pragma once

#include <QWidget>

#include <functional>

// The tray panel's content. The panel's own sections (recent sessions, quotas, status) are not
// part of this build yet; it offers the way back to the main window and to Settings.
class MenuBarContentView : public QWidget
{
    Q_OBJECT

public:
    MenuBarContentView(std::function<void()> showMainWindow, std::function<void()> openSettings,
                       QWidget *parent = nullptr);
};
