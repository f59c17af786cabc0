#pragma once

#include <QWidget>

#include <functional>

class HostsStore;
class MacEnvironment;

// How the main window builds the devices screen for its store host: the store the registry
// keeps under "devices", and the screen over it.
namespace DevicesScreens {

std::function<HostsStore *()> makeStore(MacEnvironment &environment);
std::function<QWidget *(HostsStore &)> content(MacEnvironment &environment);

} // namespace DevicesScreens
