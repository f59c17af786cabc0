/*
 * Provides the paired-phones and scheduled-alerts tables of the Notifications settings, and the
 * text helpers they share. Each model declares its columns as TableColumn lists of per-item
 * lambdas that read time through the model's clock, so mute state and timestamps are all judged
 * against the same now. PairedPhonesTable puts a mute picker into every Muted Until cell on each
 * model reset and keeps the pickers in step with the devices and the store's busy ids. Choices
 * from the pickers and the row menu go to the store's mute call. ScheduledAlertsTable turns row
 * deletes and its menu's Cancel Alert into cancelRequested signals for the form to confirm.
 */
#include "PhoneTables.h"

#include "Stores/AgentBrand.h"
#include "Stores/Devices/MobileDevicesStore.h"
#include "UI/DetachedTask.h"
#include "UI/Formatters.h"
#include "UI/TableCells.h"
#include "UI/TableSupport.h"
#include "UI/WhileAlive.h"
#include "UI/SharedVocabulary.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QMenu>

#include <algorithm>

using StyledCell::Tone;

namespace {

// A date-and-time column, as wide where the table has the room as the cell of a late date of a
// past year needs in the current language (its text carries the year, a two-digit day and hour)
// between the cell's margins. Where room is short it gives way before the column titles do.
ColumnWidth phoneDateTimeColumn(const QWidget *table, const QDateTime &now, int minimum, int ideal)
{
    // The sample is the 28th of December of the year before now, at 22:58. It is a past year, so
    // the text carries the year, and the day and hour both need two digits.
    const QDateTime sample(QDate(now.date().year() - 1, 12, 28), QTime(22, 58));
    const QString text = TableCells::timestampText(sample, TimestampCell::Style::DateTime, now, QLocale());
    // The ideal width is the wider of the given ideal and the sample text plus 16 px of cell
    // margins. For example, text measuring 100 px with an ideal of 110 gives 116.
    return {minimum, std::max(ideal, table->fontMetrics().horizontalAdvance(text) + 16)};
}

} // namespace

// An option outside the four listed cases yields an empty string.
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
    // Only "seven_day" reads as 7-Day; any other value, including an empty one, reads as 5-Hour.
    return resetType == QLatin1String("seven_day") ? QCoreApplication::translate("Notifications", "7-Day")
                                                   : QCoreApplication::translate("Notifications", "5-Hour");
}

StyledCell::Badge scheduledAlertBadge(const QString &state)
{
    struct KnownState
    {
        const char *key;
        struct
        {
            const char *source;
            const char *comment;
        } title;
        Tone tone;
    };
    // The strings are only marked for extraction here; the source and comment are kept so the
    // later translate call can look up the same entry.
    static constexpr KnownState known[] = {
        {"scheduled", QT_TRANSLATE_NOOP3("Notifications", "Scheduled", "alert state"), Tone::Accent},
        {"pending", QT_TRANSLATE_NOOP3("Notifications", "Pending", "alert state"), Tone::Accent},
        {"active", QT_TRANSLATE_NOOP3("Notifications", "Active", "alert state"), Tone::Accent},
        {"retry", QT_TRANSLATE_NOOP3("Notifications", "Retrying", "alert state"), Tone::Warning},
        {"completed", QT_TRANSLATE_NOOP3("Notifications", "Completed", "alert state"), Tone::Success},
        {"archived", QT_TRANSLATE_NOOP3("Notifications", "Archived", "alert state"), Tone::Secondary},
    };
    // Known states match case-insensitively.
    const QString key = state.toLower();
    for (const KnownState &entry : known) {
        if (key == QLatin1String(entry.key))
            return {QCoreApplication::translate("Notifications", entry.title.source, entry.title.comment), entry.tone, {}};
    }
    // An unknown state is title-cased word by word and shown in the secondary tone; for example,
    // "FAILED now" becomes "Failed Now". Empty pieces from repeated spaces are kept, so the
    // original spacing survives the join.
    QStringList words = state.split(QLatin1Char(' '));
    for (QString &word : words) {
        if (!word.isEmpty())
            word = word.left(1).toUpper() + word.mid(1).toLower();
    }
    return {words.join(QLatin1Char(' ')), Tone::Secondary, {}};
}

