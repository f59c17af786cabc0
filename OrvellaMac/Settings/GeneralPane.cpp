/*
 * Builds the General Settings pane: a tray toggle, Open at Login with an approval row, stale-data
 * refresh and launcher-badge switches, cache clearing with a timed "Cleared" mark, the app and
 * server version, and link rows. Its form is built by buildForm and can be rebuilt; showState then
 * re-applies the login status, the version line and the mark from the pane's fields, which outlive
 * any one form. The login status is re-read on show and on each window activation. The server
 * version is fetched on each show through a stoppable coroutine that the destructor and the next
 * load cancel. Cache clearing is a detached coroutine that reports back only while the pane
 * exists.
 */
#include "GeneralPane.h"

#include "Core/AppSettings.h"
#include "Core/LogCategory.h"
#include "UI/LinkButton.h"

#include "SettingsFormHost.h"
#include "SettingsPaneSize.h"
#include "SettingsSection.h"
#include "SettingsSwitch.h"

#include "App/Links/ExternalLinks.h"
#include "App/Model/MacAppModel.h"
#include "App/Model/MacEnvironment.h"
#include "Core/Logging.h"
#include "Core/UserDefaults.h"
#include "Services/AvatarImageSession.h"
#include "Services/ServerInfoClient.h"
#include "Stores/StoreError.h"
#include "UI/DestructiveConfirmation.h"
#include "UI/DetachedTask.h"
#include "UI/ErrorAlert.h"
#include "UI/FormActionRow.h"
#include "UI/Labels.h"
#include "UI/Layouts.h"
#include "UI/Palette.h"
#include "UI/PresentedError.h"
#include "UI/StoreHost.h"
#include "UI/SymbolIcon.h"
#include "UI/WindowActivationWatch.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

Q_LOGGING_CATEGORY(lcGeneralPane, "GeneralPane")

#ifndef ORVELLA_BUILD_NUMBER
#define ORVELLA_BUILD_NUMBER ""
#endif

namespace {

using LinkTarget = std::pair<QString, QUrl>;

// A row of the buttons `make` builds, one for each target, each opening its target's address.
template<typename Make>
QWidget *linkTargetRow(std::initializer_list<LinkTarget> targets, int spacing, MacEnvironment &environment,
                       QObject *context, Make make)
{
    // The row widget is made without a parent and handed to the caller.
    auto *line = new QWidget;
    auto *layout = Layouts::row(line, spacing);
    for (const auto &[title, url] : targets) {
        QPushButton *button = make(title, line);
        // Using the context object ties each connection to it, so a click after the context is
        // destroyed opens nothing. Each button keeps its own copy of its URL.
        QObject::connect(button, &QPushButton::clicked, context,
                         [&environment, target = url] { environment.openURL(target); });
        layout->addWidget(button);
    }
    layout->addStretch(1);
    return line;
}

} // namespace

GeneralPane::GeneralPane(MacEnvironment &environment, LoginItemService &loginItems, QWidget *parent)
    : QWidget(parent), m_environment(environment), m_loginItems(loginItems),
      m_serverInfo(std::make_unique<ServerInfoClient>())
{
    setObjectName(QStringLiteral("generalPane"));
    SettingsPaneSize::apply(this, SettingsPaneSize::generalHeight);
    // buildForm is passed as a builder, so the host can call it again to make a fresh form.
    StoreHostBase *form = SettingsFormHost::create(this, [this] { return buildForm(); });
    // A form built for a new language shows what is known, as the first one did.
    connect(form, &StoreHostBase::contentReplaced, this, &GeneralPane::showState);
    // A single-shot timer hides the Cleared mark after clearedMarkMilliseconds.
    m_clearedTimer.setSingleShot(true);
    m_clearedTimer.setInterval(clearedMarkMilliseconds);
    connect(&m_clearedTimer, &QTimer::timeout, this, [this] { setDidClearCache(false); });
    // showState dereferences m_openAtLogin, m_approvalRow, m_clearedMark and m_versionLabel, which
    // only buildForm sets, so it must run after the form is created.
    showState();
    // Re-reads the login item on every activation, so a change made outside the app shows when the
    // user returns.
    connect(new WindowActivationWatch(this), &WindowActivationWatch::windowActivated, this,
            &GeneralPane::refreshLoginItemStatus);
}

