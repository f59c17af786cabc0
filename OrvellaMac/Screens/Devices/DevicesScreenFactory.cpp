#include "DevicesScreenFactory.h"

#include "DevicesScreen.h"

#include "App/Model/AppServices.h"
#include "App/Model/MacAppModel.h"
#include "App/Model/MacEnvironment.h"
#include "Services/KeychainService.h"
#include "Services/NetworkService.h"

namespace DevicesScreens {

std::function<HostsStore *()> makeStore(MacEnvironment &environment)
{
    AppServices *services = &environment.model().services();
    // The user id is read once, when the registry makes the store for the account.
    return [services] { return new HostsStore(services->network(), services->keychain().getUserId()); };
}

std::function<QWidget *(HostsStore &)> content(MacEnvironment &environment, const SceneStorage &scene)
{
    MacEnvironment *env = &environment;
    return [env, scene](HostsStore &store) -> QWidget * {
        return new DevicesScreen(store, DevicesScreen::Context{&env->defaults(), env->resourceUsage(), scene});
    };
}

} // namespace DevicesScreens
