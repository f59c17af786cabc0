/*
 * Lists the billing feature's screens: the account page as the root of its sidebar item, and the
 * "plans" and "billing" routes. Each factory builds its page in a store host from the screen
 * context; only the plans page also takes the window identifier, which it uses to keep its billing
 * cycle per window.
 */
#include "BillingRegistration.h"

#include "AccountScreen.h"
#include "ComparePlansScreen.h"
#include "PlanBillingScreen.h"

#include "App/Model/MacAppModel.h"
#include "App/Model/MacEnvironment.h"
#include "App/Navigation/MacRoute.h"
#include "UI/StoreHost.h"

namespace BillingScreens {

ScreenRegistrations registrations()
{
    return {
        ScreenRegistration::root(MacSidebarItem::account, [](const ScreenContext &context) -> QWidget * {
            return AccountScreen::host(context.environment, context.navigator);
        }),
        ScreenRegistration::route(QStringLiteral("plans"), [](const ScreenContext &context, const MacRoute &) -> QWidget * {
            return ComparePlansScreen::host(context.environment, context.storage.windowIdentifier());
        }),
        ScreenRegistration::route(QStringLiteral("billing"), [](const ScreenContext &context, const MacRoute &) -> QWidget * {
            return PlanBillingScreen::host(context.environment);
        }),
    };
}

} // namespace BillingScreens