QWidget *GeneralPane::buildForm()
{
    // Sections appear in this order, top to bottom.
    return makeSettingsForm(this, {buildMenuBarSection(), buildAppSection(), buildStorageSection(),
                                   buildAboutSection(), buildSupportSection()});
}

void GeneralPane::showState()
{
    showLoginItemStatus();
    showServerVersion();
    // A rebuilt form shows the mark only if the timer from an earlier clearing is still running.
    m_clearedMark->setVisible(m_clearedTimer.isActive());
}

GeneralPane::~GeneralPane()
{
    // Stops a pending version fetch; the coroutine checks this token before touching the pane.
    m_versionLoad.request_stop();
}

// Binds a switch to a stored boolean both ways: the user's flips write the setting, and a change
// of the same setting from elsewhere resets the switch. The second connection uses the switch as
// its context, so it ends with the switch.
SettingsSwitch *GeneralPane::defaultsSwitch(const Setting<bool> &setting, const QString &label)
{
    UserDefaults &defaults = m_environment.defaults();
    auto *toggle = new SettingsSwitch(label);
    toggle->setObjectName(setting.name());
    toggle->setChecked(setting.read(defaults));
    // The setting is captured by value, so the lambda does not depend on the caller's reference.
    connect(toggle, &SettingsSwitch::toggled, this, [&defaults, setting](bool on) { setting.write(defaults, on); });
    connect(&defaults, &UserDefaults::valueChanged, toggle, [&defaults, setting, toggle](const QString &changed) {
        if (changed == setting.name())
            toggle->setChecked(setting.read(defaults));
    });
    return toggle;
}

QWidget *GeneralPane::buildMenuBarSection()
{
    // On Linux desktops the icon sits in the system tray (the panel's status area).
    auto *section = new SettingsSection(tr("System Tray"),
                                        tr("Today's usage, recent sessions and the daemon status, one click away."));
    section->addLabeledRow(tr("Show Orvella in the system tray"),
                           defaultsSwitch(AppSettings::showMenuBarExtra, tr("Show Orvella in the system tray")));
    return section;
}

QWidget *GeneralPane::buildAppSection()
{
    auto *section = new SettingsSection(tr("App"));
    m_openAtLogin = new SettingsSwitch(tr("Open at Login"));
    m_openAtLogin->setObjectName(QStringLiteral("openAtLogin"));
    // Only the user's own flips run the change; showing a status read back does not.
    connect(m_openAtLogin, &SettingsSwitch::clicked, this, &GeneralPane::setOpenAtLogin);
    // The approval row belongs to the login item's row, so hiding it leaves no empty row behind.
    auto *loginRow = new QWidget;
    auto *loginLayout = Layouts::column(loginRow);
    auto *loginSwitchRow = new QHBoxLayout;
    loginSwitchRow->addWidget(Labels::plain(tr("Open at Login"), loginRow), 1);
    loginSwitchRow->addWidget(m_openAtLogin);
    loginLayout->addLayout(loginSwitchRow);
    auto *openLoginItems = new QPushButton(tr("Open Login Items…"));
    // Hands off to the login item service to open the desktop's startup settings.
    connect(openLoginItems, &QPushButton::clicked, this, [this] { m_loginItems.openLoginItemsSettings(); });
    m_approvalRow = new FormActionRow(tr("Waiting for Approval"),
                                      tr("Allow Orvella in your desktop's startup applications settings."),
                                      openLoginItems);
    m_approvalRow->setObjectName(QStringLiteral("loginItemApproval"));
    loginLayout->addWidget(m_approvalRow);
    section->addRow(loginRow);

    auto *refreshLabel = new QWidget;
    auto *refreshText = Layouts::column(refreshLabel, 2, QMargins(0, 2, 0, 2));
    refreshText->addWidget(Labels::plain(tr("Refresh stale data when a window becomes active"), refreshLabel));
    auto *refreshDetail = Labels::plain(tr("Data older than 5 minutes. Off while power saver is on."), refreshLabel);
    refreshDetail->setForegroundRole(QPalette::PlaceholderText);
    refreshText->addWidget(refreshDetail);
    auto *refreshRow = new QWidget;
    auto *refreshLayout = Layouts::row(refreshRow);
    refreshLayout->addWidget(refreshLabel, 1);
    refreshLayout->addWidget(defaultsSwitch(AppSettings::refreshStaleOnActivate,
                                            tr("Refresh stale data when a window becomes active")));
    section->addRow(refreshRow);

    // Uses the same stored setting as the other switches; its extra handler is added below.
    SettingsSwitch *badge = defaultsSwitch(AppSettings::showsDockBadge,
                                           tr("Show unread count on the launcher icon"));
    // Connected after defaultsSwitch's own handler, so it runs once the setting has been written,
    // and the badge is redrawn at once with the current unread count.
    connect(badge, &SettingsSwitch::toggled, this, [this] {
        AccountStatusController &status = m_environment.model().accountStatus();
        status.updateDockBadge(status.unreadNotificationCount());
    });
    section->addLabeledRow(tr("Show unread count on the launcher icon"), badge);
    return section;
}

