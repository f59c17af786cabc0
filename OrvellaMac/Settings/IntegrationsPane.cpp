#include "IntegrationsPane.h"

#include "IntegrationsForm.h"
#include "SettingsContext.h"
#include "SettingsPaneSize.h"
#include "SignedInSettingsPane.h"

#include "App/Model/MacAppModel.h"
#include "App/Model/MacEnvironment.h"
#include "Stores/Integrations/ApiTokensStore.h"
#include "Stores/Integrations/WebhooksStore.h"
#include "Stores/MacStoreRegistry.h"

#include <QPointer>
#include <QVBoxLayout>

namespace {

// Shows the form for the registry's current stores, and a new form when either store is new.
class IntegrationsStoreHost : public QWidget
{
public:
    IntegrationsStoreHost(SettingsContext &context, qint64 userId, std::function<QDateTime()> clock, QWidget *parent)
        : QWidget(parent), m_context(context), m_userId(userId), m_clock(std::move(clock))
    {
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        connect(&context.environment.model().registry(), &MacStoreRegistry::generationChanged, this,
                &IntegrationsStoreHost::rebuild);
        rebuild();
    }

private:
    void rebuild()
    {
        MacAppModel &model = m_context.environment.model();
        const qint64 userId = m_userId;
        auto tokens = model.registry().store<ApiTokensStore>(QString::fromLatin1(ApiTokensStore::registryKey),
                                                             [&model, userId] {
                                                                 return new ApiTokensStore(model.services().network(), userId);
                                                             });
        auto webhooks = model.registry().store<WebhooksStore>(QString::fromLatin1(WebhooksStore::registryKey),
                                                              [&model, userId] {
                                                                  return new WebhooksStore(model.services().network(), userId);
                                                              });
        if (tokens == m_tokens && webhooks == m_webhooks)
            return;
        if (m_form) {
            layout()->removeWidget(m_form);
            m_form->hide();
            m_form->deleteLater();
        }
        m_tokens = tokens;
        m_webhooks = webhooks;
        m_form = new IntegrationsForm(*tokens, *webhooks, model.settingsRouter(), m_context.environment.defaults(),
                                      m_clock, this);
        layout()->addWidget(m_form);
    }

    SettingsContext &m_context;
    qint64 m_userId;
    std::function<QDateTime()> m_clock;
    std::shared_ptr<ApiTokensStore> m_tokens;
    std::shared_ptr<WebhooksStore> m_webhooks;
    QPointer<IntegrationsForm> m_form;
};

} // namespace

IntegrationsPane::IntegrationsPane(SettingsContext &context, std::function<QDateTime()> clock, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("integrationsPane"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    AppServices &services = context.environment.model().services();
    m_gate = new SignedInSettingsPane(
        services.auth(), services.keychain(), SettingsPaneSize::integrationsHeight,
        [&context, clock](qint64 userId, QWidget *parent) -> QWidget * {
            return new IntegrationsStoreHost(context, userId, clock, parent);
        },
        [&context] { context.navigator().showMainWindow(); }, this);
    layout->addWidget(m_gate);
    SettingsPaneSize::apply(this, SettingsPaneSize::integrationsHeight);
}

#include "moc_IntegrationsPane.cpp"
