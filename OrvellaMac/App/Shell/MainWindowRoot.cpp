/*
 * Picks what a main window shows from three inputs (whether launch work has run together with
 * whether the stored session has been restored, whether the user is authenticated, and the local
 * setup gate) and swaps the matching content into a stacked layout whenever that result changes.
 * Launch work starts on first show, and the beacon and setup check wait until the first frame has
 * painted. On entering the ready phase it restores the stored sidebar selection and opens a parked
 * deep link. It also owns a window-modal challenge sheet and a checkout error alert, each tracked
 * by one pointer and rebuilt or dropped when its source changes.
 */
#include "MainWindowRoot.h"

#include "Core/AppSettings.h"
#include "KeychainNoticeAlert.h"
#include "LaunchingView.h"
#include "App/Model/MacAppModel.h"
#include "App/Model/MacEnvironment.h"
#include "App/Navigation/MacRouter.h"
#include "MainSplitView.h"
#include "Stores/WebLinks.h"

#include "Core/UserDefaults.h"
#include "Services/AuthService.h"
#include "Services/BeaconService.h"
#include "Services/NetworkService.h"

#include "Screens/SignIn/EmailSignInSheet.h"
#include "Screens/SignIn/RegulationSheet.h"
#include "Screens/SignIn/WelcomeView.h"
#include "Screens/SetupAssistant/SetupAssistantView.h"
#include "UI/DetachedTask.h"
#include "UI/FirstFrameWait.h"
#include "UI/WindowActivationWatch.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedLayout>
#include <QVBoxLayout>

#include <QCoroCore>

#include <utility>

MainWindowRoot::MainWindowRoot(MacEnvironment &environment, SceneStorage storage, NavigatorFactory navigator,
                               QWidget *parent)
    : QWidget(parent)
    , m_environment(environment)
    , m_storage(std::move(storage))
    , m_navigator(std::move(navigator))
    , m_layout(new QStackedLayout(this))
{
    setObjectName(QStringLiteral("mainWindowRoot"));
    setMinimumSize(900, 600);
    m_layout->setContentsMargins(0, 0, 0, 0);

    MacAppModel &model = m_environment.model();
    AuthService &auth = model.services().auth();
    // Many signals lead to updatePhase; it compares against the shown phase, so a notification
    // that changes nothing swaps nothing.
    connect(&auth, &AuthService::isAuthenticatedChanged, this, &MainWindowRoot::updatePhase);
    connect(&model.localSetup(), &LocalSetupService::gateChanged, this, &MainWindowRoot::updatePhase);
    connect(&auth, &AuthService::currentUserChanged, this, &MainWindowRoot::syncRegistryAccount);
    connect(&auth, &AuthService::hasRestoredChanged, this, &MainWindowRoot::updatePhase);
    connect(&model.router(), &MacRouter::selectionChanged, this, &MainWindowRoot::persistSelection);
    connect(&model.services().beacon(), &BeaconService::pendingChallengesChanged, this, &MainWindowRoot::syncChallenge);
    connect(this, &MainWindowRoot::phaseChanged, this, &MainWindowRoot::syncChallenge);
    connect(&model.checkoutCoordinator(), &CheckoutCoordinator::errorChanged, this, &MainWindowRoot::syncCheckoutAlert);
    connect(qApp, &QGuiApplication::applicationStateChanged, this, &MainWindowRoot::applicationStateChanged);
    // m_hasLaunched is still false here, so this always builds the launching content and the
    // layout is never empty.
    updatePhase();
    // An error set before this window existed gets its alert at once.
    syncCheckoutAlert();
    new KeychainNoticeAlert(auth, this);
    // Only activations are reported, so the inactive branch of handleWindowActiveChange is never
    // taken from here.
    connect(new WindowActivationWatch(this), &WindowActivationWatch::windowActivated, this,
            [this] { handleWindowActiveChange(true); });
}

