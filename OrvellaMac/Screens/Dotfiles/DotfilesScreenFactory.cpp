#include "DotfilesScreenFactory.h"

#include "DotfilesScreen.h"

#include "App/Model/AppServices.h"
#include "App/Model/MacAppModel.h"
#include "App/Model/MacEnvironment.h"
#include "App/Model/SceneStorage.h"
#include "Services/KeychainService.h"
#include "Services/NetworkService.h"

namespace DotfilesScreens {

std::function<DotfilesStore *()> makeStore(MacEnvironment &environment)
{
    AppServices *services = &environment.model().services();
    // The user id is read once, when the registry makes the store for the account.
    return [services] { return new DotfilesStore(services->network(), services->keychain().getUserId()); };
}

std::function<QWidget *(DotfilesStore &)> content(MacEnvironment &environment, const SceneStorage &scene)
{
    MacEnvironment *env = &environment;
    return [env, scene](DotfilesStore &store) -> QWidget * {
        return new DotfilesScreen(store, DotfilesScreen::Context{&env->defaults(), env->resourceUsage(), scene});
    };
}

} // namespace DotfilesScreens
