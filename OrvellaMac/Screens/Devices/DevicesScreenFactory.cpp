#include "DevicesScreenFactory.h"

#include "DevicesScreen.h"

#include "App/Model/MacEnvironment.h"
#include "UI/AccountStoreMaker.h"

namespace DevicesScreens {

std::function<HostsStore *()> makeStore(MacEnvironment &environment)
{
    return accountStoreMaker<HostsStore>(environment);
}

std::function<QWidget *(HostsStore &)> content(MacEnvironment &environment, const SceneStorage &scene)
{
    MacEnvironment *env = &environment;
    return [env, scene](HostsStore &store) -> QWidget * {
        return new DevicesScreen(store, DevicesScreen::Context{&env->defaults(), env->resourceUsage(), scene});
    };
}

} // namespace DevicesScreens
