#pragma once

#include "SessionsTable.h"

#include <QWidget>

#include <functional>

class MacEnvironment;
class MacNavigator;
class SessionsStore;

// How the main window builds the sessions screen for its store host: the store the registry
// keeps under "sessions", and the screen over it.
namespace SessionsScreens {

using Navigator = std::function<MacNavigator()>;

// The table's links to the window: web links for the signed-in login, column and inspector keys
// under `storagePrefix` in the window's `scene`.
SessionsTable::Context tableContext(MacEnvironment &environment, const QString &storagePrefix, const SceneStorage &scene);

// What a sessions table asks for: a session on a tab of the main window, through the window's
// router, or in a window of its own, through the navigator.
void openSession(MacEnvironment &environment, const QString &sessionId, SessionTab tab);
void openSessionWindow(const Navigator &navigator, const QString &sessionId);

std::function<SessionsStore *()> makeStore(MacEnvironment &environment);
std::function<QWidget *(SessionsStore &)> content(MacEnvironment &environment, Navigator navigator,
                                                  const SceneStorage &scene);

} // namespace SessionsScreens
