/*
 * Registers two screens: the projects sidebar root and the "project" route, which shows a
 * project's detail screen.
 */
#include "ProjectsRegistration.h"

#include "ProjectsScreenFactory.h"

#include "App/Model/MacAppModel.h"
#include "App/Model/MacEnvironment.h"
#include "App/Navigation/MacRoute.h"
#include "Stores/Projects/ProjectsStore.h"
#include "UI/StoreHost.h"

namespace ProjectsScreens {

ScreenRegistrations registrations()
{
    return {
        ScreenRegistration::root(MacSidebarItem::projects, [](const ScreenContext &context) -> QWidget * {
            MacEnvironment &environment = context.environment;
            // The root is a store host over the app registry: makeStore builds the ProjectsStore
            // when the host needs one, and content builds the body over it with the window's
            // storage.
            return new StoreHost<ProjectsStore>(environment.model().registry(), makeStore(environment),
                                                content(environment, context.storage));
        }),
        ScreenRegistration::route(QStringLiteral("project"), [](const ScreenContext &context, const MacRoute &route) -> QWidget * {
            // A route whose value is not MacRoute::Project yields nullptr, so no screen is built
            // for it.
            const auto *project = std::get_if<MacRoute::Project>(&route.value);
            return project ? createDetailScreen(context.environment, context.navigator, project->id, context.storage)
                           : nullptr;
        }),
    };
}

} // namespace ProjectsScreens
