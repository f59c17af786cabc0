/*
 * Registers the security log screen under the route "auditLog". The factory builds the screen from
 * the context's environment and window storage and ignores the route value.
 */
#include "SecurityLogRegistration.h"

#include "SecurityLogScreen.h"

#include "App/Model/MacAppModel.h"
#include "App/Model/MacEnvironment.h"
#include "App/Navigation/MacRoute.h"
#include "UI/StoreHost.h"

namespace SecurityLogScreens {

ScreenRegistrations registrations()
{
    return {
        ScreenRegistration::route(QStringLiteral("auditLog"), [](const ScreenContext &context, const MacRoute &) -> QWidget * {
            return new SecurityLogScreen(context.environment, context.storage);
        }),
    };
}

} // namespace SecurityLogScreens
