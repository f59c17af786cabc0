/*
 * Registers the shell aliases screen as the root of the shellAliases sidebar item; its builder
 * wraps a StoreHost around makeStore's store and the content screen, passing the model's registry
 * to the host.
 */
#include "ShellAliasesRegistration.h"

#include "ShellAliasesScreenFactory.h"

#include "App/Model/MacAppModel.h"
#include "App/Model/MacEnvironment.h"
#include "App/Navigation/MacRoute.h"
#include "Stores/ShellAliases/ShellAliasesStore.h"
#include "UI/StoreHost.h"

namespace ShellAliasesScreens {

ScreenRegistrations registrations()
{
    return {
        ScreenRegistration::root(MacSidebarItem::shellAliases, [](const ScreenContext &context) -> QWidget * {
            MacEnvironment &environment = context.environment;
            return new StoreHost<ShellAliasesStore>(environment.model().registry(), makeStore(environment),
                                                    content(environment, context.navigator, context.storage));
        }),
    };
}

} // namespace ShellAliasesScreens
