/*
 * Wires the ranking screen to one window's environment. The store loads through the app's network
 * service. The view gets an inspector context, the keychain's user id, the window's defaults and
 * its scene storage. The view's profileRequested signal becomes the router's public-profile sheet.
 * Profile stores come from the app registry under PublicProfileStore::registryKey(login), so every
 * holder of the same login shares one store.
 */
#include "RankingScreen.h"

#include "App/Model/AppServices.h"
#include "App/Model/MacAppModel.h"
#include "App/Model/MacEnvironment.h"
#include "App/Navigation/MacRouter.h"
#include "App/Navigation/MacSheet.h"
#include "Core/ServiceConfiguration.h"
#include "Services/AvatarImageSession.h"
#include "Services/NetworkService.h"
#include "Stores/MacStoreRegistry.h"

namespace RankingScreen {

QString siteHost()
{
    return ServiceConfiguration::webBaseUrl().host();
}

ProfileViewContext profileContext(MacEnvironment &environment)
{
    // The third field is a function pointer to QDateTime::currentDateTime, so the profile view
    // reads "now" each time it needs it rather than a fixed time.
    return ProfileViewContext{&environment.avatarImageSession(), &environment.model().services().browser(),
                              &QDateTime::currentDateTime};
}

std::shared_ptr<PublicProfileStore> profileStore(MacEnvironment &environment, const QString &login)
{
    NetworkService &network = environment.model().services().network();
    // The registry calls this factory when it has to make the store; it captures the network
    // service by reference and the login by value.
    return environment.model().registry().store<PublicProfileStore>(
        PublicProfileStore::registryKey(login), [login, &network] { return new PublicProfileStore(login, network); });
}

RankingStore *makeStore(MacEnvironment &environment)
{
    return new RankingStore(RankingLoader(environment.model().services().network()));
}

RankingView *makeView(RankingStore &store, MacEnvironment &environment, const SceneStorage &scene)
{
    MacRouter &router = environment.model().router();
    RankingInspector::Context inspector{profileContext(environment), siteHost(),
                                        [&environment](const QString &login) { return profileStore(environment, login); }};
    const std::optional<qint64> userId = environment.model().services().keychain().getUserId();
    auto *view = new RankingView(store, router,
                                 RankingView::Context{inspector, userId, &environment.defaults(), environment.resourceUsage(), scene});
    // The view is the connection's context, so the connection ends with the view; the router is
    // captured by reference and must outlive it.
    QObject::connect(view, &RankingView::profileRequested, view,
                     [&router](const QString &login) { router.setSheet(MacSheet::publicProfile(login)); });
    return view;
}

} // namespace RankingScreen
