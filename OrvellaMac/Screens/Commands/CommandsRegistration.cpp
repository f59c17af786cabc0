/*
 * Registers the command history's two screens: the Commands sidebar root, built from the window's
 * environment, navigator and storage, and the "command" route, which builds one command's detail
 * page.
 */
#include "CommandsRegistration.h"

#include "CommandsScreenFactory.h"

#include "App/Model/MacAppModel.h"
#include "App/Model/MacEnvironment.h"
#include "App/Navigation/MacRoute.h"
#include "UI/StoreHost.h"

namespace CommandsScreens {

ScreenRegistrations registrations()
{
    return {
        ScreenRegistration::root(MacSidebarItem::commands, [](const ScreenContext &context) -> QWidget * {
            return createScreen(context.environment, context.navigator, context.storage);
        }),
        ScreenRegistration::route(QStringLiteral("command"), [](const ScreenContext &context, const MacRoute &route) -> QWidget * {
            const auto *command = std::get_if<MacRoute::Command>(&route.value);
            // A route whose value holds no command id yields no widget.
            return command ? createDetailScreen(context.environment, command->id) : nullptr;
        }),
    };
}

} // namespace CommandsScreens
