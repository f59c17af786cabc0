/*
 * Registers the ranking screen as the root of the ranking sidebar item. A StoreHost is given the
 * model's registry, a factory that makes the store with RankingScreen::makeStore, and a factory
 * that builds the view over that store with the window's scene storage.
 */
#include "RankingsRegistration.h"

#include "RankingScreen.h"

#include "App/Model/MacAppModel.h"
#include "App/Model/MacEnvironment.h"
#include "App/Navigation/MacRoute.h"
#include "UI/StoreHost.h"

namespace RankingScreens {

ScreenRegistrations registrations()
{
    return {
        ScreenRegistration::root(MacSidebarItem::ranking, [](const ScreenContext &context) -> QWidget * {
            MacEnvironment &environment = context.environment;
            return new StoreHost<RankingStore>(
                environment.model().registry(), [&environment] { return RankingScreen::makeStore(environment); },
                [&environment, scene = context.storage](RankingStore &store) {
                    return RankingScreen::makeView(store, environment, scene);
                });
        }),
    };
}

} // namespace RankingScreens
