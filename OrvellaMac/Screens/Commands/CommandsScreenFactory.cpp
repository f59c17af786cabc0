/*
 * Builds the command history's screens from the window's environment. Each call assembles a new
 * CommandsEnvironment of references into the app model and its services. It then makes either the
 * sidebar screen, whose set-up and docs requests it routes to Settings and the docs page, or a
 * command's detail host.
 */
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

CommandsEnvironment environment(MacEnvironment &environment)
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
    };
}

QWidget *createScreen(MacEnvironment &environment, std::function<MacNavigator()> navigator, const SceneStorage &scene)
{
    auto *screen = new CommandsScreen(CommandsScreens::environment(environment), scene);
    // The set-up assistant exists only while the launch gate holds the window: Settings › This Computer.
    QObject::connect(screen, &CommandsScreen::setUpThisMacRequested, screen,
                     [navigator] { navigator().openSettings(SettingsPane::thisMac); });
    // The environment is captured by reference, so it must outlive the screen.
    QObject::connect(screen, &CommandsScreen::openDocsRequested, screen, [&environment] {
        environment.openURL(WebLinks::appendingPath(WebLinks::webSiteBaseURL(), QStringLiteral("docs")));
    });
    return screen;
}

QWidget *createDetailScreen(MacEnvironment &environment, qint64 commandId)
{
    return CommandDetailScreen::host(CommandsScreens::environment(environment), commandId);
}

} // namespace CommandsScreens
