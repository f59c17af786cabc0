/*
 * Builds the two factories the prompts screen host needs: one that creates the account-scoped
 * store, and one that turns a store into the screen's widget. The widget factory connects the
 * screen's open requests either to a route push on the model's router or to a session window
 * opened through the navigator supplied by the caller.
 */
#include "PromptsScreenFactory.h"

#include "PromptsScreen.h"

#include "App/Model/MacAppModel.h"
#include "App/Model/MacEnvironment.h"
#include "App/Navigation/MacNavigator.h"
#include "App/Navigation/MacRouter.h"
#include "UI/AccountStoreMaker.h"

namespace PromptsScreens {

std::function<PromptsStore *()> makeStore(MacEnvironment &environment)
{
    return accountStoreMaker<PromptsStore>(environment);
}

std::function<QWidget *(PromptsStore &)> content(MacEnvironment &environment, std::function<MacNavigator()> navigator)
{
    MacEnvironment *env = &environment;
    // The environment is captured by pointer, so it must outlive every call of the returned
    // function. The navigator function is called anew on each window request.
    return [env, navigator](PromptsStore &store) -> QWidget * {
        PromptsContext context;
        context.resourceUsage = env->resourceUsage();
        context.defaults = &env->defaults();
        auto *screen = new PromptsScreenContent(store, context);
        MacRouter *router = &env->model().router();
        QObject::connect(screen, &PromptsScreenContent::openSessionRequested, screen,
                         [router](const QString &sessionId, SessionTab tab) { router->push(MacRoute::session(sessionId, tab)); });
        QObject::connect(screen, &PromptsScreenContent::openSessionInWindowRequested, screen,
                         [navigator](const QString &sessionId) { navigator().openSessionWindow(SessionRef{sessionId}); });
        return screen;
    };
}

} // namespace PromptsScreens
