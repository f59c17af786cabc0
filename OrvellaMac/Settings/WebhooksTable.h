#pragma once

#include "SettingsTable.h"

#include "Stores/Integrations/WebhookModel.h"
#include "UI/ClockedTableModel.h"

#include <QSet>

#include <functional>
#include <vector>

class UserDefaults;
class WebhooksStore;

// The rows of the webhooks table. The "Active" switch shows the store's value only: a click
// asks for a toggle (toggleRequested) and changes nothing until the reloaded list says so; it
// is disabled while the webhook's toggle runs.
class WebhooksTableModel : public ClockedTableModel<WebhookItem>
{
    Q_OBJECT

public:
    enum Column { Active, Name, Event, Url, Verified, Timeout, Retries, Created, ColumnCount };

    explicit WebhooksTableModel(Clock clock, QObject *parent = nullptr);

    // "active", "name", "event", "url", "verified", "timeout", "retries", "created".
    static QStringList columnIds();
    void setWebhooks(std::vector<WebhookItem> webhooks) { setItems(std::move(webhooks)); }
    void setTogglingIds(const QSet<qint64> &ids);
    const std::vector<WebhookItem> &webhooks() const { return items(); }
    const WebhookItem *webhook(qint64 id) const;

    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

Q_SIGNALS:
    void toggleRequested(qint64 id);

private:
    // The columns read the clock through `model` once it is built.
    static std::vector<TableColumn<WebhookItem>> columns(const WebhooksTableModel *model);
    QSet<qint64> m_togglingIds;
};

// The webhooks of Settings > Integrations over the store: the switch and "Pause"/"Activate"
// toggle through the store; "Details…", double-click, "Delete Webhook…" and the Delete key are
// handed to the pane.
class WebhooksTable : public SettingsTableView
{
    Q_OBJECT

public:
    static constexpr auto columnsKey = "settings.webhooks.columns";

    WebhooksTable(WebhooksStore &store, UserDefaults &defaults, WebhooksTableModel::Clock clock,
                  QWidget *parent = nullptr);

    WebhooksTableModel *webhooksModel() const { return m_model; }
    void setWebhooks(std::vector<WebhookItem> webhooks) { m_model->setWebhooks(std::move(webhooks)); }

Q_SIGNALS:
    void detailsRequested(qint64 id);
    void deleteWebhookRequested(const WebhookItem &webhook);

private:
    QMenu *rowMenu(const QVariant &id) override;
    void deleteRow(const QVariant &id) override;
    void toggle(qint64 id);

    WebhooksStore &m_store;
    WebhooksTableModel *m_model;
};

// "30s": whole seconds with the narrow unit; "30 seconds" with the full one.
QString webhookTimeoutText(qint64 seconds, bool fullUnit);
