/*
 * Builds a list screen's context from the environment and the window's scene.
 */
#include "ListScreenContent.h"

#include "App/Model/MacEnvironment.h"

ListScreenContext listScreenContext(MacEnvironment &environment, const SceneStorage &scene)
{
    return ListScreenContext{&environment.defaults(), environment.resourceUsage(), scene};
}
