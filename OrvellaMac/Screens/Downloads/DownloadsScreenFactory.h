#pragma once

#include <QWidget>

#include <functional>

class DownloadsStore;
class MacEnvironment;
class SceneStorage;

// How the main window builds the downloads screen for its store host: the store the registry
// keeps under "downloads", and the screen over it.
namespace DownloadsScreens {

std::function<DownloadsStore *()> makeStore(MacEnvironment &environment);
// `scene` is the window's storage, where the screen keeps its columns.
std::function<QWidget *(DownloadsStore &)> content(MacEnvironment &environment, const SceneStorage &scene);

} // namespace DownloadsScreens