QWidget *GeneralPane::buildStorageSection()
{
    auto *section = new SettingsSection(tr("Storage"));
    auto *accessory = new QWidget;
    auto *row = Layouts::row(accessory, 8);
    // The mark starts hidden and is shown only by setDidClearCache.
    m_clearedMark = new QWidget(accessory);
    m_clearedMark->setObjectName(QStringLiteral("clearedMark"));
    auto *mark = Layouts::row(m_clearedMark, 4);
    // The mark's icon and text share the palette's success color.
    const QColor green = Palette::color(Palette::success, palette());
    auto *markIcon = new QLabel(m_clearedMark);
    markIcon->setPixmap(SymbolIcon::pixmap(QStringLiteral("checkmark.circle.fill"), 14, green));
    mark->addWidget(markIcon);
    auto *markText = Labels::plain(tr("Cleared"), m_clearedMark);
    QPalette markPalette = markText->palette();
    markPalette.setColor(QPalette::WindowText, green);
    markText->setPalette(markPalette);
    mark->addWidget(markText);
    m_clearedMark->hide();
    row->addWidget(m_clearedMark);
    auto *clear = new QPushButton(tr("Clear Cache…"), accessory);
    clear->setObjectName(QStringLiteral("clearCache"));
    connect(clear, &QPushButton::clicked, this, &GeneralPane::confirmClearCache);
    row->addWidget(clear);
    section->addRow(new FormActionRow(tr("Cached Data"), tr("Server responses and avatars saved on this computer."),
                                      accessory));
    return section;
}

QWidget *GeneralPane::buildAboutSection()
{
    auto *section = new SettingsSection(tr("About"));
    auto *about = new QWidget;
    auto *row = Layouts::row(about, 14, QMargins(0, 4, 0, 4));
    auto *icon = new QLabel(about);
    // The pixmap and the label are both fixed at 44 pixels, so the row's height does not depend on
    // the icon's sizes.
    icon->setPixmap(QApplication::windowIcon().pixmap(44, 44));
    icon->setFixedSize(44, 44);
    row->addWidget(icon);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto *name = Labels::plain(tr("Orvella for Linux"), about);
    QFont headline = name->font();
    headline.setBold(true);
    name->setFont(headline);
    texts->addWidget(name);
    // Starts empty; showServerVersion fills it from showState and again once the fetch ends.
    m_versionLabel = Labels::selectable(Labels::secondary(Labels::plain(QString(), about, QStringLiteral("versionLine"))));
    texts->addWidget(m_versionLabel);
    row->addLayout(texts, 1);
    section->addRow(about);

    // LinkButton for the About links; the Support section passes plain push buttons to the same
    // helper.
    const auto link = [](const QString &title, QWidget *parent) { return new LinkButton(title, parent); };
    section->addRow(linkTargetRow({{tr("Website"), ExternalLinks::website()},
                                   {tr("Privacy Policy"), ExternalLinks::privacyPolicy()},
                                   {tr("Terms of Service"), ExternalLinks::termsOfService()},
                                   {tr("FAQ"), ExternalLinks::faq()},
                                   {tr("GitHub"), ExternalLinks::sourceOrganization()}},
                                  16, m_environment, this, link));
    return section;
}