// Checked in order: launch, then authentication, then gate. Launched, authenticated and gate
// checking gives launching; launched, signed out and gate blocked gives signIn, because the gate
// is never consulted while signed out.
MainWindowRoot::Phase MainWindowRoot::phaseFor(bool hasLaunched, bool isAuthenticated, LocalSetupService::Gate gate)
{
    if (!hasLaunched)
        return Phase::launching;
    if (!isAuthenticated)
        return Phase::signIn;
    switch (gate) {
    case LocalSetupService::Gate::checking:
        return Phase::launching;
    case LocalSetupService::Gate::blocked:
        return Phase::setup;
    case LocalSetupService::Gate::passed:
        return Phase::ready;
    }
    // Reached only by a value outside the enum's named cases.
    return Phase::launching;
}

QString MainWindowRoot::phaseName(Phase phase)
{
    switch (phase) {
    case Phase::launching:
        return QStringLiteral("launching");
    case Phase::signIn:
        return QStringLiteral("signIn");
    case Phase::setup:
        return QStringLiteral("setup");
    case Phase::ready:
        return QStringLiteral("ready");
    }
    return {};
}

MainWindowRoot::Phase MainWindowRoot::phase() const
{
    MacAppModel &model = m_environment.model();
    // Launching until the stored session has been read from the keychain as well.
    const AuthService &auth = model.services().auth();
    // Launched but not yet restored gives launching, whatever isAuthenticated says, so the sign-in
    // screen does not show before the keychain has answered.
    return phaseFor(m_hasLaunched && auth.hasRestored(), auth.isAuthenticated(), model.localSetup().gate());
}

void MainWindowRoot::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Every show calls start; its m_started guard makes the launch work run once.
    start();
}

void MainWindowRoot::start()
{
    if (m_started)
        return;
    m_started = true;
    // Runs before the first paint and may already move past launching if the session was restored
    // earlier.
    runLaunchTask();
    // The rest waits until the window has painted its first frame, which shows the launching
    // phase meanwhile.
    FirstFrameWait::start(this, this, [this] { runAfterFirstFrame(); });
}

void MainWindowRoot::runLaunchTask()
{
    m_hasLaunched = true;
    updatePhase();
    MacAppModel &model = m_environment.model();
    // Claimed at once, so that two windows starting together send one beacon.
    if (model.didSendBeacon())
        return;
    // The flag lives on the shared model, so only the window that claims it sends; m_sendsBeacon
    // remembers that this one did.
    model.setDidSendBeacon(true);
    m_sendsBeacon = true;
}

void MainWindowRoot::runAfterFirstFrame()
{
    // The beacon is the first network request, the set-up check starts a login shell (a fork of
    // this whole process): neither stands before the window's first frame.
    if (std::exchange(m_sendsBeacon, false))
        detachWithAlert(m_environment.model().services().beacon().send(), this);
    runSetupCheckTask();
}

void MainWindowRoot::runSetupCheckTask()
{
    LocalSetupService &setup = m_environment.model().localSetup();
    // A passed gate needs no check; checking or blocked starts one.
    if (setup.gate() == LocalSetupService::Gate::passed)
        return;
    detachWithAlert(setup.check(), this);
}

void MainWindowRoot::applicationStateChanged(Qt::ApplicationState state)
{
    LocalSetupService &setup = m_environment.model().localSetup();
    // One check at a time: a check finishes before the next activation may start another.
    if (!m_started || state != Qt::ApplicationActive || m_activationCheckRunning
        || setup.gate() != LocalSetupService::Gate::blocked)
        return;
    m_activationCheckRunning = true;
    detachWithAlert(setup.check(), this, [this] { m_activationCheckRunning = false; });
}

