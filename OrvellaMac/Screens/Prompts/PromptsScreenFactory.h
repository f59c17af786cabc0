#pragma once

#include <QWidget>

#include <functional>

class MacEnvironment;
class MacNavigator;
class PromptsStore;

// How the main window builds the prompts screen for its store host ("prompts").
namespace PromptsScreens {

std::function<PromptsStore *()> makeStore(MacEnvironment &environment);
std::function<QWidget *(PromptsStore &)> content(MacEnvironment &environment, std::function<MacNavigator()> navigator);

} // namespace PromptsScreens
