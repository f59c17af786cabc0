#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class QSystemTrayIcon;
class QWidget;
class UserDefaults;

// The tray icon with its panel, present exactly while "showMenuBarExtra" is on (true when
// nothing is stored). Activating the icon shows the panel as a popup beside it.
class MenuBarExtra : public QObject
{
    Q_OBJECT

public:
    MenuBarExtra(UserDefaults &defaults, std::function<QWidget *()> makePanel, QObject *parent = nullptr);
    ~MenuBarExtra() override;

    bool isInserted() const;
    // Inserted, and the desktop has a tray to show it in.
    bool isShown() const;

Q_SIGNALS:
    void shownChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void sync();
    void togglePanel();

    UserDefaults &m_defaults;
    std::function<QWidget *()> m_makePanel;
    std::unique_ptr<QSystemTrayIcon> m_icon;
    QPointer<QWidget> m_panel;
};
