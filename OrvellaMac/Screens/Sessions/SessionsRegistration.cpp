/*
 * Registers the sessions screen as the root of the sessions sidebar item. Its builder wraps the
 * store from makeStore and the content from content() in a StoreHost tied to the app model's
 * registry.
 */
#include "SessionsRegistration.h"

#include "SessionsScreenFactory.h"

#include "App/Model/MacAppModel.h"
#include "App/Model/MacEnvironment.h"
#include "App/Navigation/MacRoute.h"
#include "Stores/Sessions/SessionsStore.h"
#include "UI/StoreHost.h"

namespace SessionsScreens {

ScreenRegistrations registrations()
{
    return {
        ScreenRegistration::root(MacSidebarItem::sessions, [](const ScreenContext &context) -> QWidget * {
            MacEnvironment &environment = context.environment;
            return new StoreHost<SessionsStore>(environment.model().registry(), makeStore(environment),
                                                content(environment, context.navigator, context.storage));
        }),
    };
}

} // namespace SessionsScreens