void MainWindowRoot::updatePhase()
{
    const Phase current = phase();
    if (m_shownPhase == current)
        return;
    // Requires an earlier shown phase, so only a transition into ready, not the first content
    // built, restores selection and opens links.
    const bool becameReady = m_shownPhase.has_value() && current == Phase::ready;
    m_shownPhase = current;
    QWidget *content = makeContent(current);
    // The new content becomes current before the old one goes, and deleteLater defers destruction
    // until control returns to the event loop, so the old content may still be the sender of the
    // signal that led here.
    m_layout->addWidget(content);
    m_layout->setCurrentWidget(content);
    if (m_content)
        m_content->deleteLater();
    m_content = content;
    // Emitted before handleReadyPhase, so listeners such as the window title and the challenge
    // sheet see the new phase first.
    Q_EMIT phaseChanged(current);
    if (becameReady)
        handleReadyPhase();
}

QWidget *MainWindowRoot::makeContent(Phase phase)
{
    QWidget *content = nullptr;
    switch (phase) {
    case Phase::launching:
        // Given the auth service so the launching view can report a keychain wait.
        content = new OnboardingBackdrop(new LaunchingView(&m_environment.model().services().auth()));
        break;
    case Phase::signIn: {
        AppServices &services = m_environment.model().services();
        content = new OnboardingBackdrop(new WelcomeView(services.auth(), m_environment.defaults(), services.browser()));
        break;
    }
    case Phase::setup: {
        AppServices &services = m_environment.model().services();
        BrowserOpener &browser = services.browser();
        auto *assistant = new SetupAssistantView(m_environment.model().localSetup(), services.auth(), services.network());
        connect(assistant, &SetupAssistantView::openLinkRequested, assistant,
                [&browser](const QUrl &url) { browser.open(url); });
        content = new OnboardingBackdrop(assistant);
        // The card keeps its own size, centred on the backdrop.
        content->layout()->setAlignment(assistant, Qt::AlignCenter);
        break;
    }
    case Phase::ready:
        content = new MainSplitView(m_environment, m_storage, m_navigator);
        break;
    }
    // Keeps a name the content set itself (a split view calls itself "mainSplitView"); otherwise
    // it gets, for example, "phase-signIn".
    content->setObjectName(content->objectName().isEmpty() ? QStringLiteral("phase-") + phaseName(phase)
                                                            : content->objectName());
    content->setProperty("phase", phaseName(phase));
    return content;
}

void MainWindowRoot::handleReadyPhase()
{
    MacRouter &router = m_environment.model().router();
    // With nothing stored the selection is "overview"; a raw value fromRawValue does not recognise
    // yields nothing and leaves the router as it is.
    const auto stored = MacSidebarItems::fromRawValue(m_storage.stringValue(QLatin1String(selectionKey),
                                                                            QStringLiteral("overview")));
    // Skipped when paths are already pushed or the selection already matches, which also avoids a
    // needless selectionChanged and the write persistSelection would make.
    if (stored && router.paths().isEmpty() && router.selection() != *stored)
        router.setSelection(*stored);
    // After the restore, so that a parked link decides the final selection.
    if (const auto pending = router.pendingDestination()) {
        const DeepLinkDestination destination = *pending;
        // Cleared before opening, so anything open puts into the pending slot is not wiped
        // afterwards.
        router.setPendingDestination(std::nullopt);
        m_navigator().open(destination);
    }
}

void MainWindowRoot::handleWindowActiveChange(bool active)
{
    // Refreshes only in the ready phase, only with the setting on, and never when reduced
    // resources are preferred.
    if (!active || phase() != Phase::ready)
        return;
    if (!AppSettings::refreshStaleOnActivate.read(m_environment.defaults()))
        return;
    if (m_environment.prefersReducedResources())
        return;
    detachWithAlert(m_environment.model().accountStatus().refreshIfStale(), this);
}

void MainWindowRoot::persistSelection()
{
    // Each selection change is written to this window's scene storage, which handleReadyPhase
    // reads back.
    m_storage.setValue(QLatin1String(selectionKey),
                       MacSidebarItems::rawValue(m_environment.model().router().selection()));
}

