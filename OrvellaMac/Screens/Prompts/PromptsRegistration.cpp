/*
 * Registers the prompts screen as the root screen of its sidebar item. Each build creates a new
 * PromptsStore and hands it, together with the model's registry and the screen content, to a
 * StoreHost.
 */
#include "PromptsRegistration.h"

#include "PromptsScreenFactory.h"

#include "App/Model/MacAppModel.h"
#include "App/Model/MacEnvironment.h"
#include "App/Navigation/MacRoute.h"
#include "Stores/Prompts/PromptsStore.h"
#include "UI/StoreHost.h"

namespace PromptsScreens {

ScreenRegistrations registrations()
{
    return {
        ScreenRegistration::root(MacSidebarItem::prompts, [](const ScreenContext &context) -> QWidget * {
            MacEnvironment &environment = context.environment;
            return new StoreHost<PromptsStore>(environment.model().registry(), makeStore(environment),
                                               content(environment, context.navigator));
        }),
    };
}

} // namespace PromptsScreens
