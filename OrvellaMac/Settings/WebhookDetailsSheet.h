#pragma once

#include "Stores/Integrations/WebhookModel.h"
#include "UI/ClockedTableModel.h"
#include "UI/SheetDialog.h"
#include "UI/StyledCellDelegate.h"
#include "UI/TableSupport.h"

#include <QAbstractButton>
#include <QPointer>
#include <QStackedWidget>
#include <QTableView>
#include <QToolButton>

#include <functional>
#include <optional>
#include <vector>

class LoadStateView;
class QLabel;
class QPushButton;
class QSplitter;
class QVBoxLayout;
class WebhooksStore;

// The colour of a delivery's response status: 2xx green, 3xx blue, 4xx amber, anything else red.
StyledCell::Tone webhookStatusCodeTone(qint64 code);
// The capsule of a delivery's state.
StyledCell::Badge webhookDeliveryBadge(WebhookDelivery::Status status);
// "1s 234ms", "180ms", "2s": seconds and milliseconds with narrow units, zero units left out.
QString webhookDurationText(std::chrono::milliseconds duration);

// The deliveries of one webhook in the service's order: time, status code, method, duration,
// a "Retry" capsule and the state.
class WebhookDeliveriesModel : public ClockedTableModel<WebhookDelivery>
{
    Q_OBJECT

public:
    enum Column { Time, StatusCode, Method, Duration, Retry, Status, ColumnCount };

    explicit WebhookDeliveriesModel(Clock clock, QObject *parent = nullptr);
    void setDeliveries(std::vector<WebhookDelivery> deliveries) { setItems(std::move(deliveries)); }
    const std::vector<WebhookDelivery> &deliveries() const { return items(); }

private:
    // The columns read the clock through `model` once it is built.
    static std::vector<TableColumn<WebhookDelivery>> columns(const WebhookDeliveriesModel *model);
};

// One webhook with its recent deliveries, loaded by id through the store (so it works before
// the pane's list has loaded): the header with the "Active" switch and "Refresh", the settings
// grid, the deliveries table with its count, and the selected delivery's request and response.
// The switch shows the loaded value only; flipping it asks the store to toggle.
class WebhookDetailsSheet : public SheetDialog
{
    Q_OBJECT

public:
    // Rows of the deliveries list kept in view however the splitter is moved.
    static constexpr int minimumShownDeliveries = 5;

    WebhookDetailsSheet(WebhooksStore &store, qint64 webhookId, WebhookDeliveriesModel::Clock clock = {},
                        QWidget *parent = nullptr);

    qint64 webhookId() const { return m_webhookId; }
    LoadStateView *loadState() const { return m_loadState; }
    QTableView *deliveriesTable() const { return m_table; }
    TableStatusBar *deliveriesStatus() const { return m_status; }
    QAbstractButton *activeSwitch() const { return m_active; }
    QToolButton *refreshButton() const { return m_refresh; }
    QPushButton *doneButton() const { return m_done; }
    std::optional<qint64> selectedDeliveryId() const { return m_selectedDeliveryId; }
    void setSelectedDeliveryId(std::optional<qint64> id);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void rebuild();
    QWidget *buildSummary(const WebhookDetail &detail, QWidget *body);
    QWidget *buildDeliveries(const WebhookDetail &detail, QWidget *body);
    void followFirstDelivery(const WebhookDetail &detail);
    void showSelectedDelivery();
    void syncControls();

    WebhooksStore &m_store;
    qint64 m_webhookId;
    WebhookDeliveriesModel::Clock m_clock;
    LoadStateView *m_loadState;
    QWidget *m_content;
    QVBoxLayout *m_contentLayout;
    QPointer<QWidget> m_body;
    QPointer<QTableView> m_table;
    QPointer<TableStatusBar> m_status;
    QPointer<QAbstractButton> m_active;
    QPointer<QToolButton> m_refresh;
    QPointer<QStackedWidget> m_deliveryPane;
    QPushButton *m_done;
    WebhookDeliveriesModel *m_model;
    std::optional<qint64> m_selectedDeliveryId;
    std::optional<std::optional<qint64>> m_firstDeliveryId;  // none until a detail was shown
};
