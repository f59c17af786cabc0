/*
 * Builds the Notifications settings form over a preferences store and a mobile-devices store, plus
 * the pane that builds that form for the signed-in user from the app's store registry. The form
 * writes the e-mail switch and the quota threshold back through savePreference as they change.
 * syncPreferences reads them back whenever the preferences resource changes state. syncDevices
 * feeds the paired-phones and scheduled-alerts tables from the devices resource, and
 * syncRefreshing merges both resources' refreshing flags for the Refresh command. Loads start each
 * time the form is shown, and cancelling an alert goes through a destructive confirmation before
 * the store is asked.
 */
#include "NotificationsPane.h"

#include "PhoneTables.h"
#include "PreferencesPane.h"
#include "SavePreference.h"
#include "SettingsContext.h"
#include "SettingsPaneSize.h"
#include "SettingsResourceRows.h"
#include "SettingsSection.h"
#include "UI/SegmentedPicker.h"
#include "SettingsSwitch.h"

#include "App/Model/MacAppModel.h"
#include "App/Model/MacEnvironment.h"
#include "Stores/Devices/MobileDevicesStore.h"
#include "Stores/MacStoreRegistry.h"
#include "Stores/Preferences/PreferencesStore.h"
#include "UI/DestructiveConfirmation.h"
#include "UI/DetachedTask.h"
#include "UI/Layouts.h"
#include "UI/WhileAlive.h"
#include "UI/ErrorAlert.h"
#include "UI/RefreshCommandModifier.h"
#include "UI/StoreHost.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using OrvellaAPI::AICodingAgentQuotaThreshold;
using OrvellaAPI::PreferenceField;

namespace {

// Picker index i stands for thresholds[i] both when saving and when reading back. This order must
// match the 30%, 50% and 80% labels given to the picker.
constexpr AICodingAgentQuotaThreshold thresholds[] = {AICodingAgentQuotaThreshold::thirty,
                                                      AICodingAgentQuotaThreshold::fifty,
                                                      AICodingAgentQuotaThreshold::eighty};

// Moves the control into a new, parentless row beside a plain label; the caller decides where the
// row goes.
QWidget *rowOf(const QString &label, QWidget *control)
{
    auto *row = new QWidget;
    auto *layout = Layouts::row(row, -1, QMargins(0, 2, 0, 2));
    layout->addWidget(new QLabel(label, row));
    layout->addStretch(1);
    control->setParent(row);
    layout->addWidget(control);
    return row;
}

} // namespace

