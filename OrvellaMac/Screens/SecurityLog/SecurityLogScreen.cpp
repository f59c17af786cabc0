/*
 * Hosts the security log content over a SecurityLogStore that the model's registry shares under
 * the store's registry key.
 */
#include "SecurityLogScreen.h"

#include "SecurityLogContent.h"

#include "App/Model/MacAppModel.h"
#include "App/Model/MacEnvironment.h"

SecurityLogScreen::SecurityLogScreen(MacEnvironment &environment, const SceneStorage &scene, QWidget *parent)
    : StoreHost<SecurityLogStore>(
          environment.model().registry(), QString::fromLatin1(SecurityLogStore::registryKey),
          [model = &environment.model()] {
              // The store is made from the network service and the registry's account id. The
              // lambdas keep pointers to the model and the environment, so both must outlive the
              // host.
              return new SecurityLogStore(model->services().network(), model->registry().accountId());
          },
          [env = &environment, scene](SecurityLogStore &store) { return new SecurityLogContent(store, *env, scene); },
          parent)
{
    setObjectName(QStringLiteral("securityLogScreen"));
    setWindowTitle(tr("Security Log"));
}

SecurityLogContent *SecurityLogScreen::content() const
{
    // Null when the host's content is not a SecurityLogContent.
    return qobject_cast<SecurityLogContent *>(StoreHostBase::content());
}

#include "moc_SecurityLogScreen.cpp"
