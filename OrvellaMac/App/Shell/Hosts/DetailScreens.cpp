/*
 * Builds detail screens by searching a list of registrations: each feature's entries plus one
 * route for opening a session. Roots are matched by sidebar item, and pushed screens by the
 * route's case name.
 */
#include "DetailScreens.h"

#include "SessionWorkspaceScreens.h"

#include "App/Model/MacAppModel.h"
#include "App/Model/MacEnvironment.h"
#include "App/Navigation/MacRoute.h"

#include <QWidget>

namespace DetailScreens {

namespace {

// A session opened in the main window: the workspace the session windows show too.
ScreenRegistration sessionRoute()
{
    return ScreenRegistration::route(QStringLiteral("session"), [](const Context &context, const MacRoute &route) -> QWidget * {
        // Lookup is by case name, so this check guards against being handed a route of another
        // alternative.
        const auto *session = std::get_if<MacRoute::Session>(&route.value);
        if (!session)
            return nullptr;
        MacEnvironment &environment = context.environment;
        // false marks the workspace as shown in the main window rather than a session window. It
        // gets the main window's navigator and scene storage.
        return SessionWorkspaceScreens::create(environment, environment.model().registry(), session->id, session->tab,
                                               session->focusPromptId, context.navigator, false, context.storage);
    });
}

} // namespace

ScreenRegistrations registrations()
{
    ScreenRegistrations all = featureRegistrations();
    all += sessionRoute();
    return all;
}

QWidget *createRootScreen(const ScreenRegistrations &registrations, MacSidebarItem item, const Context &context)
{
    // Linear scan; the first registration for the item wins.
    for (const ScreenRegistration &registration : registrations) {
        if (registration.item == item)
            return registration.makeRoot(context);
    }
    return nullptr;
}

QWidget *createRouteScreen(const ScreenRegistrations &registrations, const MacRoute &route, const Context &context)
{
    const QString caseName = route.caseName();
    for (const ScreenRegistration &registration : registrations) {
        // Registrations without a route maker are skipped, so a root-only entry never matches a
        // route.
        if (registration.makeRoute && registration.routeCase == caseName)
            return registration.makeRoute(context, route);
    }
    return nullptr;
}

} // namespace DetailScreens
