#pragma once

#include <QMainWindow>

class AppMenuBar;
class MenuFocusedValues;
class MacEnvironment;
class MainWindowRoot;
class SignOutConfirmation;
class WindowSystem;

// A main window: identifier "main" (further ones "main-2", …), titled "Orvella", or the session's
// title while a session workspace is in front. Its content is
// the main window root with its phases; it carries the application's menus, the values its
// screens publish for them, and the sign-out confirmation bound to the model's flag.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    MainWindow(MacEnvironment &environment, QString identifier, WindowSystem &windows, QWidget *parent = nullptr);
    ~MainWindow() override;

    MainWindowRoot *root() const { return m_root; }
    MenuFocusedValues *focusedValues() const { return m_focusedValues; }
    AppMenuBar *menus() const { return m_menus; }

private:
    void followScreenValues();
    void syncTitle();

    MainWindowRoot *m_root;
    MenuFocusedValues *m_focusedValues;
    AppMenuBar *m_menus;
    SignOutConfirmation *m_signOut;
};
