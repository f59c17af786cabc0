/*
 * Builds what the sessions screen needs from the app environment: the table's context with its
 * storage and web links, the store maker, and a content builder. The builder connects the table's
 * open signals to the main window's router for tabs or to the navigator for new windows.
 */
#include "SessionsScreenFactory.h"

#include "SessionsScreen.h"

#include "Stores/WebLinks.h"
#include "App/Model/AppServices.h"
#include "App/Model/MacAppModel.h"
#include "App/Model/MacEnvironment.h"
#include "App/Navigation/MacNavigator.h"
#include "App/Navigation/MacRouter.h"
#include "Services/AuthService.h"
#include "UI/AccountStoreMaker.h"

namespace SessionsScreens {

SessionsTable::Context tableContext(MacEnvironment &environment, const QString &storagePrefix, const SceneStorage &scene)
{
    MacAppModel &model = environment.model();
    AppServices &services = model.services();
    SessionsTable::Context context;
    context.storage = &environment.defaults();
    context.scene = scene;
    context.storagePrefix = storagePrefix;
    context.resourceUsage = environment.resourceUsage();
    context.opener = &services.browser();
    context.siteHost = WebLinks::webSiteBaseURL().host();
    AuthService *auth = &services.auth();
    // Holds only a pointer to the auth service and reads the current login on each call, so links
    // follow a later sign-in. The auth service must outlive every table that uses this context.
    context.webURL = [auth](const SessionEdgeData &row) {
        return WebLinks::sessionWebURL(auth->currentLogin(), row.sessionId);
    };
    return context;
}

void openSession(MacEnvironment &environment, const QString &sessionId, SessionTab tab)
{
    environment.model().router().push(MacRoute::session(sessionId, tab));
}

void openSessionWindow(const Navigator &navigator, const QString &sessionId)
{
    // Navigator is a function that returns the navigator, and it is called at each request rather
    // than when the screen is built.
    navigator().openSessionWindow(SessionRef{sessionId});
}

std::function<SessionsStore *()> makeStore(MacEnvironment &environment)
{
    return accountStoreMaker<SessionsStore>(environment);
}

std::function<QWidget *(SessionsStore &)> content(MacEnvironment &environment, Navigator navigator,
                                                  const SceneStorage &scene)
{
    // The builder keeps a raw pointer to the environment, which must outlive every screen it
    // builds.
    MacEnvironment *env = &environment;
    return [env, navigator, scene](SessionsStore &store) -> QWidget * {
        auto *screen = new SessionsScreenContent(store, env->model().router(),
                                                 tableContext(*env, QStringLiteral("sessions"), scene));
        // The screen is the context object of both connections, so they end when the screen is
        // destroyed.
        QObject::connect(screen->table(), &SessionsTable::openRequested, screen,
                         [env](const QString &sessionId, SessionTab tab) { openSession(*env, sessionId, tab); });
        QObject::connect(screen->table(), &SessionsTable::openInWindowRequested, screen,
                         [navigator](const QString &sessionId) { openSessionWindow(navigator, sessionId); });
        return screen;
    };
}

} // namespace SessionsScreens
