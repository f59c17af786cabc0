#include "DotfilesScreenFactory.h"

#include "DotfilesScreen.h"

#include "App/Model/MacEnvironment.h"
#include "App/Model/SceneStorage.h"
#include "UI/AccountStoreMaker.h"

namespace DotfilesScreens {

std::function<DotfilesStore *()> makeStore(MacEnvironment &environment)
{
    return accountStoreMaker<DotfilesStore>(environment);
}

std::function<QWidget *(DotfilesStore &)> content(MacEnvironment &environment, const SceneStorage &scene)
{
    MacEnvironment *env = &environment;
    return [env, scene](DotfilesStore &store) -> QWidget * {
        return new DotfilesScreen(store, DotfilesScreen::Context{&env->defaults(), env->resourceUsage(), scene});
    };
}

} // namespace DotfilesScreens
