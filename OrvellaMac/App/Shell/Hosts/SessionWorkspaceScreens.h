#pragma once

#include "App/Model/SceneStorage.h"
#include "App/Navigation/SessionTab.h"
#include "Screens/SessionWorkspace/SessionWorkspaceView.h"

#include <QString>

#include <functional>
#include <optional>

class MacEnvironment;
class MacNavigator;
class MacStoreRegistry;

// The session workspace as the windows show it: made from the application's environment, with
// the summary and sharing parts of the build.
namespace SessionWorkspaceScreens {

// The workspace of a session over `registry`; `navigator` is empty in a session window, which
// offers no "Open in New Window". `scene` is the storage of the window that shows it.
SessionWorkspaceView *create(MacEnvironment &environment, MacStoreRegistry &registry, const QString &sessionId,
                             SessionTab tab, std::optional<QString> focusPromptId,
                             std::function<MacNavigator()> navigator, bool isSessionWindow, const SceneStorage &scene);

} // namespace SessionWorkspaceScreens
