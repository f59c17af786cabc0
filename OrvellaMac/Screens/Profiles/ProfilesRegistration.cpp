/*
 * Registers the badges sidebar item as a root screen whose store comes from the model's registry.
 */
#include "ProfilesRegistration.h"

#include "ProfileScreens.h"

#include "App/Model/MacAppModel.h"
#include "App/Model/MacEnvironment.h"
#include "App/Navigation/MacRoute.h"
#include "UI/StoreHost.h"

namespace ProfileScreens {

ScreenRegistrations registrations()
{
    return {
        ScreenRegistration::root(MacSidebarItem::badges, [](const ScreenContext &context) -> QWidget * {
            MacEnvironment &environment = context.environment;
            // Both factories capture the environment by reference, so it must outlive the host and
            // the screen built through it.
            return new StoreHost<BadgesStore>(
                environment.model().registry(), [&environment] { return makeBadgesStore(environment); },
                [&environment](BadgesStore &store) { return makeBadgesScreen(store, environment); });
        }),
    };
}

} // namespace ProfileScreens
