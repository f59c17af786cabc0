/*
 * Assembles the context a session workspace view needs from the application's environment and
 * services, then builds the view. When a navigator is given, it also lets the view open the
 * session in its own window.
 */
#include "SessionWorkspaceScreens.h"

#include "App/Model/AppServices.h"
#include "App/Model/MacAppModel.h"
#include "App/Model/MacEnvironment.h"
#include "Stores/WebLinks.h"
#include "App/Navigation/MacNavigator.h"
#include "Screens/SessionSummary/SessionSummaryParts.h"
#include "Screens/SessionWorkspace/SessionWorkspaceView.h"
#include "Services/AuthService.h"
#include "Services/AvatarImageSession.h"
#include "Services/KeychainService.h"
#include "Services/NetworkService.h"

namespace SessionWorkspaceScreens {

namespace {

SessionWorkspaceContext makeContext(MacEnvironment &environment, bool isSessionWindow)
{
    AppServices *services = &environment.model().services();
    SessionWorkspaceContext context;
    context.client = &services->network();
    // These lambdas hold the services pointer and read keychain and auth at each call, so they
    // report the current user rather than the one at construction.
    context.storedUserId = [services] { return services->keychain().getUserId(); };
    context.login = [services] { return services->auth().currentLogin(); };
    context.defaults = &environment.defaults();
    context.resourceUsage = environment.resourceUsage();
    context.locale = environment.locale();
    context.isSessionWindow = isSessionWindow;
    SessionSummaryParts::Facilities facilities;
    facilities.summary.opener = &services->browser();
    facilities.siteHost = WebLinks::webSiteBaseURL().host();
    facilities.avatarImages = &environment.avatarImageSession();
    // The summary parts share the workspace's login function.
    facilities.login = context.login;
    facilities.avatarUrl = [services]() -> std::optional<QUrl> {
        const auto &user = services->auth().currentUser();
        // No user, no avatar URL, or an invalid or relative one gives no URL; for example "/a.png"
        // is relative and is dropped.
        if (!user || !user->avatarUrl)
            return std::nullopt;
        const QUrl url(*user->avatarUrl);
        return url.isValid() && !url.isRelative() ? std::optional(url) : std::nullopt;
    };
    context.parts = SessionSummaryParts::make(std::move(facilities));
    return context;
}

} // namespace

SessionWorkspaceView *create(MacEnvironment &environment, MacStoreRegistry &registry, const QString &sessionId,
                             SessionTab tab, std::optional<QString> focusPromptId,
                             std::function<MacNavigator()> navigator, bool isSessionWindow, const SceneStorage &scene)
{
    SessionWorkspaceContext context = makeContext(environment, isSessionWindow);
    // makeContext leaves the scene unset, so the showing window's storage is filled in here.
    context.scene = scene;
    auto *view = new SessionWorkspaceView(registry, sessionId, tab, std::move(focusPromptId), std::move(context));
    // With an empty navigator the request signal stays unconnected, and asking for a new window
    // does nothing.
    if (navigator) {
        // The view is the connection's context, so the connection ends with the view. The lambda
        // keeps its own copy of the factory and makes a navigator for each request.
        QObject::connect(view, &SessionWorkspaceView::openWindowRequested, view, [navigator](const QString &id) {
            navigator().openSessionWindow(SessionRef{id});
        });
    }
    return view;
}

} // namespace SessionWorkspaceScreens
