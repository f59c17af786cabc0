/*
 * Makes the Settings Account pane. For each user id, AccountSettingsPane calls the factory, which
 * returns a StoreHost; the host gets a LinkedAccountsStore for that user from the model's registry
 * and puts an AccountForm over it.
 */
#include "AccountPane.h"

#include "AccountForm.h"
#include "SettingsContext.h"
#include "SettingsPaneSize.h"

#include "App/Model/MacAppModel.h"
#include "App/Model/MacEnvironment.h"
#include "Stores/LinkedAccounts/LinkedAccountsStore.h"
#include "Stores/MacStoreRegistry.h"
#include "UI/StoreHost.h"

namespace {

// The account form over the registry's linked-accounts store, rebuilt for a new store.
QWidget *accountStoreHost(SettingsContext &context, qint64 userId, QWidget *parent)
{
    MacAppModel &model = context.environment.model();
    // Captures model and context by reference, so both must outlive the host. The store is built
    // from the app's network services, the keychain, network access, the context's passkeys and
    // the user id.
    auto make = [&model, &context, userId] {
        AppServices &services = model.services();
        return new LinkedAccountsStore(
            services.network(),
            std::make_unique<ServiceAccountActions>(services.keychain(), services.networkAccess(), context.passkeys),
            userId);
    };
    return new StoreHost<LinkedAccountsStore>(
        model.registry(), make,
        [&context](LinkedAccountsStore &store) { return new AccountForm(store, context); }, parent);
}

} // namespace

AccountPane::AccountPane(SettingsContext &context, QWidget *parent)
    : AccountSettingsPane(
          context, SettingsPaneSize::accountHeight,
          [&context](qint64 userId, QWidget *parent) { return accountStoreHost(context, userId, parent); }, parent)
{
    setObjectName(QStringLiteral("accountPane"));
}

#include "moc_AccountPane.cpp"