void MainWindowRoot::syncRegistryAccount()
{
    MacAppModel &model = m_environment.model();
    const std::optional<qint64> id = model.services().auth().currentUserId();
    // Only a different id resets the registry; the same id, including no user on both sides, keeps
    // it.
    if (id != model.registry().accountId())
        model.registry().reset(id);
}

void MainWindowRoot::syncChallenge()
{
    BeaconService &beacon = m_environment.model().services().beacon();
    // At most the first pending challenge is shown, and only while ready.
    const bool wanted = phase() == Phase::ready && !beacon.pendingChallenges().isEmpty();
    if (!wanted) {
        // Outside the ready phase the challenge stays pending and comes back later.
        if (m_challengeSheet) {
            // Disconnected first so its finished handler cannot dismiss the challenge, which stays
            // pending.
            m_challengeSheet->disconnect(this);
            m_challengeSheet->deleteLater();
            m_challengeSheet = nullptr;
        }
        return;
    }
    // One sheet at a time; later challenges wait for this one to be dismissed.
    if (m_challengeSheet)
        return;
    AppServices &services = m_environment.model().services();
    auto *sheet = new RegulationSheet(beacon.pendingChallenges().first(), services.network(), services.auth(), window());
    sheet->setWindowModality(Qt::WindowModal);
    m_challengeSheet = sheet;
    // Dismissed: the first challenge is dropped and the next one, if any, follows.
    connect(sheet, &QDialog::finished, this, [this, sheet] {
        // A sheet already dropped or replaced must not dismiss a challenge.
        if (m_challengeSheet != sheet)
            return;
        m_challengeSheet = nullptr;
        sheet->deleteLater();
        m_environment.model().services().beacon().dismissCurrentChallenge();
    });
    sheet->open();
}

void MainWindowRoot::syncCheckoutAlert()
{
    // Every error change rebuilds the alert; the old one is disconnected first so its finished
    // handler cannot clear the new error.
    if (m_checkoutAlert) {
        m_checkoutAlert->disconnect(this);
        m_checkoutAlert->deleteLater();
        m_checkoutAlert = nullptr;
    }
    CheckoutCoordinator &checkout = m_environment.model().checkoutCoordinator();
    if (!checkout.error())
        return;
    const CheckoutError error = *checkout.error();
    // The description is the alert's title; a checkout error has no further message.
    auto *alert = new QMessageBox(QMessageBox::Warning, QString(), error.errorDescription(), QMessageBox::NoButton, window());
    alert->setObjectName(QStringLiteral("checkoutErrorAlert"));
    alert->setTextFormat(Qt::PlainText);
    alert->setWindowModality(Qt::WindowModal);
    QPushButton *openSettings = nullptr;
    // Only a missing email offers the extra button; every other kind shows OK alone.
    if (error.kind() == CheckoutError::Kind::emailMissing) {
        openSettings = alert->addButton(tr("Open %1").arg(WebLinks::webSiteBaseURL().host()), QMessageBox::ActionRole);
        openSettings->setObjectName(QStringLiteral("checkoutOpenEmailSettings"));
    }
    QPushButton *ok = alert->addButton(tr("OK"), QMessageBox::RejectRole);
    ok->setObjectName(QStringLiteral("checkoutErrorOK"));
    alert->setDefaultButton(ok);
    alert->setEscapeButton(ok);
    m_checkoutAlert = alert;
    connect(alert, &QMessageBox::finished, this, [this, alert, openSettings] {
        // A stale alert, already replaced, neither opens settings nor clears the current error.
        if (m_checkoutAlert != alert)
            return;
        m_checkoutAlert = nullptr;
        alert->deleteLater();
        CheckoutCoordinator &coordinator = m_environment.model().checkoutCoordinator();
        // openSettings is null for other kinds, so only a click on that button opens the settings.
        if (openSettings && alert->clickedButton() == openSettings)
            coordinator.openEmailSettings();
        // Closing the alert, by either button, clears the error.
        coordinator.setError(std::nullopt);
    });
    alert->open();
}

#include "moc_MainWindowRoot.cpp"
