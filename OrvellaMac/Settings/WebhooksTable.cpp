/*
 * Builds the webhooks table of the settings pane and its row model. The model turns each webhook
 * into eight columns; a click on a row's switch only emits toggleRequested. The view runs the
 * toggle in the store and feeds the store's busy ids back to the model, which disables those
 * switches. Details, activation, deletion and the context menu are handed on as signals carrying a
 * webhook id or a copied webhook.
 */
#include "WebhooksTable.h"

#include "Core/Narrowing.h"
#include "Stores/Integrations/WebhooksStore.h"
#include "UI/CopyButton.h"
#include "UI/DetachedTask.h"
#include "UI/Formatters.h"
#include "UI/StyledCellDelegate.h"
#include "UI/TableCells.h"
#include "UI/TableSupport.h"
#include "UI/WhileAlive.h"
#include "UI/SharedVocabulary.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QMenu>

#include <algorithm>
#include <limits>

using StyledCell::Tone;

QString webhookTimeoutText(qint64 seconds, bool fullUnit)
{
    // With the narrow unit the number is only locale-formatted, so 30 gives "30s".
    if (!fullUnit)
        return QCoreApplication::translate("Webhooks", "%1s").arg(QLocale().toString(seconds));
    // The full unit special-cases 1 as "1 second"; any other value goes through the plural form
    // chosen by count.
    const int count = countShown(seconds);
    return seconds == 1 ? QCoreApplication::translate("Webhooks", "1 second")
                        : QCoreApplication::translate("Webhooks", "%n seconds", nullptr, count);
}

namespace {

using Webhook = WebhookItem;

// A column of figures: right-aligned in the fixed-width font.
std::function<QVariant(const Webhook &, int)> monospaced()
{
    // Every cell in the column gets MonospacedRole set to true, whatever the webhook.
    return roleOnly<Webhook>(StyledCell::MonospacedRole, [](const Webhook &) { return true; });
}

} // namespace

// Each entry gives the id, the title, the display text, the alignment, the sort value, the tool
// tip and the extra roles, in that order, judging by how the entries fill them. The date lambdas
// dereference model only when a cell is read, after construction has finished.
std::vector<TableColumn<WebhookItem>> WebhooksTableModel::columns(const WebhooksTableModel *model)
{
    constexpr Qt::Alignment figures = Qt::AlignRight | Qt::AlignVCenter;
    return {
        // The switch: its state only, asked to change through toggleRequested.
        {QStringLiteral("active"), QT_TRANSLATE_NOOP("WebhooksTableModel", "Active"), {}, {}, {},
         [](const Webhook &webhook) { return QVariant(webhook.isActive ? tr("Active", "switched on") : tr("Paused")); },
         [](const Webhook &webhook, int role) {
             // The check state mirrors isActive; flags() makes only this column checkable.
             if (role == Qt::CheckStateRole)
                 return QVariant(webhook.isActive ? Qt::Checked : Qt::Unchecked);
             return role == Qt::AccessibleTextRole ? QVariant(tr("Active", "switched on")) : QVariant();
         }},
        {QStringLiteral("name"), QT_TRANSLATE_NOOP("SharedVocabulary", "Name"),
         [](const Webhook &webhook) { return QVariant(webhook.name); }, {}, {},
         [](const Webhook &webhook) { return QVariant(StyledCell::plainToolTip(webhook.description)); },
         roleOnly<Webhook>(StyledCell::ToneRole, [](const Webhook &webhook) {
             return StyledCell::toneValue(webhook.isActive ? Tone::Primary : Tone::Secondary);
         })},
        {QStringLiteral("event"), QT_TRANSLATE_NOOP("WebhooksTableModel", "Event"),
         [](const Webhook &webhook) { return QVariant(webhook.eventName()); }, {}, {}, {},
         roleOnly<Webhook>(StyledCell::ToneRole, [](const Webhook &) { return StyledCell::toneValue(Tone::Secondary); })},
        {QStringLiteral("url"), QT_TRANSLATE_NOOP("WebhooksTableModel", "URL"),
         [](const Webhook &webhook) { return QVariant(webhook.url); }, {}, {},
         [](const Webhook &webhook) { return QVariant(StyledCell::plainToolTip(webhook.url)); },
         [](const Webhook &, int role) {
             // ElideMiddle keeps both the host and the end of a long URL visible.
             if (role == StyledCell::ToneRole)
                 return StyledCell::toneValue(Tone::Secondary);
             if (role == StyledCell::MonospacedRole)
                 return QVariant(true);
             return role == StyledCell::ElideRole ? QVariant(int(Qt::ElideMiddle)) : QVariant();
         }},
        {QStringLiteral("verified"), QT_TRANSLATE_NOOP("WebhooksTableModel", "Verified"),
         [](const Webhook &webhook) { return QVariant(webhook.isVerified ? tr("Yes") : tr("No")); }, {}, {}, {},
         [](const Webhook &webhook, int role) {
             // Screen readers get "Verified" or "Not verified" rather than the bare "Yes" or "No"
             // shown in the cell.
             if (role == Qt::AccessibleTextRole)
                 return QVariant(webhook.isVerified ? tr("Verified") : tr("Not verified"));
             return role == StyledCell::ToneRole ? StyledCell::toneValue(webhook.isVerified ? Tone::Success : Tone::Secondary)
                                                 : QVariant();
         }},
        {QStringLiteral("timeout"), QT_TRANSLATE_NOOP("WebhooksTableModel", "Timeout"),
         [](const Webhook &webhook) { return QVariant(webhookTimeoutText(webhook.timeoutSeconds, false)); }, figures,
         [](const Webhook &webhook) { return QVariant(webhook.timeoutSeconds); }, {}, monospaced()},
        {QStringLiteral("retries"), QT_TRANSLATE_NOOP("WebhooksTableModel", "Retries"),
         [](const Webhook &webhook) { return QVariant(QLocale().toString(webhook.retryCount)); }, figures,
         [](const Webhook &webhook) { return QVariant(webhook.retryCount); }, {}, monospaced()},
        {QStringLiteral("created"), QT_TRANSLATE_NOOP("SharedVocabulary", "Created"),
         [model](const Webhook &webhook) {
             // The cell shows the date alone, while the tool tip gives the relative date; both are
             // measured against the model's clock.
             return QVariant(
                 TableCells::timestampText(webhook.createdAt, TimestampCell::Style::Date, model->now(), QLocale()));
         },
         {}, [](const Webhook &webhook) { return QVariant(webhook.createdAt); },
         [model](const Webhook &webhook) { return QVariant(formatRelativeDate(webhook.createdAt, model->now())); }},
    };
}

