/*
 * Makes the Integrations pane from AccountSettingsPane by handing it a factory. For a signed-in
 * user's id, the factory builds a store host over the registry's token and webhook stores, and the
 * host builds an IntegrationsForm over them.
 */
#include "IntegrationsPane.h"

#include "IntegrationsForm.h"
#include "SettingsContext.h"
#include "SettingsPaneSize.h"

#include "App/Model/MacAppModel.h"
#include "App/Model/MacEnvironment.h"
#include "Stores/Integrations/ApiTokensStore.h"
#include "Stores/Integrations/WebhooksStore.h"
#include "Stores/MacStoreRegistry.h"
#include "UI/StoreHost.h"

namespace {

// The form over the registry's token and webhook stores, rebuilt for new stores.
QWidget *integrationsStoreHost(SettingsContext &context, qint64 userId, std::function<QDateTime()> clock, QWidget *parent)
{
    MacAppModel &model = context.environment.model();
    // build puts shared pointers to both stores into keepAlive, so the stores live as long as the
    // host keeps that value; the form itself only holds references.
    auto build = [&model, &context, userId, clock = std::move(clock)](std::shared_ptr<void> &keepAlive) {
        // The factory makes a store for this user whenever the registry needs to create one under
        // the key.
        auto tokens = model.registry().store<ApiTokensStore>(QString::fromLatin1(ApiTokensStore::registryKey), [&model, userId] {
            return new ApiTokensStore(model.services().network(), userId);
        });
        auto webhooks = model.registry().store<WebhooksStore>(QString::fromLatin1(WebhooksStore::registryKey), [&model, userId] {
            return new WebhooksStore(model.services().network(), userId);
        });
        keepAlive = std::make_shared<std::pair<std::shared_ptr<ApiTokensStore>, std::shared_ptr<WebhooksStore>>>(tokens, webhooks);
        return new IntegrationsForm(*tokens, *webhooks, model.settingsRouter(), context.environment.defaults(), clock);
    };
    return new StoreHostBase(model.registry(), build, parent);
}

} // namespace

IntegrationsPane::IntegrationsPane(SettingsContext &context, std::function<QDateTime()> clock, QWidget *parent)
    : AccountSettingsPane(
          context, SettingsPaneSize::integrationsHeight,
          [&context, clock](qint64 userId, QWidget *parent) -> QWidget * {
              // Every new form reads "now" from the same clock.
              return integrationsStoreHost(context, userId, clock, parent);
          },
          parent)
{
    setObjectName(QStringLiteral("integrationsPane"));
}

#include "moc_IntegrationsPane.cpp"
