#pragma once

#include "AccountSettingsPane.h"

// Settings > Account: the account form for the signed-in user, over the linked accounts store
// that the store registry keeps under "settings.linkedAccounts"; "Not Signed In" otherwise.
// A new store (after an account change or a cleared cache) gets a new form.
class AccountPane : public AccountSettingsPane
{
    Q_OBJECT

public:
    explicit AccountPane(SettingsContext &context, QWidget *parent = nullptr);
};