WebhooksTableModel::WebhooksTableModel(Clock clock, QObject *parent)
    : ClockedTableModel("WebhooksTableModel", columns(this), std::move(clock), parent)
{
    // Each row reports the webhook id under IdRole; the view passes this id to rowMenu, deleteRow
    // and rowActivated.
    setRowRole(roleOnly<Webhook>(SettingsTableView::IdRole, [](const Webhook &webhook) { return webhook.id; }));
}

QStringList WebhooksTableModel::columnIds()
{
    return {QStringLiteral("active"),   QStringLiteral("name"),    QStringLiteral("event"),
            QStringLiteral("url"),      QStringLiteral("verified"), QStringLiteral("timeout"),
            QStringLiteral("retries"),  QStringLiteral("created")};
}

void WebhooksTableModel::setTogglingIds(const QSet<qint64> &ids)
{
    // An unchanged set returns early, so a repeated busy notice does not refresh every row.
    if (m_togglingIds == ids)
        return;
    m_togglingIds = ids;
    // The switch of a webhook whose toggle runs is disabled.
    itemsChanged();
}

const WebhookItem *WebhooksTableModel::webhook(qint64 id) const
{
    return itemWhere([id](const Webhook &webhook) { return webhook.id == id; });
}

Qt::ItemFlags WebhooksTableModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags flags = VectorTableModel::flags(index);
    // An index past the end gives a null row, so nothing is added to it.
    const Webhook *row = index.isValid() ? item(index.row()) : nullptr;
    if (row && index.column() == Active) {
        flags |= Qt::ItemIsUserCheckable;
        // A webhook whose toggle is running keeps its check box but loses ItemIsEnabled, so it
        // cannot be clicked a second time.
        if (m_togglingIds.contains(row->id))
            flags &= ~Qt::ItemIsEnabled;
    }
    return flags;
}

