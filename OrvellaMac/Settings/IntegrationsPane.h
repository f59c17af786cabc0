#pragma once

#include "AccountSettingsPane.h"

#include <QDateTime>

#include <functional>

// Settings > Integrations: the integrations form for the signed-in user over the API token and
// webhook stores that the store registry keeps under "settings.apiTokens" and
// "settings.webhooks"; "Not Signed In" otherwise. A new store gets a new form.
class IntegrationsPane : public AccountSettingsPane
{
    Q_OBJECT

public:
    // The clock the tables read "now" from (expiry, the year of dates); the system's by default.
    explicit IntegrationsPane(SettingsContext &context, std::function<QDateTime()> clock = {},
                              QWidget *parent = nullptr);
};