NotificationsForm::NotificationsForm(PreferencesStore &preferences, MobileDevicesStore &devices, Clock clock,
                                     QWidget *parent)
    : QWidget(parent), m_preferences(preferences), m_devices(devices)
{
    setObjectName(QStringLiteral("notificationsForm"));
    SettingsPaneSize::apply(this, SettingsPaneSize::notificationsHeight);

    m_email = new SettingsSwitch(tr("Email Notifications"));
    m_email->setObjectName(QStringLiteral("emailNotifications"));
    m_email->setCheckable(true);
    // Uses clicked rather than toggled: setChecked in syncPreferences does not emit clicked, so
    // loading the preferences never saves them back.
    connect(m_email, &QAbstractButton::clicked, this, [this](bool on) {
        savePreference(m_preferences, PreferenceField::emailNotifications, on);
    });
    auto *email = new SettingsSection(tr("Email"));
    email->addRow(new SettingsResourceRows(preferences.preferences(), tr("No Preferences"), std::nullopt,
                                           rowOf(tr("Email Notifications"), m_email)));

    m_threshold = makeSettingsPicker(tr("AI Coding Agent Quota Threshold"),
                                     {QStringLiteral("30%"), QStringLiteral("50%"), QStringLiteral("80%")});
    m_threshold->setObjectName(QStringLiteral("quotaThreshold"));
    // The index goes straight into thresholds, so the picker must only report 0 to 2.
    connect(m_threshold, &SegmentedPicker::currentIndexChanged, this, [this](int index) {
        savePreference(m_preferences, PreferenceField::aiCodingAgentQuotaThreshold,
                       OrvellaAPI::EnumValue<AICodingAgentQuotaThreshold>(thresholds[index]));
    });
    auto *quota = new SettingsSection(tr("AI Quota Alerts"),
                                      tr("Get notified when your Anthropic API usage reaches the configured threshold."));
    quota->addRow(new SettingsResourceRows(preferences.preferences(), tr("No Preferences"), std::nullopt,
                                           rowOf(tr("AI Coding Agent Quota Threshold"), m_threshold)));

    m_phones = new PairedPhonesTable(devices, clock);
    auto *phones = new SettingsSection(tr("Paired iPhones"), tr("Push notifications are delivered to your iPhone and iPad."));
    phones->addRow(new SettingsResourceRows(devices.devices(), tr("No Paired iPhones"),
                                            tr("Sign in to the Orvella iPhone app to get push notifications."), m_phones));

    // The section holds both the empty-state label and the table block, and syncDevices shows
    // exactly one of them.
    m_alertsSection = new SettingsSection(tr("Scheduled Alerts"), tr("A push notification when a Claude Code usage limit resets."));
    m_alertsSection->setObjectName(QStringLiteral("scheduledAlertsSection"));
    m_noAlerts = new QLabel(tr("No scheduled alerts. They're added when Claude Code nears a usage limit."));
    m_noAlerts->setObjectName(QStringLiteral("noScheduledAlerts"));
    m_noAlerts->setAlignment(Qt::AlignCenter);
    m_noAlerts->setMinimumHeight(44);
    m_noAlerts->setForegroundRole(QPalette::PlaceholderText);
    m_alertsSection->addRow(m_noAlerts);
    m_alertsBlock = new QWidget;
    auto *block = Layouts::column(m_alertsBlock);
    m_alerts = new ScheduledAlertsTable(devices, clock, m_alertsBlock);
    block->addWidget(m_alerts);
    auto *bar = new QHBoxLayout;
    bar->addStretch(1);
    m_cancelAlert = new QPushButton(tr("Cancel Alert…"), m_alertsBlock);
    m_cancelAlert->setObjectName(QStringLiteral("cancelAlertButton"));
    bar->addWidget(m_cancelAlert);
    block->addLayout(bar);
    m_alertsSection->addRow(m_alertsBlock);
    // An empty selection or an alert that has since disappeared resolves to no alert, and the
    // click does nothing.
    connect(m_cancelAlert, &QPushButton::clicked, this, [this] {
        if (const ScheduledAlert *alert = m_alerts->alertsModel()->alert(m_alerts->selectedId().toString()))
            requestCancel(*alert);
    });
    connect(m_alerts, &SettingsTableView::selectedIdChanged, this,
            [this] { m_cancelAlert->setEnabled(m_alerts->selectedId().isValid()); });
    // Row deletes and the table's context menu reach the same confirmation as the button.
    connect(m_alerts, &ScheduledAlertsTable::cancelRequested, this, &NotificationsForm::requestCancel);

    auto *layout = Layouts::column(this);
    layout->addWidget(makeSettingsForm(this, {email, quota, phones, m_alertsSection}));

    m_confirmation = new DestructiveConfirmation(this);
    // Both refresh tasks are created before either is awaited, so the devices refresh is not held
    // back behind the preferences refresh.
    m_refresh = new RefreshCommandModifier(this, [this]() -> QCoro::Task<> {
        QCoro::Task<> preferencesRefresh = m_preferences.preferences().refresh();
        QCoro::Task<> devicesRefresh = m_devices.devices().refresh();
        co_await preferencesRefresh;
        co_await devicesRefresh;
    });
    // This alert reads the preferences store's save error and clears it when dismissed. It is kept
    // in a member so that both showEvent and the errorChanged handler can sync it.
    m_saveAlert = std::make_unique<StoreErrorAlert>(
        this, tr("Couldn't Save Notification Settings"), [&preferences] { return preferences.saves().error(); },
        [&preferences] { preferences.saves().setError(std::nullopt); });
    new StoreErrorAlert(this, tr("Couldn't Update Notifications"), devices.changes());
    // The preferences store is shared with the Preferences tab: only the tab in front shows it.
    connect(&preferences.saves(), &StoreMutations::errorChanged, this, [this] {
        // While hidden, the error is left in the store; the next showEvent syncs it.
        if (isVisible())
            m_saveAlert->sync();
    });
    connect(&preferences.preferences(), &LoadableResourceBase::stateChanged, this, &NotificationsForm::syncPreferences);
    connect(&devices.devices(), &LoadableResourceBase::stateChanged, this, &NotificationsForm::syncDevices);
    connect(&preferences.preferences(), &LoadableResourceBase::isRefreshingChanged, this, &NotificationsForm::syncRefreshing);
    connect(&devices.devices(), &LoadableResourceBase::isRefreshingChanged, this, &NotificationsForm::syncRefreshing);
    // The stores may already hold loaded data, so the form syncs once without waiting for a state
    // change.
    syncPreferences();
    syncDevices();
    syncRefreshing();
}

