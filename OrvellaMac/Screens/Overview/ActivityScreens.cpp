/*
 * Builds the overview and coding-activity stores and screens from the main window's environment,
 * and wires the overview's program requests to the commands list. Each store is made from the
 * keychain's user id and the network service. Each screen gets the environment's defaults and its
 * resource-usage setting.
 */
#include "ActivityScreens.h"

#include "App/Model/AppServices.h"
#include "App/Model/MacAppModel.h"
#include "App/Model/MacEnvironment.h"
#include "App/Navigation/FilterSeeds.h"
#include "App/Navigation/MacRouter.h"
#include "App/Navigation/MacSidebarItem.h"
#include "Services/NetworkService.h"

namespace ActivityScreens {

std::function<void(const QString &program)> openProgram(MacEnvironment &environment)
{
    // The returned lambda keeps a reference to the router, so the router must outlive every
    // connection that holds the lambda.
    MacRouter &router = environment.model().router();
    return [&router](const QString &program) {
        CommandsFilterSeed seed;
        seed.program = program;
        // The filter is set before navigating, so it is already pending when the commands item is
        // opened.
        router.setPendingCommandsFilter(seed);
        router.navigate(MacSidebarItem::commands, {});
    };
}

OverviewStore *makeOverviewStore(MacEnvironment &environment)
{
    return new OverviewStore(environment.model().services().keychain().getUserId(),
                             environment.model().services().network());
}

OverviewScreen *makeOverviewScreen(OverviewStore &store, MacEnvironment &environment)
{
    auto *screen = new OverviewScreen(store, &environment.defaults(), environment.resourceUsage());
    // The screen is the context object, so the connection ends when the screen is destroyed.
    QObject::connect(screen, &OverviewScreen::openProgramRequested, screen, openProgram(environment));
    return screen;
}

CodingActivityStore *makeCodingActivityStore(MacEnvironment &environment)
{
    return new CodingActivityStore(environment.model().services().keychain().getUserId(),
                                   environment.model().services().network());
}

CodingActivityScreen *makeCodingActivityScreen(CodingActivityStore &store, MacEnvironment &environment)
{
    return new CodingActivityScreen(store, &environment.defaults(), environment.resourceUsage());
}

} // namespace ActivityScreens
