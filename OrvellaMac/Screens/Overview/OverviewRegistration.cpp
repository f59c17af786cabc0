/*
 * Registers the two activity screens as root sidebar destinations. Each builder wraps its screen
 * in a StoreHost, which gets the registry, a factory for the store and a factory for the screen
 * that takes that store.
 */
#include "OverviewRegistration.h"

#include "ActivityScreens.h"

#include "App/Model/MacAppModel.h"
#include "App/Model/MacEnvironment.h"
#include "App/Navigation/MacRoute.h"
#include "UI/StoreHost.h"

namespace ActivityScreens {

ScreenRegistrations registrations()
{
    return {
        ScreenRegistration::root(MacSidebarItem::overview, [](const ScreenContext &context) -> QWidget * {
            MacEnvironment &environment = context.environment;
            // Both factories capture the environment by reference, so the environment must outlive
            // the host that keeps them.
            return new StoreHost<OverviewStore>(
                environment.model().registry(), [&environment] { return makeOverviewStore(environment); },
                [&environment](OverviewStore &store) { return makeOverviewScreen(store, environment); });
        }),
        ScreenRegistration::root(MacSidebarItem::codingActivity, [](const ScreenContext &context) -> QWidget * {
            MacEnvironment &environment = context.environment;
            // This has the same shape as the overview entry, with the coding-activity store and
            // screen.
            return new StoreHost<CodingActivityStore>(
                environment.model().registry(), [&environment] { return makeCodingActivityStore(environment); },
                [&environment](CodingActivityStore &store) { return makeCodingActivityScreen(store, environment); });
        }),
    };
}

} // namespace ActivityScreens
