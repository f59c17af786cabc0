#include "WebhooksTable.h"

#include "Stores/Integrations/WebhooksStore.h"
#include "UI/DetachedTask.h"
#include "UI/Formatters.h"
#include "UI/StyledCellDelegate.h"
#include "UI/TableCells.h"
#include "UI/TableSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QHeaderView>
#include <QMenu>
#include <QPointer>

using StyledCell::Tone;

QString webhookTimeoutText(qint64 seconds, bool fullUnit)
{
    if (!fullUnit)
        return QCoreApplication::translate("Webhooks", "%1s").arg(QLocale().toString(seconds));
    return seconds == 1 ? QCoreApplication::translate("Webhooks", "1 second")
                        : QCoreApplication::translate("Webhooks", "%1 seconds").arg(QLocale().toString(seconds));
}

WebhooksTableModel::WebhooksTableModel(Clock clock, QObject *parent)
    : QAbstractTableModel(parent), m_clock(clock ? std::move(clock) : Clock(&QDateTime::currentDateTime))
{
}

QStringList WebhooksTableModel::columnIds()
{
    return {QStringLiteral("active"),   QStringLiteral("name"),    QStringLiteral("event"),
            QStringLiteral("url"),      QStringLiteral("verified"), QStringLiteral("timeout"),
            QStringLiteral("retries"),  QStringLiteral("created")};
}

void WebhooksTableModel::setWebhooks(std::vector<WebhookItem> webhooks)
{
    beginResetModel();
    m_webhooks = std::move(webhooks);
    endResetModel();
}

void WebhooksTableModel::setTogglingIds(const QSet<qint64> &ids)
{
    m_togglingIds = ids;
    if (!m_webhooks.empty())
        Q_EMIT dataChanged(index(0, Active), index(rowCount() - 1, Active));
}

const WebhookItem *WebhooksTableModel::webhook(qint64 id) const
{
    for (const WebhookItem &webhook : m_webhooks) {
        if (webhook.id == id)
            return &webhook;
    }
    return nullptr;
}

int WebhooksTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_webhooks.size());
}

int WebhooksTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant WebhooksTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case Active: return tr("Active");
    case Name: return tr("Name");
    case Event: return tr("Event");
    case Url: return tr("URL");
    case Verified: return tr("Verified");
    case Timeout: return tr("Timeout");
    case Retries: return tr("Retries");
    case Created: return tr("Created");
    }
    return {};
}

Qt::ItemFlags WebhooksTableModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (index.column() == Active && index.row() < rowCount()) {
        flags |= Qt::ItemIsUserCheckable;
        if (m_togglingIds.contains(m_webhooks[std::size_t(index.row())].id))
            flags &= ~Qt::ItemIsEnabled;
    }
    return flags;
}

bool WebhooksTableModel::setData(const QModelIndex &index, const QVariant &, int role)
{
    if (role != Qt::CheckStateRole || index.column() != Active || index.row() >= rowCount())
        return false;
    // The switch follows the store: nothing changes here until the reloaded list arrives.
    Q_EMIT toggleRequested(m_webhooks[std::size_t(index.row())].id);
    return false;
}

QVariant WebhooksTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const WebhookItem &webhook = m_webhooks[std::size_t(index.row())];
    if (role == SettingsTableView::IdRole)
        return webhook.id;
    switch (index.column()) {
    case Active:
        if (role == Qt::CheckStateRole)
            return webhook.isActive ? Qt::Checked : Qt::Unchecked;
        if (role == Qt::ToolTipRole)
            return webhook.isActive ? tr("Active") : tr("Paused");
        if (role == Qt::AccessibleTextRole)
            return tr("Active");
        break;
    case Name:
        if (role == Qt::DisplayRole)
            return webhook.name;
        if (role == Qt::ToolTipRole)
            return StyledCell::plainToolTip(webhook.description);
        if (role == StyledCell::ToneRole)
            return int(webhook.isActive ? Tone::Primary : Tone::Secondary);
        break;
    case Event:
        if (role == Qt::DisplayRole)
            return webhook.eventName;
        if (role == StyledCell::ToneRole)
            return int(Tone::Secondary);
        break;
    case Url:
        if (role == Qt::DisplayRole)
            return webhook.url;
        if (role == Qt::ToolTipRole)
            return StyledCell::plainToolTip(webhook.url);
        if (role == StyledCell::ToneRole)
            return int(Tone::Secondary);
        if (role == StyledCell::MonospacedRole)
            return true;
        if (role == StyledCell::ElideRole)
            return int(Qt::ElideMiddle);
        break;
    case Verified:
        if (role == Qt::DisplayRole)
            return webhook.isVerified ? tr("Yes") : tr("No");
        if (role == Qt::AccessibleTextRole)
            return webhook.isVerified ? tr("Verified") : tr("Not verified");
        if (role == StyledCell::ToneRole)
            return int(webhook.isVerified ? Tone::Success : Tone::Secondary);
        break;
    case Timeout:
        if (role == Qt::DisplayRole)
            return webhookTimeoutText(webhook.timeoutSeconds, false);
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        if (role == StyledCell::MonospacedRole)
            return true;
        break;
    case Retries:
        if (role == Qt::DisplayRole)
            return QLocale().toString(webhook.retryCount);
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        if (role == StyledCell::MonospacedRole)
            return true;
        break;
    case Created:
        if (role == Qt::DisplayRole)
            return TableCells::timestampText(webhook.createdAt, TimestampCell::Style::Date, m_clock(), QLocale());
        if (role == Qt::ToolTipRole)
            return formatRelativeDate(webhook.createdAt, m_clock());
        break;
    }
    return {};
}

