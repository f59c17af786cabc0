#pragma once

#include "Stores/SecurityLog/SecurityLogStore.h"
#include "UI/StoreHost.h"

class MacEnvironment;
class SceneStorage;
class SecurityLogContent;

// The main window's security log (the account's route "auditLog"): the screen over the store
// that the registry keeps under "securityLog", made with the registry's account. A new store
// (another account, a cleared cache) gets a new screen. `scene` is the window's storage.
class SecurityLogScreen : public StoreHost<SecurityLogStore>
{
    Q_OBJECT

public:
    SecurityLogScreen(MacEnvironment &environment, const SceneStorage &scene, QWidget *parent = nullptr);

    SecurityLogContent *content() const;
};
