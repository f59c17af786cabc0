#pragma once

#include "SettingsPane.h"

#include <QObject>

#include <optional>

// Which pane the Settings window shows and which webhook the integrations pane brings into
// view. main() owns the one instance and hands it to the application model; opening the window is
// the navigator's.
class SettingsRouter : public QObject
{
    Q_OBJECT

public:
    explicit SettingsRouter(QObject *parent = nullptr);

    SettingsPane pane() const { return m_pane; }
    void setPane(SettingsPane pane);
    std::optional<qint64> focusWebhookId() const { return m_focusWebhookId; }
    void setFocusWebhookId(std::optional<qint64> id);

    // Selects the pane (a pane that is not offered becomes general) and the webhook to focus,
    // clearing an earlier focus when none is given.
    void open(SettingsPane pane, std::optional<qint64> webhookId = std::nullopt);

Q_SIGNALS:
    void paneChanged();
    void focusWebhookIdChanged();

private:
    SettingsPane m_pane = SettingsPane::general;
    std::optional<qint64> m_focusWebhookId;
};

// Where a destination that lives in the Settings window leads.
struct SettingsTarget
{
    SettingsPane pane = SettingsPane::general;
    std::optional<qint64> webhookId;

    bool operator==(const SettingsTarget &) const = default;
};
