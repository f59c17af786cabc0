/*
 * Assembles what the project screens need from the environment. context fills a ProjectsContext
 * with the router, defaults, browser opener and web-link functions, and a detailStore function
 * that fetches one project's store from the app registry, so the inspector and the detail screen
 * of a project use the same store. content and createDetailScreen each take a fresh context and
 * add the window's scene storage. The web-link lambdas read the login at each call, so links
 * follow a later sign-in or sign-out.
 */
#include "ProjectsScreenFactory.h"

#include "ProjectDetailScreen.h"
#include "ProjectsScreen.h"

#include "Stores/WebLinks.h"
#include "App/Model/AppServices.h"
#include "App/Model/MacAppModel.h"
#include "App/Model/MacEnvironment.h"
#include "App/Navigation/MacNavigator.h"
#include "App/Navigation/MacRouter.h"
#include "Services/AuthService.h"
#include "Services/NetworkService.h"
#include "Stores/MacStoreRegistry.h"
#include "Stores/Projects/ProjectDetailStore.h"
#include "Stores/Projects/ProjectsStore.h"
#include "UI/AccountStoreMaker.h"

namespace ProjectsScreens {

std::optional<QUrl> projectWebURL(const QString &login, const QString &projectId)
{
    // When no user URL can be formed, for example for an empty login, there is no project URL.
    const auto projects = WebLinks::userWebURL(login, QStringLiteral("coding-agent/projects"));
    if (!projects)
        return std::nullopt;
    return WebLinks::appendingComponent(*projects, projectId);
}

ProjectsContext context(MacEnvironment &environment)
{
    MacAppModel &model = environment.model();
    AppServices &services = model.services();
    ProjectsContext context;
    context.router = &model.router();
    context.storage = &environment.defaults();
    context.resourceUsage = environment.resourceUsage();
    context.opener = &services.browser();
    context.siteHost = WebLinks::webSiteBaseURL().host();
    AuthService *auth = &services.auth();
    // The lambdas hold raw pointers to the auth service and environment, which must outlive every
    // context built here.
    context.webURL = [auth](const QString &projectId) {
        return projectWebURL(auth->currentLogin(), projectId);
    };
    context.sessionWebURL = [auth](const QString &sessionId) {
        return WebLinks::sessionWebURL(auth->currentLogin(), sessionId);
    };
    MacEnvironment *env = &environment;
    // The registry is asked by the project's key with a maker, so every screen asking for the same
    // project id is given the registry's store under that one key.
    context.detailStore = [env](const QString &projectId) {
        return env->model().registry().store<ProjectDetailStore>(ProjectDetailStore::registryKey(projectId),
                                                                 makeDetailStore(*env, projectId));
    };
    return context;
}

std::function<ProjectsStore *()> makeStore(MacEnvironment &environment)
{
    return accountStoreMaker<ProjectsStore>(environment);
}

std::function<QWidget *(ProjectsStore &)> content(MacEnvironment &environment, const SceneStorage &scene)
{
    MacEnvironment *env = &environment;
    // The scene is copied into the maker, and a fresh context is built at each call.
    return [env, scene](ProjectsStore &store) -> QWidget * {
        ProjectsContext projects = context(*env);
        projects.scene = scene;
        return new ProjectsScreenContent(store, std::move(projects));
    };
}

std::function<ProjectDetailStore *()> makeDetailStore(MacEnvironment &environment, const QString &projectId)
{
    AppServices *services = &environment.model().services();
    return [services, projectId] {
        // The user id is read when the store is made, not when the maker is built.
        return new ProjectDetailStore(services->network(), services->keychain().getUserId(), projectId);
    };
}

QWidget *createDetailScreen(MacEnvironment &environment, SessionsScreens::Navigator navigator, const QString &projectId,
                            const SceneStorage &scene)
{
    ProjectsContext projects = context(environment);
    projects.scene = scene;
    // The detail screen's sessions table keeps its storage under its own prefix, separate from the
    // sessions screen's.
    const QString sessionsPrefix = QString::fromLatin1(ProjectDetailContent::sessionsStoragePrefix);
    auto *screen = new ProjectDetailContent(projects.detailStore(projectId), projects,
                                            SessionsScreens::tableContext(environment, sessionsPrefix, scene));
    MacEnvironment *env = &environment;
    // The screen is the connections' context object, so they end with the screen.
    QObject::connect(screen, &ProjectDetailContent::openSessionRequested, screen,
                     [env](const QString &sessionId, SessionTab tab) { SessionsScreens::openSession(*env, sessionId, tab); });
    QObject::connect(screen, &ProjectDetailContent::openSessionInWindowRequested, screen,
                     [navigator](const QString &sessionId) { SessionsScreens::openSessionWindow(navigator, sessionId); });
    return screen;
}

} // namespace ProjectsScreens
