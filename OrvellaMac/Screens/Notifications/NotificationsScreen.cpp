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

#include <QVBoxLayout>

NotificationsScreen::NotificationsScreen(MacEnvironment &environment, std::function<MacNavigator()> navigator,
                                         QWidget *parent)
    : QWidget(parent), m_environment(environment), m_navigator(std::move(navigator))
{
    setObjectName(QStringLiteral("notificationsScreen"));
    setWindowTitle(tr("Notifications"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    connect(&environment.model().registry(), &MacStoreRegistry::generationChanged, this, &NotificationsScreen::rebuild);
    rebuild();
}

NotificationsScreen::~NotificationsScreen() = default;

std::shared_ptr<NotificationsStore> NotificationsScreen::store(MacEnvironment &environment)
{
    MacAppModel &model = environment.model();
    MacStoreRegistry &registry = model.registry();
    return registry.store<NotificationsStore>(QLatin1String(NotificationsStore::registryKey), [&model, &registry] {
        return new NotificationsStore(model.services().network(), registry.accountId(), &model.accountStatus());
    });
}

void NotificationsScreen::rebuild()
{
    std::shared_ptr<NotificationsStore> store = NotificationsScreen::store(m_environment);
    if (store == m_store)
        return;
    if (m_content) {
        layout()->removeWidget(m_content);
        m_content->hide();
        // The old inbox refers to its store until it is gone.
        connect(m_content, &QObject::destroyed, this, [old = m_store] { Q_UNUSED(old) });
        m_content->deleteLater();
    }
    m_store = store;
    NotificationsContent::Context context;
    context.defaults = &m_environment.defaults();
    context.resourceUsage = m_environment.resourceUsage();
    context.model = &m_environment.model();
    context.webSite = WebLinks::webSiteBaseURL();
    MacEnvironment *environment = &m_environment;
    context.openURL = [environment](const QUrl &url) { environment->openURL(url); };
    auto navigator = m_navigator;
    context.openDestination = [navigator](const DeepLinkDestination &destination) {
        if (navigator)
            navigator().open(destination);
    };
    m_content = new NotificationsContent(*store, std::move(context), this);
    layout()->addWidget(m_content);
}

#include "moc_NotificationsScreen.cpp"
