/*
 * Keeps the Settings window's selected pane and webhook focus, emitting each change signal only
 * when its value actually changes.
 */
#include "SettingsRouter.h"

SettingsRouter::SettingsRouter(QObject *parent) : QObject(parent) {}

void SettingsRouter::setPane(SettingsPane pane)
{
    if (m_pane == pane)
        return;
    m_pane = pane;
    Q_EMIT paneChanged();
}

void SettingsRouter::setFocusWebhookId(std::optional<qint64> id)
{
    if (m_focusWebhookId == id)
        return;
    m_focusWebhookId = id;
    Q_EMIT focusWebhookIdChanged();
}

void SettingsRouter::open(SettingsPane pane, std::optional<qint64> webhookId)
{
    // A pane that is not offered, such as advanced, opens as general instead.
    setPane(SettingsPanes::offeredPanes().contains(pane) ? pane : SettingsPane::general);
    setFocusWebhookId(webhookId);
}

#include "moc_SettingsRouter.cpp"
