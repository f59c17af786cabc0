#pragma once

#include <QWidget>

#include <functional>

class DownloadsStore;
class MacEnvironment;

// How the main window builds the downloads screen for its store host: the store the registry
// keeps under "downloads", and the screen over it.
namespace DownloadsScreens {

std::function<DownloadsStore *()> makeStore(MacEnvironment &environment);
std::function<QWidget *(DownloadsStore &)> content(MacEnvironment &environment);

} // namespace DownloadsScreens
