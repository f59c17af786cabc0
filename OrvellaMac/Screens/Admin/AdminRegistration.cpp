/*
 * Registers the two admin screens as sidebar roots. Each gets a factory that builds a new widget
 * from the screen context: feature flags from its environment and storage, site configuration from
 * its environment alone.
 */
#include "AdminRegistration.h"

#include "FeatureFlagsScreen.h"
#include "SiteConfigurationScreen.h"

#include "App/Model/MacAppModel.h"
#include "App/Model/MacEnvironment.h"
#include "App/Navigation/MacRoute.h"
#include "UI/StoreHost.h"

namespace AdminScreens {

ScreenRegistrations registrations()
{
    return {
        ScreenRegistration::root(MacSidebarItem::featureFlags, [](const ScreenContext &context) -> QWidget * {
            return new FeatureFlagsScreen(context.environment, context.storage);
        }),
        ScreenRegistration::root(MacSidebarItem::siteConfiguration, [](const ScreenContext &context) -> QWidget * {
            return new SiteConfigurationScreen(context.environment);
        }),
    };
}

} // namespace AdminScreens