WebhooksTable::WebhooksTable(WebhooksStore &store, UserDefaults &defaults, WebhooksTableModel::Clock clock,
                             QWidget *parent)
    : SettingsTableView(new WebhooksTableModel(std::move(clock)), parent), m_store(store)
{
    setObjectName(QStringLiteral("webhooksTable"));
    m_model = static_cast<WebhooksTableModel *>(model());
    m_model->setParent(this);
    QHeaderView *header = horizontalHeader();
    // The URL column takes the width the others leave.
    new ColumnWidths(header, {{50, 50, 50}, {90, 120}, {90, 120}, {140, 180}, {50, 60}, {50, 60}, {44, 50}, {70, 90}},
                     WebhooksTableModel::Url);
    header->setSectionResizeMode(WebhooksTableModel::Active, QHeaderView::Fixed);
    bindColumns(defaults, QString::fromLatin1(columnsKey), WebhooksTableModel::columnIds(),
                {QStringLiteral("active"), QStringLiteral("name")}, {QStringLiteral("timeout"), QStringLiteral("created")});
    m_model->setTogglingIds(store.togglingIds());
    connect(&store, &WebhooksStore::togglingIdsChanged, this, [this] { m_model->setTogglingIds(m_store.togglingIds()); });
    connect(m_model, &WebhooksTableModel::toggleRequested, this, &WebhooksTable::toggle);
    connect(this, &SettingsTableView::rowActivated, this, [this](const QVariant &id) {
        if (id.isValid())
            Q_EMIT detailsRequested(id.toLongLong());
    });
    connect(this, &SettingsTableView::rowMenuRequested, this, [this](const QVariant &id, const QPoint &position) {
        if (QMenu *menu = makeMenu(id.toLongLong()))
            menu->popup(position);
    });
    connect(this, &SettingsTableView::deleteRequested, this, [this] {
        if (const WebhookItem *webhook = m_model->webhook(selectedId().toLongLong()); webhook && selectedId().isValid())
            Q_EMIT deleteWebhookRequested(*webhook);
    });
}

void WebhooksTable::toggle(qint64 id)
{
    // Not tied to the table: the toggle runs to its end in the store.
    QPointer<WebhooksStore> store(&m_store);
    startDetached([store, id]() -> QCoro::Task<> {
        if (store)
            co_await store->toggle(id);
    });
}

QMenu *WebhooksTable::makeMenu(qint64 id)
{
    const WebhookItem *found = m_model->webhook(id);
    if (!found)
        return nullptr;
    const WebhookItem webhook = *found;
    auto *menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    connect(menu->addAction(tr("Details…")), &QAction::triggered, this, [this, id] { Q_EMIT detailsRequested(id); });
    QAction *toggle = menu->addAction(webhook.isActive ? tr("Pause") : tr("Activate"));
    toggle->setEnabled(!m_store.togglingIds().contains(id));
    connect(toggle, &QAction::triggered, this, [this, id] { this->toggle(id); });
    connect(menu->addAction(tr("Copy URL")), &QAction::triggered, this, [url = webhook.url] {
        QApplication::clipboard()->clear();
        QApplication::clipboard()->setText(url);
    });
    menu->addSeparator();
    QAction *remove = menu->addAction(tr("Delete Webhook…"));
    remove->setEnabled(!m_store.deletingIds().contains(id));
    connect(remove, &QAction::triggered, this, [this, webhook] { Q_EMIT deleteWebhookRequested(webhook); });
    return menu;
}

#include "moc_WebhooksTable.cpp"
