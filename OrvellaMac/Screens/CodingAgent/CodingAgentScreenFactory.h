#pragma once

#include <QWidget>

#include <functional>

class CodingAgentStore;
class MacEnvironment;
class MacNavigator;

// How the main window builds the coding-agent dashboard for its store host: the store the
// registry keeps under "codingAgent" for the signed-in account, and the page over it.
namespace CodingAgentScreens {

std::function<CodingAgentStore *()> makeStore(MacEnvironment &environment);
std::function<QWidget *(CodingAgentStore &)> content(MacEnvironment &environment,
                                                     std::function<MacNavigator()> navigator);

} // namespace CodingAgentScreens
