#include "PhoneTables.h"

#include "Stores/AgentBrand.h"
#include "Stores/Devices/MobileDevicesStore.h"
#include "UI/DetachedTask.h"
#include "UI/Formatters.h"
#include "UI/TableCells.h"
#include "UI/TableSupport.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QMenu>
#include <QPointer>

using StyledCell::Tone;

QString muteOptionText(MuteOption option)
{
    switch (option) {
    case MuteOption::active: return QCoreApplication::translate("Notifications", "Not Muted");
    case MuteOption::untilEndOfToday: return QCoreApplication::translate("Notifications", "Until End of Today");
    case MuteOption::untilEndOfMonth: return QCoreApplication::translate("Notifications", "Until End of This Month");
    case MuteOption::permanently: return QCoreApplication::translate("Notifications", "Permanently");
    }
    return {};
}

QString scheduledAlertResetTypeText(const QString &resetType)
{
    return resetType == QLatin1String("seven_day") ? QCoreApplication::translate("Notifications", "7-Day")
                                                   : QCoreApplication::translate("Notifications", "5-Hour");
}

StyledCell::Badge scheduledAlertBadge(const QString &state)
{
    const QString key = state.toLower();
    const auto tr = [](const char *text) { return QCoreApplication::translate("Notifications", text); };
    if (key == QLatin1String("scheduled"))
        return {tr("Scheduled"), Tone::Accent, {}};
    if (key == QLatin1String("pending"))
        return {tr("Pending"), Tone::Accent, {}};
    if (key == QLatin1String("active"))
        return {tr("Active"), Tone::Accent, {}};
    if (key == QLatin1String("retry"))
        return {tr("Retrying"), Tone::Warning, {}};
    if (key == QLatin1String("completed"))
        return {tr("Completed"), Tone::Success, {}};
    if (key == QLatin1String("archived"))
        return {tr("Archived"), Tone::Secondary, {}};
    QStringList words = state.split(QLatin1Char(' '));
    for (QString &word : words) {
        if (!word.isEmpty())
            word = word.left(1).toUpper() + word.mid(1).toLower();
    }
    return {words.join(QLatin1Char(' ')), Tone::Secondary, {}};
}

PairedPhonesModel::PairedPhonesModel(Clock clock, QObject *parent)
    : QAbstractTableModel(parent), m_clock(clock ? std::move(clock) : Clock(&QDateTime::currentDateTime))
{
}

void PairedPhonesModel::setDevices(std::vector<PairedDevice> devices)
{
    beginResetModel();
    m_devices = std::move(devices);
    endResetModel();
}

const PairedDevice *PairedPhonesModel::device(qint64 id) const
{
    for (const PairedDevice &device : m_devices) {
        if (device.id == id)
            return &device;
    }
    return nullptr;
}

int PairedPhonesModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_devices.size());
}

int PairedPhonesModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant PairedPhonesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case Name: return tr("Name");
    case Platform: return tr("Platform");
    case AppVersion: return tr("App Version");
    case Push: return tr("Push");
    case MutedUntil: return tr("Muted Until");
    case LastSeen: return tr("Last Seen");
    }
    return {};
}

QVariant PairedPhonesModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const PairedDevice &device = m_devices[std::size_t(index.row())];
    if (role == SettingsTableView::IdRole)
        return device.id;
    const QDateTime now = m_clock();
    const MuteOption mute = device.muteOption(now);
    switch (index.column()) {
    case Name:
        if (role == Qt::DisplayRole)
            return device.name.isEmpty() ? tr("Unknown Device") : device.name;
        if (role == StyledCell::SymbolRole)
            return device.platform.toLower() == QLatin1String("ios") ? QStringLiteral("iphone") : QStringLiteral("candybarphone");
        break;
    case Platform:
        if (role == Qt::DisplayRole)
            return device.platform;
        break;
    case AppVersion:
        if (role == Qt::DisplayRole)
            return device.appVersion.isEmpty() ? QStringLiteral("—") : device.appVersion;
        if (role == StyledCell::MonospacedRole)
            return true;
        break;
    case Push:
        if (role == Qt::DisplayRole)
            return mute != MuteOption::active ? tr("Muted") : device.pushEnabled ? tr("On") : tr("Off");
        if (role == StyledCell::SymbolRole && (mute != MuteOption::active || device.pushEnabled))
            return mute != MuteOption::active ? QStringLiteral("bell.slash.fill") : QStringLiteral("bell.fill");
        if (role == StyledCell::ToneRole)
            return int(mute != MuteOption::active ? Tone::Warning : device.pushEnabled ? Tone::Success : Tone::Secondary);
        break;
    case MutedUntil:
        if (role == Qt::DisplayRole)
            return muteOptionText(mute);
        if (role == Qt::ToolTipRole) {
            const auto until = device.mutedUntilDate(now);
            return until ? tr("Muted until %1").arg(QLocale().toString(until->toLocalTime(), QLocale::ShortFormat))
                         : tr("Muted Until");
        }
        break;
    case LastSeen:
        if (role == Qt::DisplayRole)
            return device.lastSeenAt
                       ? TableCells::timestampText(*device.lastSeenAt, TimestampCell::Style::DateTime, now, QLocale())
                       : tr("Never");
        if (role == StyledCell::ToneRole)
            return int(device.lastSeenAt ? Tone::Primary : Tone::Tertiary);
        if (role == Qt::ToolTipRole && device.lastSeenAt)
            return formatRelativeDate(*device.lastSeenAt, now);
        break;
    }
    return {};
}

