#pragma once

#include <QWidget>

#include <functional>

class AiUsageStore;
class MacEnvironment;

// How the main window builds the AI usage page for its store host: the store the registry
// keeps under "aiUsage", made for the registry's account, and the screen over it.
namespace AiUsageScreens {

std::function<AiUsageStore *()> makeStore(MacEnvironment &environment);
std::function<QWidget *(AiUsageStore &)> content(MacEnvironment &environment);

} // namespace AiUsageScreens
