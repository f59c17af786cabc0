/*
 * Registers dotfiles as a root sidebar screen whose widget is a StoreHost over the app model's
 * registry, given the store maker and the screen content from the factory.
 */
#include "DotfilesRegistration.h"

#include "DotfilesScreenFactory.h"

#include "App/Model/MacAppModel.h"
#include "App/Model/MacEnvironment.h"
#include "App/Navigation/MacRoute.h"
#include "Stores/Dotfiles/DotfilesStore.h"
#include "UI/StoreHost.h"

namespace DotfilesScreens {

ScreenRegistrations registrations()
{
    return {
        ScreenRegistration::root(MacSidebarItem::dotfiles, [](const ScreenContext &context) -> QWidget * {
            MacEnvironment &environment = context.environment;
            // A new host is built per call, and it receives functions rather than a ready store or
            // widget; the content function gets the window's storage for column state.
            return new StoreHost<DotfilesStore>(environment.model().registry(), makeStore(environment),
                                                content(environment, context.storage));
        }),
    };
}

} // namespace DotfilesScreens
