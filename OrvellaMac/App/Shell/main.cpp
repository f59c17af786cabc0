#include "AppWindows.h"
#include "InterfaceTranslation.h"
#include "UI/ApplicationStyle.h"
#include "Services/AvatarImageSession.h"
#include "Platform/DesktopLinkLauncher.h"
#include "Platform/DockBadge.h"
#include "App/Model/MacAppModel.h"
#include "App/Model/MacEnvironment.h"
#include "App/Navigation/MacRouter.h"
#include "App/Navigation/SettingsRouter.h"

#include "Core/DetachedTask.h"
#include "Core/LogCategory.h"
#include "Core/UserDefaults.h"
#include "Platform/DesktopApplicationBus.h"
#include "Platform/LinkReceiver.h"
#include "Platform/PowerProfileMonitor.h"
#include "Services/SecretServiceBackend.h"
#include "UI/FirstFrameWait.h"
#include "UI/FirstUseWarmup.h"
#include "UI/FontDatabasePreload.h"
#include "UI/Palette.h"
#ifdef ORVELLA_HAVE_FIDO2
#include "Platform/SecurityKeyAuthenticator.h"
#include "UI/PasskeySheetPresenter.h"
#endif
#include "UI/TableTabNavigation.h"
#include "UI/ToolbarTabOrder.h"

#include <QApplication>
#include <QDBusConnection>
#include <QElapsedTimer>
#include <QIcon>
#include <QLocale>

Q_LOGGING_CATEGORY(lcStartup, "Startup", QtWarningMsg)

namespace {

// Time since main() began, for the start-up marks ("Startup.debug=true" shows them).
QElapsedTimer startupClock;

void markStartup(const char *step)
{
    logDebug(lcStartup, "%s at %lld ms", step, startupClock.elapsed());
}

} // namespace

int main(int argc, char *argv[])
{
    startupClock.start();
    QApplication app(argc, argv);
    markStartup("application");
    QApplication::setOrganizationName(QStringLiteral("Orvella"));
    QApplication::setApplicationName(QStringLiteral("Orvella"));
    QApplication::setApplicationDisplayName(QStringLiteral("Orvella"));
    QApplication::setApplicationVersion(QStringLiteral(ORVELLA_VERSION));
    // The desktop entry is named after the bus name, as D-Bus activation requires.
    QApplication::setDesktopFileName(QString::fromLatin1(DesktopApplicationBus::serviceName));
    // Before the first window: its menu bar would otherwise read an icon it rarely shows.
    if (ApplicationStyle *style = ApplicationStyle::wrappingApplicationStyle())
        QApplication::setStyle(style);
    Palette::keepPlaceholderTextReadable();
    TableTabNavigation::install();
    ToolbarTabOrder::install();
    markStartup("palette");

    // One running instance: a later launch hands its links over and ends.
    const QList<QUrl> launchLinks = LinkReceiver::linksInArguments(QApplication::arguments());
    LinkReceiver receiver;
    const bool listening = receiver.listen();
    if (!listening && LinkReceiver::forward(receiver.socketPath(), launchLinks))
        return 0;
    // The socket settles it only in the desktop's own runtime folder. Without one (no
    // XDG_RUNTIME_DIR, as from some terminals) an instance started with it listens elsewhere:
    // the bus name it holds is the second check.
    if (!listening || !LinkReceiver::isInDesktopRuntimeFolder(receiver.socketPath())) {
        if (DesktopApplicationBus::handOver(QDBusConnection::sessionBus(), launchLinks))
            return 0;
    }
    markStartup("single instance");
    // Meanwhile the model and the window are built: their first text finds the fonts read.
    FontDatabasePreload::start();

    UserDefaults defaults;
    SecretServiceBackend keychain;
    keychain.hold();
    DesktopLinkLauncher links;
    LauncherEntryDockBadge dockBadge;
    AppPlatform platform{keychain, links, dockBadge, defaults};
    platform.crashReporting = CrashReporting::buildInfo();
#ifdef ORVELLA_HAVE_FIDO2
    // Passkeys on FIDO2 security keys; without libfido2 the application offers none.
    SecurityKeyAuthenticator securityKeys;
    PasskeySheetPresenter passkeySheets(securityKeys);
    platform.passkeys = &securityKeys;
#endif

    // The routers outlive the model that hands them out.
    MacRouter router;
    SettingsRouter settingsRouter;
    MacAppModel model(platform, {router, settingsRouter, router});
    markStartup("application model");
    AvatarImageSession avatars;
    PowerProfileMonitor powerProfile;
    MacEnvironment environment(model, defaults, avatars, &powerProfile);
    markStartup("environment");
    // Every window follows the chosen interface language at once: the locale for numbers and
    // dates, the translators for the texts.
    InterfaceTranslation translation;
    translation.follow(environment);
    markStartup("translation");

    AppWindows windows(environment);
    markStartup("windows");
    QObject::connect(&receiver, &LinkReceiver::linkReceived, &windows, &AppWindows::handleLink);
    QObject::connect(&receiver, &LinkReceiver::activationRequested, &windows,
                     [&windows] { windows.navigator().showMainWindow(); });
    // Desktops that honour DBusActivatable hand links over the session bus; the command line
    // and the local socket remain for the others.
    DesktopApplicationBus applicationBus;
    QObject::connect(&applicationBus, &DesktopApplicationBus::linkReceived, &windows, &AppWindows::handleLink);
    QObject::connect(&applicationBus, &DesktopApplicationBus::activationRequested, &windows,
                     [&windows] { windows.navigator().showMainWindow(); });

    windows.openMainWindow();
    markStartup("main window");
    // After the first frame, which shows the launching phase meanwhile: the window icon loads the
    // SVG icon engine and searches the icon theme; the tray icon searches it too and asks the
    // session bus for a tray host (it takes the window icon, so it follows it); the keychain's
    // first exchange opens an encrypted session with the Secret Service; the power
    // profile and taking the bus name are blocking exchanges with the system and session bus;
    // checking the local set-up starts a login shell (a fork of this whole process). Links that
    // arrive before then come through the command line or the local socket. Made after the main
    // window's own waits, this one runs before them, so "first paint" (logged with
    // ORVELLA_REPORT_FIRST_PAINT=1 and the Startup debug category on, which the start-up
    // benchmark waits for) counts none of their work.
    FirstFrameWait::start(windows.mainWindow(), &windows,
                          [&model, &windows, &applicationBus, &keychain, &powerProfile] {
        if (qEnvironmentVariableIntValue("ORVELLA_REPORT_FIRST_PAINT") == 1)
            markStartup("first paint");
        QApplication::setWindowIcon(QIcon::fromTheme(QString::fromLatin1(DesktopApplicationBus::serviceName),
                                                     QIcon(QStringLiteral(":/icons/dev.orvella.desktop.svg"))));
        windows.startMenuBarExtra();
        keychain.release();
        powerProfile.start();
        applicationBus.publish(QDBusConnection::sessionBus());
        markStartup("session bus");
        detach(model.localSetup().check(), &windows, {});
        FirstUseWarmup::start(&windows);
    });
    for (const QUrl &link : launchLinks)
        windows.handleLink(link);
    return app.exec();
}
