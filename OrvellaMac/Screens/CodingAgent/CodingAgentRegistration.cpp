/*
 * Registers the coding-agent screen as the root of its sidebar item. Its factory hands a StoreHost
 * the app model's registry, a function that makes the store and a function that builds the page
 * over that store.
 */
#include "CodingAgentRegistration.h"

#include "CodingAgentScreenFactory.h"

#include "App/Model/MacAppModel.h"
#include "App/Model/MacEnvironment.h"
#include "App/Navigation/MacRoute.h"
#include "Stores/CodingAgent/CodingAgentStore.h"
#include "UI/StoreHost.h"

namespace CodingAgentScreens {

ScreenRegistrations registrations()
{
    return {
        ScreenRegistration::root(MacSidebarItem::codingAgent, [](const ScreenContext &context) -> QWidget * {
            MacEnvironment &environment = context.environment;
            return new StoreHost<CodingAgentStore>(environment.model().registry(), makeStore(environment),
                                                   content(environment, context.navigator));
        }),
    };
}

} // namespace CodingAgentScreens
