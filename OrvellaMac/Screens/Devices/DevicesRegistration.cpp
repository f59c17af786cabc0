/*
 * Registers the devices screen as the root of the devices sidebar item. Its factory wraps the
 * HostsStore from makeStore and the content from content in a StoreHost, which also receives the
 * model's registry.
 */
#include "DevicesRegistration.h"

#include "DevicesScreenFactory.h"

#include "App/Model/MacAppModel.h"
#include "App/Model/MacEnvironment.h"
#include "App/Navigation/MacRoute.h"
#include "Stores/Devices/HostsStore.h"
#include "UI/StoreHost.h"

namespace DevicesScreens {

ScreenRegistrations registrations()
{
    return {
        ScreenRegistration::root(MacSidebarItem::devices, [](const ScreenContext &context) -> QWidget * {
            MacEnvironment &environment = context.environment;
            return new StoreHost<HostsStore>(environment.model().registry(), makeStore(environment),
                                             content(environment, context.storage));
        }),
    };
}

} // namespace DevicesScreens