std::vector<TableColumn<PairedDevice>> PairedPhonesModel::columns(const PairedPhonesModel *model)
{
    using Device = PairedDevice;
    // A device counts as muted for any mute option other than active at the model's current time.
    const auto muted = [model](const Device &device) { return device.muteOption(model->now()) != MuteOption::active; };
    return {
        {QStringLiteral("name"), QT_TRANSLATE_NOOP("SharedVocabulary", "Name"),
         [](const Device &device) { return QVariant(device.name.isEmpty() ? tr("Unknown Device") : device.name); }, {},
         {}, {},
         roleOnly<Device>(StyledCell::SymbolRole, [](const Device &device) {
             // The phone symbol is chosen by the platform string, compared without case.
             return device.platform.toLower() == QLatin1String("ios") ? QStringLiteral("iphone")
                                                                      : QStringLiteral("candybarphone");
         })},
        {QStringLiteral("platform"), QT_TRANSLATE_NOOP("PairedPhonesModel", "Platform"),
         [](const Device &device) { return QVariant(device.platform); }},
        {QStringLiteral("appVersion"), QT_TRANSLATE_NOOP("PairedPhonesModel", "App Version"),
         [](const Device &device) {
             return QVariant(device.appVersion.isEmpty() ? QStringLiteral("—") : device.appVersion);
         },
         {}, {}, {}, roleOnly<Device>(StyledCell::MonospacedRole, [](const Device &) { return true; })},
        {QStringLiteral("push"), QT_TRANSLATE_NOOP("PairedPhonesModel", "Push"),
         [muted](const Device &device) {
             // Muted takes precedence: a muted phone reads Muted whether or not push is enabled.
             return QVariant(muted(device) ? tr("Muted") : device.pushEnabled ? tr("On") : tr("Off"));
         },
         {}, {}, {},
         [muted](const Device &device, int role) {
             // A phone that is neither muted nor push-enabled gets no symbol, only the secondary
             // tone.
             if (role == StyledCell::SymbolRole && (muted(device) || device.pushEnabled))
                 return QVariant(muted(device) ? QStringLiteral("bell.slash.fill") : QStringLiteral("bell.fill"));
             if (role == StyledCell::ToneRole)
                 return StyledCell::toneValue(muted(device) ? Tone::Warning : device.pushEnabled ? Tone::Success : Tone::Secondary);
             return QVariant();
         }},
        {QStringLiteral("mutedUntil"), QT_TRANSLATE_NOOP("PairedPhonesModel", "Muted Until"),
         [model](const Device &device) { return QVariant(muteOptionText(device.muteOption(model->now()))); }, {}, {},
         [model](const Device &device) {
             const auto until = device.mutedUntilDate(model->now());
             // When mutedUntilDate gives no date, the text is just the column title.
             return QVariant(until ? tr("Muted until %1").arg(QLocale().toString(until->toLocalTime(), QLocale::ShortFormat))
                                   : tr("Muted Until"));
         }},
        {QStringLiteral("lastSeen"), QT_TRANSLATE_NOOP("PairedPhonesModel", "Last Seen"),
         [model](const Device &device) {
             return QVariant(device.lastSeenAt ? TableCells::timestampText(*device.lastSeenAt, TimestampCell::Style::DateTime,
                                                                           model->now(), QLocale())
                                               : tr("Never"));
         },
         {}, {},
         [model](const Device &device) {
             // A device never seen has no relative date, only the Never text.
             return device.lastSeenAt ? QVariant(formatRelativeDate(*device.lastSeenAt, model->now())) : QVariant();
         },
         roleOnly<Device>(StyledCell::ToneRole, [](const Device &device) {
             return int(device.lastSeenAt ? Tone::Primary : Tone::Tertiary);
         })},
    };
}

// columns(this) only captures the pointer; its lambdas call now() when cells are read, after
// construction has finished.
PairedPhonesModel::PairedPhonesModel(Clock clock, QObject *parent)
    : ClockedTableModel("PairedPhonesModel", columns(this), std::move(clock), parent)
{
    // The id role exposes each device's id, which buildPickers and the row menu read back.
    setRowRole(roleOnly<PairedDevice>(SettingsTableView::IdRole, [](const PairedDevice &device) { return device.id; }));
}

