/*
 * Hosts the inbox in a StoreHost, which is given the registry, the store's registry key and two
 * factories: one that makes a store and one that builds content for a store. makeContent fills the
 * content's Context from the environment and turns its two open signals into a browser open or a
 * navigator call. The static store() uses the same key and factory, so callers outside the page
 * reach the same registry entry.
 */
#include "NotificationsScreen.h"

#include "NotificationsContent.h"

#include "Stores/WebLinks.h"
#include "App/Model/AppServices.h"
#include "App/Model/MacAppModel.h"
#include "App/Model/MacEnvironment.h"
#include "App/Navigation/MacNavigator.h"
#include "Services/NetworkService.h"
#include "Stores/MacStoreRegistry.h"
#include "Stores/Notifications/NotificationsStore.h"


NotificationsScreen::NotificationsScreen(MacEnvironment &environment, std::function<MacNavigator()> navigator,
                                         QWidget *parent)
    : StoreHost<NotificationsStore>(
          environment.model().registry(), QLatin1String(NotificationsStore::registryKey),
          [env = &environment] { return makeStore(*env); },
          [env = &environment, navigator = std::move(navigator)](NotificationsStore &store) -> QWidget * {
              return makeContent(store, *env, navigator);
          },
          parent)
{
    setObjectName(QStringLiteral("notificationsScreen"));
    setWindowTitle(tr("Notifications"));
}

NotificationsContent *NotificationsScreen::content() const
{
    return qobject_cast<NotificationsContent *>(StoreHostBase::content());
}

NotificationsStore *NotificationsScreen::makeStore(MacEnvironment &environment)
{
    MacAppModel &model = environment.model();
    // The store is built for the registry's account id, with the network service and the model's
    // account status.
    return new NotificationsStore(model.services().network(), model.registry().accountId(), &model.accountStatus());
}

std::shared_ptr<NotificationsStore> NotificationsScreen::store(MacEnvironment &environment)
{
    // Uses the same key and factory as the constructor, so the page and other callers share one
    // store per registry.
    return environment.model().registry().store<NotificationsStore>(
        QLatin1String(NotificationsStore::registryKey), [&environment] { return makeStore(environment); });
}

NotificationsContent *NotificationsScreen::makeContent(NotificationsStore &store, MacEnvironment &environment,
                                                      const std::function<MacNavigator()> &navigator)
{
    NotificationsContent::Context context;
    context.defaults = &environment.defaults();
    // now, zone and dwellTimer are left unset, so the Context's defaults apply.
    context.resourceUsage = environment.resourceUsage();
    context.model = &environment.model();
    context.webSite = WebLinks::webSiteBaseURL();
    auto *content = new NotificationsContent(store, std::move(context));
    MacEnvironment *env = &environment;
    QObject::connect(content, &NotificationsContent::openUrlRequested, content,
                     [env](const QUrl &url) { env->openURL(url); });
    QObject::connect(content, &NotificationsContent::openDestinationRequested, content,
                     [navigator](const DeepLinkDestination &destination) {
                         // An empty navigator drops in-app destinations. Otherwise it is called on
                         // each request to get a navigator to open the destination with.
                         if (navigator)
                             navigator().open(destination);
                     });
    return content;
}

#include "moc_NotificationsScreen.cpp"