QWidget *GeneralPane::buildSupportSection()
{
    auto *section = new SettingsSection(tr("Support"));
    const auto button = [](const QString &title, QWidget *parent) { return new QPushButton(title, parent); };
    section->addRow(linkTargetRow({{tr("Contact Support"), ExternalLinks::supportEmail()},
                                   {tr("Documentation"), ExternalLinks::documentation()},
                                   {tr("Report an Issue"), ExternalLinks::cliIssues()}},
                                  8, m_environment, this, button));
    return section;
}

QString GeneralPane::appVersion()
{
    const QString shortVersion = QCoreApplication::applicationVersion();
    const QString build = QStringLiteral(ORVELLA_BUILD_NUMBER);
    // Example: version "2.3.0" and build "412" give "2.3.0 (412)"; an empty version or build shows
    // "?" in its place, as when no build number is defined at compile time.
    return QStringLiteral("%1 (%2)").arg(shortVersion.isEmpty() ? QStringLiteral("?") : shortVersion,
                                         build.isEmpty() ? QStringLiteral("?") : build);
}

QString GeneralPane::versionLine(const QString &appVersion, const ServerVersion &server)
{
    const QString app = tr("Version %1").arg(appVersion);
    // Example: while loading the line reads "Version 2.3.0 (412)", once loaded "Version 2.3.0
    // (412) · Server 1.8.0", and after a failure "… · Server Unavailable".
    switch (server.kind) {
    case ServerVersion::Kind::Loading:
        return app;
    case ServerVersion::Kind::Loaded:
        return tr("%1 \u00b7 %2").arg(app, tr("Server %1").arg(server.text));
    case ServerVersion::Kind::Unavailable:
        return tr("%1 \u00b7 %2").arg(app, tr("Server %1").arg(tr("Unavailable")));
    }
    // Reached only for a kind outside the enumerators.
    return app;
}

void GeneralPane::showServerVersion()
{
    m_versionLabel->setText(versionLine(appVersion(), m_serverVersion));
}

void GeneralPane::showLoginItemStatus()
{
    using Status = LoginItemService::Status;
    // A login item that waits for approval counts as on, so the switch shows checked while the
    // approval row explains why.
    m_openAtLogin->setChecked(m_loginItemStatus == Status::Enabled || m_loginItemStatus == Status::RequiresApproval);
    m_approvalRow->setVisible(m_loginItemStatus == Status::RequiresApproval);
}

void GeneralPane::refreshLoginItemStatus()
{
    // Reads the status synchronously from the service each time.
    m_loginItemStatus = m_loginItems.status();
    showLoginItemStatus();
}

void GeneralPane::setOpenAtLogin(bool open)
{
    // Any exception from registering or unregistering is caught here and turned into a logged
    // message and an alert.
    try {
        if (open)
            m_loginItems.registerItem();
        else
            m_loginItems.unregisterItem();
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        const StoreError error = StoreError::fromError(failure);
        logCritical(lcGeneralPane, "Changing the login item failed: %s", qUtf8Printable(Log::priv(error.message())));
        // The alert title follows the direction the user asked for, not the state before the
        // change.
        showErrorAlert(this, PresentedError::fromFailure(open ? tr("Couldn't Turn On Open at Login")
                                                              : tr("Couldn't Turn Off Open at Login"),
                                                         failure));
    }
    // The switch always ends on the real state: it snaps back after a failure.
    refreshLoginItemStatus();
}

