/*
 * Registers the AI usage page as the root screen of its sidebar item. Each build wraps a new
 * screen in a StoreHost, using the model's registry and the store and content callables from
 * AiUsageScreens.
 */
#include "AiUsageRegistration.h"

#include "AiUsageScreenFactory.h"

#include "App/Model/MacAppModel.h"
#include "App/Model/MacEnvironment.h"
#include "App/Navigation/MacRoute.h"
#include "Stores/AiUsage/AiUsageStore.h"
#include "UI/StoreHost.h"

namespace AiUsageScreens {

ScreenRegistrations registrations()
{
    return {
        ScreenRegistration::root(MacSidebarItem::aiUsage, [](const ScreenContext &context) -> QWidget * {
            MacEnvironment &environment = context.environment;
            return new StoreHost<AiUsageStore>(environment.model().registry(), makeStore(environment), content(environment));
        }),
    };
}

} // namespace AiUsageScreens
