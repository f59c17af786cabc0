/*
 * Supplies the store host's two callables: one makes an AiUsageStore from the app's network
 * service and the registry's account id. The other builds an AiUsageScreen over a given store,
 * with the model's account status, checkout coordinator, defaults and resource-usage preference.
 */
#include "AiUsageScreenFactory.h"

#include "AiUsageScreen.h"

#include "App/Model/AppServices.h"
#include "App/Model/MacAppModel.h"
#include "App/Model/MacEnvironment.h"
#include "Services/NetworkService.h"

namespace AiUsageScreens {

std::function<AiUsageStore *()> makeStore(MacEnvironment &environment)
{
    MacAppModel *model = &environment.model();
    // The account id is read once, when the registry makes the store.
    return [model] { return new AiUsageStore(model->services().network(), model->registry().accountId()); };
}

std::function<QWidget *(AiUsageStore &)> content(MacEnvironment &environment)
{
    MacEnvironment *env = &environment;
    // The environment is captured by pointer, so its services are read when each screen is built.
    return [env](AiUsageStore &store) -> QWidget * {
        MacAppModel &model = env->model();
        return new AiUsageScreen(store, AiUsageScreen::Context{&model.accountStatus(), &model.checkoutCoordinator(),
                                                               &env->defaults(), env->resourceUsage()});
    };
}

} // namespace AiUsageScreens
