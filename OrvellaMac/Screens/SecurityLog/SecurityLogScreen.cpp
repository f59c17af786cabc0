#include "SecurityLogScreen.h"

#include "SecurityLogContent.h"

#include "App/Model/MacAppModel.h"
#include "App/Model/MacEnvironment.h"
#include "Stores/MacStoreRegistry.h"
#include "Stores/SecurityLog/SecurityLogStore.h"

#include <QVBoxLayout>

SecurityLogScreen::SecurityLogScreen(MacEnvironment &environment, QString windowIdentifier, QWidget *parent)
    : QWidget(parent), m_environment(environment), m_windowIdentifier(std::move(windowIdentifier))
{
    setObjectName(QStringLiteral("securityLogScreen"));
    setWindowTitle(tr("Security Log"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    connect(&environment.model().registry(), &MacStoreRegistry::generationChanged, this, &SecurityLogScreen::rebuild);
    rebuild();
}

SecurityLogScreen::~SecurityLogScreen() = default;

void SecurityLogScreen::rebuild()
{
    MacAppModel &model = m_environment.model();
    MacStoreRegistry &registry = model.registry();
    std::shared_ptr<SecurityLogStore> store = registry.store<SecurityLogStore>(
        QString::fromLatin1(SecurityLogStore::registryKey),
        [&model, &registry] { return new SecurityLogStore(model.services().network(), registry.accountId()); });
    if (store == m_store)
        return;
    if (m_content) {
        layout()->removeWidget(m_content);
        m_content->hide();
        m_content->deleteLater();
    }
    m_store = store;
    m_content = new SecurityLogContent(*store, m_environment, m_windowIdentifier, this);
    layout()->addWidget(m_content);
}

#include "moc_SecurityLogScreen.cpp"