NotificationsForm::~NotificationsForm() = default;

// On every show, any save error raised while hidden is presented, and each resource is loaded if
// it needs it.
void NotificationsForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_saveAlert->sync();
    startLoadIfNeeded(m_preferences.preferences());
    startLoadIfNeeded(m_devices.devices());
}

void NotificationsForm::syncPreferences()
{
    // Without loaded preferences, the switch and picker keep whatever they showed before.
    const PreferencesData *data = m_preferences.preferences().state().value();
    if (!data)
        return;
    m_email->setChecked(data->values.emailNotifications);
    // A threshold with no known case matches none of the three entries, so the picker keeps its
    // previous selection.
    const auto threshold = data->values.aiCodingAgentQuotaThreshold.knownCase();
    for (int index = 0; index < 3; ++index) {
        if (threshold == thresholds[index])
            m_threshold->setCurrentIndex(index);
    }
}

void NotificationsForm::syncDevices()
{
    const PairedDevicesData *data = m_devices.devices().state().value();
    // With no data, both tables are emptied and the alerts section is hidden. Loaded data with
    // zero alerts shows the section with its empty-state label and hides the table block.
    m_phones->setDevices(data ? data->devices : std::vector<PairedDevice>());
    m_alerts->alertsModel()->setAlerts(data ? data->alerts : std::vector<ScheduledAlert>());
    m_alertsSection->setVisible(data != nullptr);
    const bool hasAlerts = data && !data->alerts.empty();
    m_noAlerts->setVisible(!hasAlerts);
    m_alertsBlock->setVisible(hasAlerts);
    // The model reset may have dropped the selection, so the button is re-enabled from the current
    // selection.
    m_cancelAlert->setEnabled(m_alerts->selectedId().isValid());
}

void NotificationsForm::syncRefreshing()
{
    // The Refresh command shows as refreshing while either resource is refreshing.
    m_refresh->setIsRefreshing(m_preferences.preferences().isRefreshing() || m_devices.devices().isRefreshing());
}

void NotificationsForm::requestCancel(const ScheduledAlert &alert)
{
    // The alert is copied into the cancel action, so the action still holds it after the tables
    // reload. The store call starts, detached, only when the user confirms.
    const auto cancel = whileAlive(&m_devices, [alert](MobileDevicesStore &store) { return store.cancelAlert(alert); });
    m_confirmation->present([] { return tr("Cancel This Alert?"); }, [] { return tr("Cancel Alert"); },
                            [] { return tr("You won't get a notification when this usage limit resets."); },
                            [cancel] { startDetached(cancel); });
}

namespace {

// The form over the registry's preferences and phone stores, rebuilt for new stores.
QWidget *notificationsStoreHost(SettingsContext &context, qint64 userId, NotificationsForm::Clock clock, QWidget *parent)
{
    MacAppModel &model = context.environment.model();
    // The form holds only references to its stores. The pair of shared pointers stored in
    // keepAlive is what keeps both stores alive for as long as the host holds keepAlive.
    auto build = [&model, userId, clock = std::move(clock)](std::shared_ptr<void> &keepAlive) -> QWidget * {
        auto preferences = PreferencesPane::storeFor(model, userId, clock);
        // The devices store is fetched from the registry under its registry key, with a factory
        // that builds it from the network service, the user id and the clock.
        auto devices = model.registry().store<MobileDevicesStore>(
            QString::fromLatin1(MobileDevicesStore::registryKey),
            [&model, userId, clock] { return new MobileDevicesStore(model.services().network(), userId, clock); });
        keepAlive = std::make_shared<std::pair<std::shared_ptr<PreferencesStore>, std::shared_ptr<MobileDevicesStore>>>(
            preferences, devices);
        return new NotificationsForm(*preferences, *devices, clock);
    };
    return new StoreHostBase(model.registry(), build, parent);
}

} // namespace

// The account pane calls this factory with a user id and gets back a store host that builds the
// form for that user.
NotificationsPane::NotificationsPane(SettingsContext &context, NotificationsForm::Clock clock, QWidget *parent)
    : AccountSettingsPane(
          context, SettingsPaneSize::notificationsHeight,
          [&context, clock](qint64 userId, QWidget *parent) -> QWidget * {
              return notificationsStoreHost(context, userId, clock, parent);
          },
          parent)
{
    setObjectName(QStringLiteral("notificationsPane"));
}

#include "moc_NotificationsPane.cpp"
