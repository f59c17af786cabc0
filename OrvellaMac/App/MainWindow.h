#pragma once

#include <QMainWindow>

class MacEnvironment;
class SignOutConfirmation;

// A main window: identifier "main" (further ones "main-2", …), titled "Orvella". Its phases,
// split view, sidebar and menus come with the main window's own root; until then it shows the
// application's name. It carries the sign-out confirmation bound to the model's flag.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    MainWindow(MacEnvironment &environment, QString identifier, QWidget *parent = nullptr);

private:
    SignOutConfirmation *m_signOut;
};
