#pragma once

#include <QKeySequence>

class MacAppModel;
class QWidget;
class WindowSystem;

// The commands every window of the application answers by key, whether or not it carries the
// menus: Quit, Settings, New Window and Help. The menus show them with these keys; a window
// without menus (Settings) gets them as actions of its own, so the keys work there too.
namespace ApplicationCommands {

enum class Command { quit, settings, newWindow, help };

inline constexpr Command all[] = {Command::quit, Command::settings, Command::newWindow, Command::help};

// The object name of the command's action, the same in the menus and on a window.
QString name(Command command);
QKeySequence shortcut(Command command);
void perform(Command command, MacAppModel &model, WindowSystem &windows);
// Gives `window` an action per command, bound to its key while the window is active. The model
// and the window system outlive the window.
void addTo(QWidget *window, MacAppModel &model, WindowSystem &windows);

} // namespace ApplicationCommands