// Linear search; returns null when no loaded device has this id.
const PairedDevice *PairedPhonesModel::device(qint64 id) const
{
    return itemWhere([id](const PairedDevice &device) { return device.id == id; });
}

PairedPhonesTable::PairedPhonesTable(MobileDevicesStore &store, PairedPhonesModel::Clock clock, QWidget *parent)
    : SettingsTableView(new PairedPhonesModel(std::move(clock)), parent), m_store(store)
{
    setObjectName(QStringLiteral("pairedPhonesTable"));
    // The model was created as a PairedPhonesModel in the initializer, which this cast relies on.
    m_model = static_cast<PairedPhonesModel *>(model());
    // The name column takes the width the others leave; Last Seen is as wide as a date and time.
    new ColumnWidths(horizontalHeader(),
                     {{110, 150}, {50, 60}, {64, 80}, {56, 70}, {130, 160}, phoneDateTimeColumn(this, m_model->now(), 90, 110)},
                     PairedPhonesModel::Name);
    // Index widgets do not follow the rows through a reset, so the pickers are rebuilt from
    // scratch each time.
    connect(m_model, &QAbstractItemModel::modelReset, this, &PairedPhonesTable::buildPickers);
    connect(&store.changes(), &StoreMutations::busyIdsChanged, this, &PairedPhonesTable::syncPickers);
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
        // Each picker lists every mute option, with the option as int item data.
        picker->setObjectName(QStringLiteral("mutePicker-%1").arg(id));
        for (MuteOption option : allMuteOptions)
            picker->addItem(muteOptionText(option), int(option));
        setIndexWidget(index, picker);
        // Uses activated, which only user choices emit, so setCurrentIndex in syncPickers never
        // triggers a mute.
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
        // Rows without a picker are skipped.
        auto *picker = qobject_cast<QComboBox *>(indexWidget(index));
        if (!picker)
            continue;
        // The row number indexes devices() directly, so rows must stay in the model's device
        // order.
        const PairedDevice &device = m_model->devices()[std::size_t(row)];
        // findData returns -1 for an option that is not listed, which leaves the picker with no
        // selection.
        picker->setCurrentIndex(picker->findData(int(device.muteOption(m_model->now()))));
        // The picker is disabled while the store is changing that device, so a second choice
        // cannot overlap the first.
        picker->setEnabled(!m_store.changes().isBusy(device.id));
        picker->setToolTip(index.data(Qt::ToolTipRole).toString());
    }
}

void PairedPhonesTable::mute(qint64 id, MuteOption option)
{
    // The device is looked up again by id, because the list may have reloaded since the picker or
    // menu was built; an unknown id is ignored.
    const PairedDevice *device = m_model->device(id);
    if (!device)
        return;
    // The device is copied into the call, so the request no longer depends on the model's storage.
    startDetached(whileAlive(&m_store, [phone = *device, option](MobileDevicesStore &store) {
        return store.mute(phone, option);
    }));
}