bool WebhooksTableModel::setData(const QModelIndex &index, const QVariant &, int role)
{
    const Webhook *row = index.isValid() ? item(index.row()) : nullptr;
    // Only a check-state edit on the Active column of an existing row gets through; every other
    // edit is refused.
    if (role != Qt::CheckStateRole || index.column() != Active || !row)
        return false;
    // The switch follows the store: nothing changes here until the reloaded list arrives.
    Q_EMIT toggleRequested(row->id);
    // It returns false even when the toggle was requested, so the view keeps showing the old
    // state.
    return false;
}

WebhooksTable::WebhooksTable(WebhooksStore &store, UserDefaults &defaults, WebhooksTableModel::Clock clock,
                             QWidget *parent)
    : SettingsTableView(new WebhooksTableModel(std::move(clock)), parent), m_store(store)
{
    setObjectName(QStringLiteral("webhooksTable"));
    // The cast is sound because the model handed to the base class in the initializer is a
    // WebhooksTableModel.
    m_model = static_cast<WebhooksTableModel *>(model());
    QHeaderView *header = horizontalHeader();
    // The URL column takes the width the others leave; the name, the event and the date stay
    // whole (the pane grows to hold them).
    new ColumnWidths(header, {{50, 50, 50}, ColumnWidth::wholeContent(90, 120), ColumnWidth::wholeContent(90, 120), {140, 180}, {50, 60}, {50, 60}, {44, 50},
                              ColumnWidth::wholeContent(70, 90)},
                     WebhooksTableModel::Url);
    // The switch column is fixed so it cannot be dragged wider than its check box.
    header->setSectionResizeMode(WebhooksTableModel::Active, QHeaderView::Fixed);
    bindColumns(defaults, QString::fromLatin1(columnsKey), WebhooksTableModel::columnIds(),
                {QStringLiteral("active"), QStringLiteral("name")}, {QStringLiteral("timeout"), QStringLiteral("created")});
    // The busy ids are read once before connecting, so a toggle already running when the table is
    // built shows as disabled.
    m_model->setTogglingIds(store.toggles().busyIds());
    connect(&store.toggles(), &StoreMutations::busyIdsChanged, this,
            [this] { m_model->setTogglingIds(m_store.toggles().busyIds()); });
    connect(m_model, &WebhooksTableModel::toggleRequested, this, &WebhooksTable::toggle);
    connect(this, &SettingsTableView::rowActivated, this, [this](const QVariant &id) {
        // An activation with no id behind it is ignored.
        if (id.isValid())
            Q_EMIT detailsRequested(id.toLongLong());
    });
}

void WebhooksTable::deleteRow(const QVariant &id)
{
    // An id that no longer matches a row emits nothing.
    if (const WebhookItem *webhook = m_model->webhook(id.toLongLong()))
        Q_EMIT deleteWebhookRequested(*webhook);
}

void WebhooksTable::toggle(qint64 id)
{
    // Not tied to the table: the toggle runs to its end in the store.
    startDetached(whileAlive(&m_store, [id](WebhooksStore &store) { return store.toggle(id); }));
}

QMenu *WebhooksTable::rowMenu(const QVariant &rowId)
{
    const qint64 id = rowId.toLongLong();
    // A null return means no menu is shown for an id that has left the model.
    const WebhookItem *found = m_model->webhook(id);
    if (!found)
        return nullptr;
    // The webhook is copied because a later setWebhooks replaces the model's list while the menu
    // is open, and the delete action needs the webhook after that.
    const WebhookItem webhook = *found;
    auto *menu = new QMenu(this);
    // The menu is freed once it closes, so each right-click builds a fresh one.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    connect(menu->addAction(tr("Details…")), &QAction::triggered, this, [this, id] { Q_EMIT detailsRequested(id); });
    QAction *toggle = menu->addAction(webhook.isActive ? tr("Pause") : tr("Activate"));
    // The toggle and delete actions are disabled from the store's busy state at the moment the
    // menu opens.
    toggle->setEnabled(!m_store.toggles().isBusy(id));
    connect(toggle, &QAction::triggered, this, [this, id] { this->toggle(id); });
    connect(menu->addAction(tr("Copy URL")), &QAction::triggered, this, [url = webhook.url] { copyStringToPasteboard(url); });
    menu->addSeparator();
    QAction *remove = menu->addAction(tr("Delete Webhook…"));
    remove->setEnabled(!m_store.deletions().isBusy(id));
    connect(remove, &QAction::triggered, this, [this, webhook] { Q_EMIT deleteWebhookRequested(webhook); });
    return menu;
}

#include "moc_WebhooksTable.cpp"
