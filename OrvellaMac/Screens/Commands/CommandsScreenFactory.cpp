#include "CommandsScreenFactory.h"

#include "CommandDetailScreen.h"
#include "CommandsScreen.h"

#include "Stores/WebLinks.h"
#include "App/Model/AppServices.h"
#include "App/Model/MacAppModel.h"
#include "App/Model/MacEnvironment.h"
#include "App/Navigation/MacNavigator.h"
#include "App/Navigation/SettingsPane.h"
#include "App/Navigation/MacRouter.h"
#include "Services/AuthService.h"
#include "Services/KeychainService.h"
#include "UI/StoreHost.h"

namespace CommandsScreens {

CommandsEnvironment environment(MacEnvironment &environment, std::function<MacNavigator()> navigator)
{
    MacAppModel &model = environment.model();
    AppServices &services = model.services();
    return CommandsEnvironment{
        services.network(),
        model.registry(),
        model.router(),
        environment.defaults(),
        services.browser(),
        [&services] { return services.keychain().getUserId(); },
        [&services] { return services.auth().currentLogin(); },
        environment.resourceUsage(),
        [navigator] { navigator().openSettings(SettingsPane::thisMac); },
        [&environment] {
            environment.openURL(WebLinks::appendingPath(WebLinks::webSiteBaseURL(), QStringLiteral("docs")));
        },
    };
}

QWidget *createScreen(MacEnvironment &environment, std::function<MacNavigator()> navigator, const SceneStorage &scene)
{
    return new CommandsScreen(CommandsScreens::environment(environment, std::move(navigator)), scene);
}

QWidget *createDetailScreen(MacEnvironment &environment, std::function<MacNavigator()> navigator, qint64 commandId)
{
    return CommandDetailScreen::host(CommandsScreens::environment(environment, std::move(navigator)), commandId);
}

} // namespace CommandsScreens