PairedPhonesTable::PairedPhonesTable(MobileDevicesStore &store, PairedPhonesModel::Clock clock, QWidget *parent)
    : SettingsTableView(new PairedPhonesModel(std::move(clock)), parent), m_store(store)
{
    setObjectName(QStringLiteral("pairedPhonesTable"));
    m_model = static_cast<PairedPhonesModel *>(model());
    m_model->setParent(this);
    // The name column takes the width the others leave.
    new ColumnWidths(horizontalHeader(), {{110, 150}, {50, 60}, {64, 80}, {56, 70}, {130, 160}, {90, 110}},
                     PairedPhonesModel::Name);
    connect(m_model, &QAbstractItemModel::modelReset, this, &PairedPhonesTable::buildPickers);
    connect(&store.changes(), &StoreMutations::busyIdsChanged, this, &PairedPhonesTable::syncPickers);
    connect(this, &SettingsTableView::rowMenuRequested, this, [this](const QVariant &id, const QPoint &position) {
        if (QMenu *menu = makeMenu(id.toLongLong()))
            menu->popup(position);
    });
}

void PairedPhonesTable::setDevices(std::vector<PairedDevice> devices)
{
    m_model->setDevices(std::move(devices));
}

void PairedPhonesTable::buildPickers()
{
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const QModelIndex index = m_model->index(row, PairedPhonesModel::MutedUntil);
        const qint64 id = index.data(IdRole).toLongLong();
        auto *picker = new QComboBox;
        picker->setObjectName(QStringLiteral("mutePicker-%1").arg(id));
        for (MuteOption option : allMuteOptions)
            picker->addItem(muteOptionText(option), int(option));
        setIndexWidget(index, picker);
        connect(picker, &QComboBox::activated, this, [this, picker, id](int chosen) {
            const auto option = MuteOption(picker->itemData(chosen).toInt());
            // The picker shows the loaded state until the reloaded list says otherwise.
            syncPickers();
            mute(id, option);
        });
    }
    syncPickers();
}

void PairedPhonesTable::syncPickers()
{
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const QModelIndex index = m_model->index(row, PairedPhonesModel::MutedUntil);
        auto *picker = qobject_cast<QComboBox *>(indexWidget(index));
        if (!picker)
            continue;
        const PairedDevice &device = m_model->devices()[std::size_t(row)];
        picker->setCurrentIndex(picker->findData(int(device.muteOption(m_model->now()))));
        picker->setEnabled(!m_store.changes().isBusy(device.id));
        picker->setToolTip(index.data(Qt::ToolTipRole).toString());
    }
}

void PairedPhonesTable::mute(qint64 id, MuteOption option)
{
    const PairedDevice *device = m_model->device(id);
    if (!device)
        return;
    QPointer<MobileDevicesStore> store(&m_store);
    startDetached([store, phone = *device, option]() -> QCoro::Task<> {
        if (store)
            co_await store->mute(phone, option);
    });
}

QMenu *PairedPhonesTable::makeMenu(qint64 id)
{
    const PairedDevice *device = m_model->device(id);
    if (!device)
        return nullptr;
    const MuteOption current = device->muteOption(m_model->now());
    auto *menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QMenu *muteMenu = menu->addMenu(tr("Mute"));
    for (MuteOption option : {MuteOption::untilEndOfToday, MuteOption::untilEndOfMonth, MuteOption::permanently}) {
        QAction *action = muteMenu->addAction(muteOptionText(option));
        action->setEnabled(option != current);
        connect(action, &QAction::triggered, this, [this, id, option] { mute(id, option); });
    }
    QAction *unmute = menu->addAction(tr("Unmute"));
    unmute->setEnabled(current != MuteOption::active);
    connect(unmute, &QAction::triggered, this, [this, id] { mute(id, MuteOption::active); });
    return menu;
}

