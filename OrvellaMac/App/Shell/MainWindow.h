#pragma once

#include "App/Model/SceneStorage.h"

#include <QMainWindow>
#include <QTimer>

class AppMenuBar;
class MenuFocusedValues;
class MacEnvironment;
class MainWindowRoot;
class WindowSystem;

// A main window: identifier "main" (further ones "main-2", …), titled "Orvella", or the session's
// title while a session workspace is in front. Its content is
// the main window root with its phases; it carries the application's menus, the values its
// screens publish for them, and the sign-out confirmation bound to the model's flag. It reopens
// where it was left, size, place and maximized state, kept on a screen that is there.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    // This window's geometry (saveGeometry, in base64) in its scene storage.
    static constexpr auto geometryKey = "window.geometry";

    MainWindow(MacEnvironment &environment, QString identifier, WindowSystem &windows, QWidget *parent = nullptr);
    ~MainWindow() override;

    MainWindowRoot *root() const { return m_root; }
    MenuFocusedValues *focusedValues() const { return m_focusedValues; }
    AppMenuBar *menus() const { return m_menus; }

protected:
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void followScreenValues();
    void syncTitle();
    void restoreSavedGeometry();
    void saveWindowGeometry();

    MainWindowRoot *m_root;
    MenuFocusedValues *m_focusedValues;
    AppMenuBar *m_menus;
    SceneStorage m_storage;
    // Moves and resizes come in bursts: the geometry is written once the burst is over.
    QTimer m_geometrySave;
};
