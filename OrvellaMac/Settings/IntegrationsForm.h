#pragma once

#include "Stores/Integrations/ApiTokenItem.h"
#include "Stores/Integrations/WebhookModel.h"

#include <QDateTime>
#include <QDialog>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class ApiTokensStore;
class ApiTokensTable;
class DestructiveConfirmation;
class QPushButton;
class RefreshCommandModifier;
class SettingsRouter;
class SettingsTableActionBar;
class UserDefaults;
class WebhooksStore;
class WebhooksTable;

// Settings > Integrations over its two stores: the API tokens and the webhooks with their
// tables and action bars, one sheet at a time (new token, the token's one-time reveal, new
// webhook, a webhook's details), the revoke and delete confirmations, the two failure alerts,
// links that ask for a webhook's details, and the View menu's Refresh.
class IntegrationsForm : public QWidget
{
    Q_OBJECT

public:
    using Clock = std::function<QDateTime()>;

    IntegrationsForm(ApiTokensStore &tokens, WebhooksStore &webhooks, SettingsRouter &router, UserDefaults &defaults,
                     Clock clock = {}, QWidget *parent = nullptr);
    ~IntegrationsForm() override;

    ApiTokensTable *tokensTable() const { return m_tokensTable; }
    WebhooksTable *webhooksTable() const { return m_webhooksTable; }
    SettingsTableActionBar *tokensBar() const { return m_tokensBar; }
    SettingsTableActionBar *webhooksBar() const { return m_webhooksBar; }
    QPushButton *detailsButton() const { return m_details; }
    QDialog *sheet() const { return m_sheet; }
    // "newToken", "revealToken-<n>", "newWebhook", "webhookDetails-<id>"; empty without a sheet.
    QString sheetIdentity() const { return m_sheet ? m_sheetIdentity : QString(); }
    DestructiveConfirmation *confirmation() const { return m_confirmation; }
    RefreshCommandModifier *refreshCommand() const { return m_refresh; }

    void requestRevoke(const ApiTokenItem &token);
    void requestDelete(const WebhookItem &webhook);
    void showWebhookDetails(qint64 webhookId);

    // As wide as its tables ask to show every column whole, beside what the sections put
    // around them; at least a pane's usual width.
    QSize sizeHint() const override;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildTokensSection();
    QWidget *buildWebhooksSection();
    void presentSheet(const QString &identity, const std::function<QDialog *()> &make);
    void followFocus();
    void syncTokens();
    void syncWebhooks();
    void syncBars();
    void syncRefreshing();

    ApiTokensStore &m_tokens;
    WebhooksStore &m_webhooks;
    SettingsRouter &m_router;
    Clock m_clock;
    ApiTokensTable *m_tokensTable = nullptr;
    WebhooksTable *m_webhooksTable = nullptr;
    SettingsTableActionBar *m_tokensBar = nullptr;
    SettingsTableActionBar *m_webhooksBar = nullptr;
    QPushButton *m_details = nullptr;
    QPointer<QDialog> m_sheet;
    QString m_sheetIdentity;
    int m_revealCount = 0;
    DestructiveConfirmation *m_confirmation;
    RefreshCommandModifier *m_refresh;
};