void GeneralPane::confirmClearCache()
{
    // Parented to the pane and deleted on close; open() keeps it window-modal without blocking
    // this call.
    auto *dialog = new QMessageBox(QMessageBox::Warning, tr("Clear Cache?"), tr("Clear Cache?"), QMessageBox::NoButton,
                                   this);
    dialog->setObjectName(QStringLiteral("clearCacheConfirmation"));
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setTextFormat(Qt::PlainText);
    dialog->setInformativeText(
        tr("Responses and avatars are removed and loaded again as needed. Your account data isn't affected."));
    QPushButton *clear = dialog->addButton(tr("Clear Cache"), QMessageBox::DestructiveRole);
    clear->setObjectName(QStringLiteral("destructiveButton"));
    // Return must not clear the cache: Cancel is the default.
    QPushButton *cancel = dialog->addButton(QMessageBox::Cancel);
    dialog->setDefaultButton(cancel);
    dialog->setEscapeButton(cancel);
    DestructiveConfirmation::shape(dialog);
    // Only the destructive button starts the clearing; Cancel and Escape just close the dialog.
    connect(clear, &QPushButton::clicked, this, &GeneralPane::clearCaches);
    dialog->open();
}

void GeneralPane::clearCaches()
{
    // Not tied to the pane: closing the window does not stop a clearing that has begun; a
    // failure is shown while the pane is open.
    detachWithAlert(clearAll(&m_environment.model(), &m_environment.avatarImageSession(), this), this);
}

// Coroutines that outlive the call that starts them take what they need as parameters: a
// lambda's captures do not live in the coroutine frame.
QCoro::Task<> GeneralPane::clearAll(MacAppModel *model, AvatarImageSession *avatars, QPointer<GeneralPane> self)
{
    // Avatars are cleared synchronously before the network cache is awaited.
    avatars->clearCache();
    // The network cache clearing is awaited before the registry is reset.
    co_await model->services().network().clearCache();
    MacStoreRegistry &registry = model->registry();
    // Resets the registry for the account it already holds, so that account's stores start over.
    registry.reset(registry.accountId());
    logInfo(lcGeneralPane, "Cache cleared");
    // The pointer is null if the pane was destroyed while the clearing ran; the mark is then
    // skipped.
    if (self)
        self->setDidClearCache(true);
}

void GeneralPane::setDidClearCache(bool cleared)
{
    // A second clearing while the mark shows does not lengthen it.
    if (m_clearedMark->isVisibleTo(this) == cleared)
        return;
    m_clearedMark->setVisible(cleared);
    if (cleared)
        m_clearedTimer.start();
}

void GeneralPane::loadServerVersion()
{
    // Each load cancels the previous one and takes a fresh stop source, so only the latest fetch
    // can write the result.
    m_versionLoad.request_stop();
    m_versionLoad = std::stop_source();
    detach(fetchServerVersion(m_serverInfo.get(), this, m_versionLoad.get_token()), this, {});
}

QCoro::Task<> GeneralPane::fetchServerVersion(ServerInfoClient *client, QPointer<GeneralPane> self, std::stop_token stop)
{
    ServerVersion version;
    try {
        const ServerInfoResponse info = co_await client->fetchServerInfo(stop);
        // Example: with no version and the commit "a1b2c3d4e5f6", the line shows "a1b2c3d".
        version = {ServerVersion::Kind::Loaded, info.version.isEmpty() ? info.gitCommit.left(7) : info.version};
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        // A cancelled fetch, a stop request or a destroyed pane leaves the shown state as it was,
        // without logging.
        if (!self || stop.stop_requested() || isCancellationError(failure))
            co_return;
        logCritical(lcGeneralPane, "Failed to fetch the server version: %s",
                   qUtf8Printable(Log::priv(StoreError::fromError(failure).message())));
        version = {ServerVersion::Kind::Unavailable, {}};
    }
    // Checked again after a successful await, because a stop may be requested or the pane
    // destroyed while the fetch runs.
    if (!self || stop.stop_requested())
        co_return;
    self->m_serverVersion = version;
    self->showServerVersion();
}

void GeneralPane::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    loadServerVersion();
    // Only when the window is active; otherwise the activation watch refreshes the status once the
    // window is activated.
    if (window()->isActiveWindow())
        refreshLoginItemStatus();
}

#include "moc_GeneralPane.cpp"
