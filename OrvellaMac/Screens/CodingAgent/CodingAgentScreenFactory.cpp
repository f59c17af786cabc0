/*
 * Supplies the two functions a StoreHost needs for the coding-agent screen: one creates the store
 * when called, the other builds the dashboard page over a given store. Both capture raw pointers
 * into the environment and its services rather than copies, so the environment must outlive the
 * returned functions and anything built from them.
 */
#include "CodingAgentScreenFactory.h"

#include "CodingAgentPage.h"

#include "Stores/WebLinks.h"
#include "App/Model/AppServices.h"
#include "App/Model/MacAppModel.h"
#include "App/Model/MacEnvironment.h"
#include "App/Navigation/MacNavigator.h"
#include "App/Navigation/SettingsPane.h"
#include "App/Navigation/MacRouter.h"
#include "Services/KeychainService.h"
#include "Services/NetworkService.h"

namespace CodingAgentScreens {

std::function<CodingAgentStore *()> makeStore(MacEnvironment &environment)
{
    AppServices *services = &environment.model().services();
    // The user-id function reads the keychain on every call, not once when the store is made.
    return [services] {
        KeychainService *keychain = &services->keychain();
        return new CodingAgentStore(services->network(), [keychain] { return keychain->getUserId(); });
    };
}

std::function<QWidget *(CodingAgentStore &)> content(MacEnvironment &environment,
                                                     std::function<MacNavigator()> navigator)
{
    MacEnvironment *env = &environment;
    return [env, navigator](CodingAgentStore &store) -> QWidget * {
        // The set-up assistant exists only while the launch gate holds the window, so the empty
        // state's "Set Up This Computer…" opens Settings › This Computer, as the application menu does.
        auto *page = new CodingAgentPage(
            store, CodingAgentEnvironment{env->model().router(), env->defaults(), env->resourceUsage(), {}});
        QObject::connect(page, &CodingAgentPage::setUpThisMacRequested, page,
                         [navigator] { navigator().openSettings(SettingsPane::thisMac); });
        // The page is the context object, so both connections end when the page is destroyed.
        QObject::connect(page, &CodingAgentPage::openDocsRequested, page, [env] {
            env->openURL(WebLinks::appendingPath(WebLinks::webSiteBaseURL(), QStringLiteral("docs")));
        });
        return page;
    };
}

} // namespace CodingAgentScreens
