/*
 * Defines the quit, settings, new window and help commands, each with a name, a key and an effect.
 * addTo gives a window one action per command in all, named by name() and keyed by shortcut(),
 * whose trigger calls perform() with the model and window system passed in. Quitting ends the
 * application, settings go through a navigator, a new window opens the main window, and help opens
 * the documentation link in the browser.
 */
#include "ApplicationCommands.h"

#include "CommandNavigation.h"

#include "App/Links/ExternalLinks.h"
#include "App/Model/MacAppModel.h"
#include "App/Navigation/WindowSystem.h"
#include "Services/BrowserOpener.h"

#include <QAction>
#include <QApplication>
#include <QWidget>

namespace ApplicationCommands {

QString name(Command command)
{
    switch (command) {
    case Command::quit:
        return QStringLiteral("quit");
    case Command::settings:
        return QStringLiteral("settings");
    case Command::newWindow:
        return QStringLiteral("newWindow");
    case Command::help:
        return QStringLiteral("help");
    }
    // Reached only for a value outside the enumeration; the name is then empty, as the key below
    // is.
    return {};
}

QKeySequence shortcut(Command command)
{
    switch (command) {
    case Command::quit:
        // Named, not the platform's Quit: a theme without an X11 key scheme has none.
        return QKeySequence(Qt::CTRL | Qt::Key_Q);
    case Command::settings:
        // The platform's Preferences key is empty on X11 and GNOME.
        return QKeySequence(Qt::CTRL | Qt::Key_Comma);
    case Command::newWindow:
        return QKeySequence(Qt::CTRL | Qt::Key_N);
    case Command::help:
        return QKeySequence(Qt::Key_F1);
    }
    return {};
}

void perform(Command command, MacAppModel &model, WindowSystem &windows)
{
    switch (command) {
    case Command::quit:
        QApplication::quit();
        return;
    case Command::settings:
        CommandNavigation{model, windows}.navigator().openSettings();
        return;
    case Command::newWindow:
        windows.openMainWindow();
        return;
    case Command::help:
        model.services().browser().open(ExternalLinks::documentation());
        return;
    }
}

void addTo(QWidget *window, MacAppModel &model, WindowSystem &windows)
{
    for (Command command : all) {
        auto *action = new QAction(window);
        action->setObjectName(name(command));
        action->setShortcut(shortcut(command));
        // Each window holds its own copy of these keys, so only the active window's copy fires.
        action->setShortcutContext(Qt::WindowShortcut);
        // The window is the connection's context, so triggers stop with it; model and windows are
        // held by reference and must outlive it.
        QObject::connect(action, &QAction::triggered, window,
                         [command, &model, &windows] { perform(command, model, windows); });
        window->addAction(action);
    }
}

} // namespace ApplicationCommands
