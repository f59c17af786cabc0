/*
 * Registers the team feature's screens: the root page of the team sidebar item and the "allTeams"
 * route.
 */
#include "TeamsRegistration.h"

#include "TeamScreens.h"

#include "App/Model/MacAppModel.h"
#include "App/Model/MacEnvironment.h"
#include "App/Navigation/MacRoute.h"
#include "UI/StoreHost.h"

namespace TeamScreens {

ScreenRegistrations registrations()
{
    return {
        ScreenRegistration::root(MacSidebarItem::team, [](const ScreenContext &context) -> QWidget * {
            return makeTeamScreen(context.environment, context.storage);
        }),
        ScreenRegistration::route(QStringLiteral("allTeams"), [](const ScreenContext &context, const MacRoute &) -> QWidget * {
            // The route's MacRoute goes unused, and this screen gets the environment alone.
            return makeAllTeamsScreen(context.environment);
        }),
    };
}

} // namespace TeamScreens
