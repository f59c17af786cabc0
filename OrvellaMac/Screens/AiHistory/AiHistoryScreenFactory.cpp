/*
 * Supplies the store maker and the two content builders that the AI history registrations hand to
 * StoreHost. The history builder wires the screen's open-detail request to a route push and its
 * preferences request to the settings window. The detail builder makes a detail screen for one
 * query id over the same store.
 */
#include "AiHistoryScreenFactory.h"

#include "AiQueryDetailScreen.h"
#include "AiQueryHistoryScreen.h"

#include "Stores/WebLinks.h"
#include "App/Model/AppServices.h"
#include "App/Model/MacAppModel.h"
#include "App/Model/MacEnvironment.h"
#include "App/Navigation/MacNavigator.h"
#include "App/Navigation/MacRouter.h"
#include "App/Navigation/SettingsPane.h"
#include "Services/AuthService.h"
#include "UI/AccountStoreMaker.h"
#include "UI/ListScreenContent.h"

namespace AiHistoryScreens {

std::function<AiQueryHistoryStore *()> makeStore(MacEnvironment &environment)
{
    return accountStoreMaker<AiQueryHistoryStore>(environment);
}

std::function<QWidget *(AiQueryHistoryStore &)> historyContent(MacEnvironment &environment, Navigator navigator,
                                                               const SceneStorage &scene)
{
    // Only a pointer to the environment is captured. The environment must outlive every content
    // function returned here.
    MacEnvironment *env = &environment;
    return [env, navigator, scene](AiQueryHistoryStore &store) -> QWidget * {
        AppServices &services = env->model().services();
        AiQueryHistoryScreen::Context context{listScreenContext(*env, scene)};
        context.opener = &services.browser();
        // Only the host part of the web site's base URL is passed to the screen.
        context.siteHost = WebLinks::webSiteBaseURL().host();
        AuthService *auth = &services.auth();
        // The login is read from the auth service each time the screen asks, not once at build
        // time.
        context.login = [auth] { return auth->currentLogin(); };
        auto *screen = new AiQueryHistoryScreen(store, std::move(context));
        MacRouter *router = &env->model().router();
        // The screen is the connection context, so these connections end when the screen is
        // destroyed. Opening a detail pushes a route carrying the query id.
        QObject::connect(screen, &AiQueryHistoryScreen::openDetailRequested, screen,
                         [router](qint64 id) { router->push(MacRoute::aiQueryDetail(id)); });
        QObject::connect(screen, &AiQueryHistoryScreen::openPreferencesRequested, screen,
                         [navigator] { navigator().openSettings(SettingsPane::preferences); });
        return screen;
    };
}

std::function<QWidget *(AiQueryHistoryStore &)> detailContent(MacEnvironment &environment, qint64 id)
{
    MacEnvironment *env = &environment;
    return [env, id](AiQueryHistoryStore &store) -> QWidget * {
        return new AiQueryDetailScreen(store, id, ListScreenContext{&env->defaults(), env->resourceUsage(), std::nullopt});
    };
}

} // namespace AiHistoryScreens
