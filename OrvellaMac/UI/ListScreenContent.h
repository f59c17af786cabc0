#pragma once

#include "ListScreenContext.h"

#include <functional>

class MacEnvironment;
class QWidget;

// What a list screen's host hands it from the window: the environment's defaults and
// resource-use preference for the activation refresh, and the window's `scene`. Screens whose
// context derives from it start theirs from this one.
ListScreenContext listScreenContext(MacEnvironment &environment, const SceneStorage &scene);

// The store host's content for a list screen that takes nothing beyond that context.
template<typename Screen, typename Store>
std::function<QWidget *(Store &)> listScreenContent(MacEnvironment &environment, const SceneStorage &scene)
{
    MacEnvironment *env = &environment;
    return [env, scene](Store &store) -> QWidget * { return new Screen(store, listScreenContext(*env, scene)); };
}
