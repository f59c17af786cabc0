/*
 * Factory functions that build the profile feature's stores, screens and sheets from the window's
 * MacEnvironment. They pull the services, router, account and registry out of the environment.
 * They also wire the badges screen's ranking request to the router.
 */
#include "ProfileScreens.h"

#include "App/Model/AppServices.h"
#include "App/Model/MacAppModel.h"
#include "App/Model/MacEnvironment.h"
#include "App/Navigation/MacRouter.h"
#include "App/Navigation/MacSidebarItem.h"
#include "Core/ServiceConfiguration.h"
#include "Services/AvatarImageSession.h"
#include "Services/NetworkService.h"
#include "Stores/MacStoreRegistry.h"

namespace ProfileScreens {

namespace {
QString siteHost() { return ServiceConfiguration::webBaseUrl().host(); }
} // namespace

BadgesStore *makeBadgesStore(MacEnvironment &environment)
{
    // The user id is read once, when the store is made.
    return new BadgesStore(environment.model().services().keychain().getUserId(),
                           environment.model().services().network());
}

BadgesScreen *makeBadgesScreen(BadgesStore &store, MacEnvironment &environment)
{
    MacRouter &router = environment.model().router();
    const auto &account = environment.model().account();
    // isPaid is false when there is no account. The web host and the API base come from the
    // service configuration when the screen is made.
    BadgesScreen::Context context{&environment.avatarImageSession(),
                                  &environment.model().services().browser(),
                                  siteHost(),
                                  ServiceConfiguration::apiBaseUrl(),
                                  account && account->isPaid,
                                  &environment.defaults(),
                                  environment.resourceUsage()};
    auto *screen = new BadgesScreen(store, std::move(context));
    // The screen is the connection's context, so the connection ends with the screen. The router
    // is captured by reference and must outlive it. The category is set before navigating, so the
    // ranking screen opens on the commands board.
    QObject::connect(screen, &BadgesScreen::openRankingRequested, screen, [&router] {
        router.setRankingCategory(RankingCategory::commands);
        router.navigate(MacSidebarItem::ranking, {});
    });
    return screen;
}

PublicProfileSheet *makeProfileSheet(const QString &login, MacEnvironment &environment, QWidget *parent)
{
    NetworkService &network = environment.model().services().network();
    // The store is keyed by login. Its factory copies the login and holds the network service by
    // reference, so that service must outlive any store it makes.
    auto store = environment.model().registry().store<PublicProfileStore>(
        PublicProfileStore::registryKey(login), [login, &network] { return new PublicProfileStore(login, network); });
    // The clock is passed as a function, so plan checks read the current time whenever profile
    // content is built.
    ProfileViewContext context{&environment.avatarImageSession(), &environment.model().services().browser(),
                               &QDateTime::currentDateTime};
    return new PublicProfileSheet(std::move(store), context, siteHost(), parent);
}

} // namespace ProfileScreens
