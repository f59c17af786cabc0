/*
 * Factory functions that build the team screens and sheets from a MacEnvironment over the one
 * TeamsStore registered under TeamsStore::registryKey. The two sheets take the store straight from
 * the registry through sharedStore, while the two screens are wrapped in a StoreHost that is given
 * the registry, the key and makeStore's factory and hands the store to a content callback as a
 * shared_ptr. In both sheets an accepted invitation goes through showAcceptedTeam to the router.
 */
#include "TeamScreens.h"

#include "AllTeamsScreen.h"
#include "InvitationsSheet.h"
#include "TeamInviteSheet.h"
#include "TeamView.h"

#include "App/Model/AppServices.h"
#include "App/Model/MacAppModel.h"
#include "App/Model/MacEnvironment.h"
#include "App/Model/SceneStorage.h"
#include "App/Navigation/MacRouter.h"
#include "App/Navigation/MacSidebarItem.h"
#include "Core/ServiceConfiguration.h"
#include "Services/AvatarImageSession.h"
#include "Services/KeychainService.h"
#include "Services/NetworkService.h"
#include "Stores/MacStoreRegistry.h"
#include "UI/StoreHost.h"

#include <QPointer>

namespace TeamScreens {

namespace {

std::shared_ptr<TeamsStore> sharedStore(MacEnvironment &environment)
{
    // makeStore's factory is passed along with the key, so the registry has a way to build the
    // store under that key.
    return environment.model().registry().store<TeamsStore>(QString::fromLatin1(TeamsStore::registryKey),
                                                            makeStore(environment));
}

// Selects the accepted team and shows the team page with an empty path.
std::function<void(qint64)> showAcceptedTeam(MacEnvironment &environment)
{
    // Held by QPointer because the callback can run after a detached accept request finishes; once
    // the router is destroyed the callback does nothing.
    QPointer<MacRouter> router(&environment.model().router());
    return [router](qint64 teamId) {
        if (!router)
            return;
        router->setSelectedTeamId(teamId);
        router->navigate(MacSidebarItem::team, {});
    };
}

// The team pages share the store with their running actions, which may outlive the page.
StoreHostBase *teamsHost(MacEnvironment &environment, StoreHost<TeamsStore>::SharedContent content)
{
    return new StoreHost<TeamsStore>(environment.model().registry(), QString::fromLatin1(TeamsStore::registryKey),
                                     makeStore(environment), std::move(content));
}

} // namespace

std::function<TeamsStore *()> makeStore(MacEnvironment &environment)
{
    // The factory captures the services pointer rather than the environment and reads network()
    // each time it builds a store.
    AppServices *services = &environment.model().services();
    return [services] { return new TeamsStore(services->network()); };
}

QWidget *makeTeamScreen(MacEnvironment &environment, const SceneStorage &scene)
{
    // environment is captured by reference, so the content callback must not run after the
    // environment is gone; scene is captured by copy.
    return teamsHost(environment, [&environment, scene](std::shared_ptr<TeamsStore> store) {
        return makeTeamView(std::move(store), environment, scene);
    });
}

QWidget *makeTeamView(std::shared_ptr<TeamsStore> store, MacEnvironment &environment, const SceneStorage &scene)
{
    MacAppModel *model = &environment.model();
    // environment.defaults() fills two of the context's fields; the host comes from the web base
    // URL and the user id from the keychain.
    TeamView::Context context{&environment.avatarImageSession(), &environment.defaults(),
                              ServiceConfiguration::webBaseUrl().host(), model->services().keychain().getUserId(),
                              scene,
                              &environment.defaults(),
                              environment.resourceUsage()};
    auto *view = new TeamView(std::move(store), model->router(), std::move(context));
    // The badge is written only when its count changes.
    QObject::connect(view, &TeamView::pendingInvitationsCounted, view, [model](qint64 count) {
        SidebarBadgeCounts badges = model->sidebarBadges();
        if (badges.pendingInvitations == count)
            return;
        badges.pendingInvitations = count;
        model->setSidebarBadges(badges);
    });
    return view;
}

QWidget *makeAllTeamsScreen(MacEnvironment &environment)
{
    return teamsHost(environment, [&environment](std::shared_ptr<TeamsStore> store) {
        return new AllTeamsScreen(std::move(store), environment.model().router(), &environment.avatarImageSession(),
                                  ListScreenContext{&environment.defaults(), environment.resourceUsage(), std::nullopt});
    });
}

QDialog *makeInvitationsSheet(MacEnvironment &environment, QWidget *parent)
{
    return new InvitationsSheet(sharedStore(environment), showAcceptedTeam(environment),
                                &environment.avatarImageSession(), parent);
}

QDialog *makeTeamInviteSheet(const QString &token, MacEnvironment &environment, QWidget *parent)
{
    // Unlike the screens, the sheets get the store directly; the invite sheet is given the real
    // UTC clock explicitly.
    return new TeamInviteSheet(sharedStore(environment), token, showAcceptedTeam(environment),
                               &environment.avatarImageSession(), &QDateTime::currentDateTimeUtc, parent);
}

} // namespace TeamScreens
