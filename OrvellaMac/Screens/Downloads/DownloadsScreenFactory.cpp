#include "DownloadsScreenFactory.h"

#include "DownloadsScreen.h"

#include "Services/BrowserOpener.h"
#include "UI/LinkFailureAlert.h"
#include "Stores/WebLinks.h"
#include "App/Model/AppServices.h"
#include "App/Model/MacAppModel.h"
#include "App/Model/MacEnvironment.h"
#include "App/Model/SceneStorage.h"
#include "Services/AuthService.h"
#include "Services/KeychainService.h"
#include "Services/NetworkService.h"
#include "UI/ListScreenContent.h"

#include <QPointer>

#include <memory>

namespace DownloadsScreens {

std::function<DownloadsStore *()> makeStore(MacEnvironment &environment)
{
    AppServices *services = &environment.model().services();
    // The user id is read once, when the registry makes the store for the account.
    return [services] {
        return new DownloadsStore(services->network(), services->networkAccess(), services->keychain().getUserId(),
                                  std::make_unique<StandardDownloadsFolder>());
    };
}

std::function<QWidget *(DownloadsStore &)> content(MacEnvironment &environment, const SceneStorage &scene)
{
    MacEnvironment *env = &environment;
    return [env, scene](DownloadsStore &store) -> QWidget * {
        AppServices *services = &env->model().services();
        DownloadsScreen::Context context{listScreenContext(*env, scene)};
        context.opener = &services->browser();
        context.webSite = WebLinks::webSiteBaseURL();
        context.login = [services] { return services->auth().currentLogin(); };
        // A saved archive is shown in the file manager, or its place is said over the screen.
        auto screen = std::make_shared<QPointer<QWidget>>();
        context.reveal = [screen](const QString &path) { LinkFailureAlert::revealOrSay(*screen, path); };
        auto *created = new DownloadsScreen(store, std::move(context));
        *screen = created;
        return created;
    };
}

} // namespace DownloadsScreens