// Returns no menu for an unknown id. The menu deletes itself when closed.
QMenu *PairedPhonesTable::rowMenu(const QVariant &rowId)
{
    const qint64 id = rowId.toLongLong();
    const PairedDevice *device = m_model->device(id);
    if (!device)
        return nullptr;
    const MuteOption current = device->muteOption(m_model->now());
    auto *menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QMenu *muteMenu = menu->addMenu(tr("Mute"));
    // The current option is disabled and Unmute is enabled only while muted. For example, a
    // permanently muted phone gets Permanently disabled and Unmute enabled.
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

std::vector<TableColumn<ScheduledAlert>> ScheduledAlertsModel::columns(const ScheduledAlertsModel *model)
{
    using Alert = ScheduledAlert;
    return {
        {QStringLiteral("type"), QT_TRANSLATE_NOOP("SharedVocabulary", "Type"),
         [](const Alert &) { return QVariant(tr("Claude Usage Reset")); }, {}, {}, {},
         roleOnly<Alert>(StyledCell::BrandRole, [](const Alert &) { return int(AgentBrand::claude); })},
        {QStringLiteral("resetType"), QT_TRANSLATE_NOOP("ScheduledAlertsModel", "Reset Type"),
         [](const Alert &alert) { return QVariant(scheduledAlertResetTypeText(alert.resetType)); }},
        {QStringLiteral("utilization"), QT_TRANSLATE_NOOP("ScheduledAlertsModel", "Utilization"),
         [](const Alert &alert) { return QVariant(formatWholePercent(double(alert.utilization) / 100.0)); },
         Qt::AlignRight | Qt::AlignVCenter, [](const Alert &alert) { return QVariant(alert.utilization); }, {},
         roleOnly<Alert>(StyledCell::MonospacedRole, [](const Alert &) { return true; })},
        {QStringLiteral("firesAt"), QT_TRANSLATE_NOOP("ScheduledAlertsModel", "Fires At"),
         [model](const Alert &alert) {
             return QVariant(alert.firesAt ? TableCells::timestampText(*alert.firesAt, TimestampCell::Style::DateTime,
                                                                       model->now(), QLocale())
                                           : QStringLiteral("—"));
         },
         {}, {}, {},
         roleOnly<Alert>(StyledCell::ToneRole, [](const Alert &alert) {
             return int(alert.firesAt ? Tone::Primary : Tone::Tertiary);
         })},
        {QStringLiteral("state"), QT_TRANSLATE_NOOP("ScheduledAlertsModel", "State"), {}, {}, {}, {},
         [](const Alert &alert, int role) {
             // The state column has no display text; it answers only the badges role and, for
             // accessibility, the badge title.
             if (role == StyledCell::BadgesRole)
                 return QVariant(QVariantList{QVariant::fromValue(scheduledAlertBadge(alert.state))});
             return role == Qt::AccessibleTextRole ? QVariant(scheduledAlertBadge(alert.state).title) : QVariant();
         }},
    };
}

ScheduledAlertsModel::ScheduledAlertsModel(Clock clock, QObject *parent)
    : ClockedTableModel("ScheduledAlertsModel", columns(this), std::move(clock), parent)
{
    setRowRole(roleOnly<ScheduledAlert>(SettingsTableView::IdRole, [](const ScheduledAlert &alert) { return alert.id; }));
}

const ScheduledAlert *ScheduledAlertsModel::alert(const QString &id) const
{
    // Alert ids are compared as strings; returns null when none match.
    return itemWhere([id](const ScheduledAlert &alert) { return alert.id == id; });
}

ScheduledAlertsTable::ScheduledAlertsTable(MobileDevicesStore &store, ScheduledAlertsModel::Clock clock,
                                           QWidget *parent)
    : SettingsTableView(new ScheduledAlertsModel(std::move(clock)), parent), m_store(store)
{
    setObjectName(QStringLiteral("scheduledAlertsTable"));
    m_model = static_cast<ScheduledAlertsModel *>(model());
    // The type column takes the width the others leave; Fires At is as wide as a date and time.
    new ColumnWidths(horizontalHeader(),
                     {{110, 150}, {56, 70}, {56, 70}, phoneDateTimeColumn(this, m_model->now(), 90, 120), {70, 90}},
                     ScheduledAlertsModel::Type);
}

// A delete does not remove the row; it asks the form to confirm the cancel, and an unknown id
// emits nothing.
void ScheduledAlertsTable::deleteRow(const QVariant &id)
{
    if (const ScheduledAlert *alert = m_model->alert(id.toString()))
        Q_EMIT cancelRequested(*alert);
}

QMenu *ScheduledAlertsTable::rowMenu(const QVariant &id)
{
    const ScheduledAlert *found = m_model->alert(id.toString());
    if (!found)
        return nullptr;
    // The alert is copied so that the action keeps its own alert even if the model reloads before
    // it is triggered.
    const ScheduledAlert alert = *found;
    auto *menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction *cancel = menu->addAction(tr("Cancel Alert…"));
    // The action is disabled while the store is already cancelling this alert.
    cancel->setEnabled(!m_store.cancellingAlertIds().contains(alert.id));
    connect(cancel, &QAction::triggered, this, [this, alert] { Q_EMIT cancelRequested(alert); });
    return menu;
}

#include "moc_PhoneTables.cpp"
