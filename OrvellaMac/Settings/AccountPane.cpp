#include "AccountPane.h"

#include "AccountForm.h"
#include "SettingsContext.h"
#include "SettingsPaneSize.h"
#include "SignedInSettingsPane.h"

#include "App/Model/MacAppModel.h"
#include "App/Model/MacEnvironment.h"
#include "Stores/LinkedAccounts/LinkedAccountsStore.h"
#include "Stores/MacStoreRegistry.h"

#include <QPointer>
#include <QVBoxLayout>

namespace {

// Shows the account form for the registry's current store, and a new form for a new store.
class AccountStoreHost : public QWidget
{
public:
    AccountStoreHost(SettingsContext &context, qint64 userId, QWidget *parent)
        : QWidget(parent), m_context(context), m_userId(userId)
    {
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        MacStoreRegistry &registry = context.environment.model().registry();
        connect(&registry, &MacStoreRegistry::generationChanged, this, &AccountStoreHost::rebuild);
        rebuild();
    }

private:
    void rebuild()
    {
        MacAppModel &model = m_context.environment.model();
        SettingsContext &context = m_context;
        const qint64 userId = m_userId;
        std::shared_ptr<LinkedAccountsStore> store = model.registry().store<LinkedAccountsStore>(
            QString::fromLatin1(LinkedAccountsStore::registryKey), [&model, &context, userId] {
                AppServices &services = model.services();
                return new LinkedAccountsStore(
                    services.network(),
                    std::make_unique<ServiceAccountActions>(services.keychain(), services.networkAccess(),
                                                            context.passkeys),
                    userId);
            });
        if (store == m_store)
            return;
        if (m_form) {
            layout()->removeWidget(m_form);
            m_form->hide();
            m_form->deleteLater();
        }
        m_store = store;
        m_form = new AccountForm(*store, m_context, this);
        layout()->addWidget(m_form);
    }

    SettingsContext &m_context;
    qint64 m_userId;
    std::shared_ptr<LinkedAccountsStore> m_store;
    QPointer<AccountForm> m_form;
};

} // namespace

AccountPane::AccountPane(SettingsContext &context, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("accountPane"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    AppServices &services = context.environment.model().services();
    m_gate = new SignedInSettingsPane(
        services.auth(), services.keychain(), SettingsPaneSize::accountHeight,
        [&context](qint64 userId, QWidget *parent) -> QWidget * { return new AccountStoreHost(context, userId, parent); },
        [&context] { context.navigator().showMainWindow(); }, this);
    layout->addWidget(m_gate);
    SettingsPaneSize::apply(this, SettingsPaneSize::accountHeight);
}

#include "moc_AccountPane.cpp"