ScheduledAlertsModel::ScheduledAlertsModel(Clock clock, QObject *parent)
    : QAbstractTableModel(parent), m_clock(clock ? std::move(clock) : Clock(&QDateTime::currentDateTime))
{
}

void ScheduledAlertsModel::setAlerts(std::vector<ScheduledAlert> alerts)
{
    beginResetModel();
    m_alerts = std::move(alerts);
    endResetModel();
}

const ScheduledAlert *ScheduledAlertsModel::alert(const QString &id) const
{
    for (const ScheduledAlert &alert : m_alerts) {
        if (alert.id == id)
            return &alert;
    }
    return nullptr;
}

int ScheduledAlertsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_alerts.size());
}

int ScheduledAlertsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ScheduledAlertsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case Type: return tr("Type");
    case ResetType: return tr("Reset Type");
    case Utilization: return tr("Utilization");
    case FiresAt: return tr("Fires At");
    case State: return tr("State");
    }
    return {};
}

QVariant ScheduledAlertsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const ScheduledAlert &alert = m_alerts[std::size_t(index.row())];
    if (role == SettingsTableView::IdRole)
        return alert.id;
    switch (index.column()) {
    case Type:
        if (role == Qt::DisplayRole)
            return tr("Claude Usage Reset");
        if (role == StyledCell::BrandRole)
            return int(AgentBrand::claude);
        break;
    case ResetType:
        if (role == Qt::DisplayRole)
            return scheduledAlertResetTypeText(alert.resetType);
        break;
    case Utilization:
        if (role == Qt::DisplayRole)
            return formatWholePercent(double(alert.utilization) / 100.0);
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        if (role == StyledCell::MonospacedRole)
            return true;
        break;
    case FiresAt:
        if (role == Qt::DisplayRole)
            return alert.firesAt ? TableCells::timestampText(*alert.firesAt, TimestampCell::Style::DateTime, m_clock(),
                                                             QLocale())
                                 : QStringLiteral("—");
        if (role == StyledCell::ToneRole)
            return int(alert.firesAt ? Tone::Primary : Tone::Tertiary);
        break;
    case State:
        if (role == StyledCell::BadgesRole)
            return QVariantList{QVariant::fromValue(scheduledAlertBadge(alert.state))};
        if (role == Qt::AccessibleTextRole)
            return scheduledAlertBadge(alert.state).title;
        break;
    }
    return {};
}

ScheduledAlertsTable::ScheduledAlertsTable(MobileDevicesStore &store, ScheduledAlertsModel::Clock clock,
                                           QWidget *parent)
    : SettingsTableView(new ScheduledAlertsModel(std::move(clock)), parent), m_store(store)
{
    setObjectName(QStringLiteral("scheduledAlertsTable"));
    m_model = static_cast<ScheduledAlertsModel *>(model());
    m_model->setParent(this);
    // The type column takes the width the others leave.
    new ColumnWidths(horizontalHeader(), {{110, 150}, {56, 70}, {56, 70}, {90, 120}, {70, 90}}, ScheduledAlertsModel::Type);
    connect(this, &SettingsTableView::rowMenuRequested, this, [this](const QVariant &id, const QPoint &position) {
        if (QMenu *menu = makeMenu(id.toString()))
            menu->popup(position);
    });
    connect(this, &SettingsTableView::deleteRequested, this, [this] {
        if (const ScheduledAlert *alert = m_model->alert(selectedId().toString()); alert && selectedId().isValid())
            Q_EMIT cancelRequested(*alert);
    });
}

QMenu *ScheduledAlertsTable::makeMenu(const QString &id)
{
    const ScheduledAlert *found = m_model->alert(id);
    if (!found)
        return nullptr;
    const ScheduledAlert alert = *found;
    auto *menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction *cancel = menu->addAction(tr("Cancel Alert…"));
    cancel->setEnabled(!m_store.cancellingAlertIds().contains(alert.id));
    connect(cancel, &QAction::triggered, this, [this, alert] { Q_EMIT cancelRequested(alert); });
    return menu;
}

#include "moc_PhoneTables.cpp"
