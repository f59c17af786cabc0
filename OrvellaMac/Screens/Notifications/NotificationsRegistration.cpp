/*
 * Registers one root screen for the notifications sidebar item, whose factory builds a
 * NotificationsScreen from the context's environment and navigator.
 */
#include "NotificationsRegistration.h"

#include "NotificationsScreen.h"

#include "App/Model/MacAppModel.h"
#include "App/Model/MacEnvironment.h"
#include "App/Navigation/MacRoute.h"
#include "UI/StoreHost.h"

namespace NotificationsScreens {

ScreenRegistrations registrations()
{
    return {
        ScreenRegistration::root(MacSidebarItem::notifications, [](const ScreenContext &context) -> QWidget * {
            return new NotificationsScreen(context.environment, context.navigator);
        }),
    };
}

} // namespace NotificationsScreens
