#include "AppWindows.h"
#include "Services/AvatarImageSession.h"
#include "App/Links/DesktopLinkLauncher.h"
#include "Platform/DockBadge.h"
#include "App/Model/MacAppModel.h"
#include "App/Model/MacEnvironment.h"

#include "Core/DetachedTask.h"
#include "Core/UserDefaults.h"
#include "Platform/DesktopApplicationBus.h"
#include "Platform/LinkReceiver.h"
#include "Platform/PowerProfileMonitor.h"
#include "Services/QtKeychainBackend.h"

#include <QApplication>
#include <QDBusConnection>
#include <QIcon>
#include <QLocale>
#include <QTranslator>

namespace {

// The locale and the translation follow the chosen interface language for every window;
// English, the source language, needs no translation file.
void applyLanguage(const MacEnvironment &environment, QTranslator &translator)
{
    const QLocale locale = environment.locale();
    QLocale::setDefault(locale);
    QCoreApplication::removeTranslator(&translator);
    if (translator.load(locale, QStringLiteral("orvella"), QStringLiteral("_"), QStringLiteral(":/i18n")))
        QCoreApplication::installTranslator(&translator);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Orvella"));
    QApplication::setApplicationName(QStringLiteral("Orvella"));
    QApplication::setApplicationDisplayName(QStringLiteral("Orvella"));
    QApplication::setApplicationVersion(QStringLiteral(ORVELLA_VERSION));
    // The desktop entry is named after the bus name, as D-Bus activation requires.
    QApplication::setDesktopFileName(QString::fromLatin1(DesktopApplicationBus::serviceName));
    QApplication::setWindowIcon(QIcon::fromTheme(QString::fromLatin1(DesktopApplicationBus::serviceName),
                                                 QIcon(QStringLiteral(":/icons/dev.orvella.desktop.svg"))));

    // One running instance: a later launch hands its links over and ends.
    const QList<QUrl> launchLinks = LinkReceiver::linksInArguments(QApplication::arguments());
    LinkReceiver receiver;
    if (!receiver.listen()) {
        if (LinkReceiver::forward(receiver.socketPath(), launchLinks))
            return 0;
    }

    UserDefaults defaults;
    QtKeychainBackend keychain;
    DesktopLinkLauncher links;
    LauncherEntryDockBadge dockBadge;
    AppPlatform platform{keychain, links, dockBadge, defaults};
    platform.crashReporting = CrashReporting::buildInfo();

    MacAppModel model(platform);
    AvatarImageSession avatars;
    PowerProfileMonitor powerProfile;
    MacEnvironment environment(model, defaults, avatars, &powerProfile);
    QTranslator translator;
    applyLanguage(environment, translator);
    QObject::connect(&model.services().language(), &LanguageService::selectedLanguageChanged, &app,
                     [&environment, &translator] { applyLanguage(environment, translator); });

    AppWindows windows(environment);
    QObject::connect(&receiver, &LinkReceiver::linkReceived, &windows, &AppWindows::handleLink);
    QObject::connect(&receiver, &LinkReceiver::activationRequested, &windows,
                     [&windows] { windows.navigator().showMainWindow(); });
    // Desktops that honour DBusActivatable hand links over the session bus; the command line
    // and the local socket remain for the others.
    DesktopApplicationBus applicationBus;
    QObject::connect(&applicationBus, &DesktopApplicationBus::linkReceived, &windows, &AppWindows::handleLink);
    QObject::connect(&applicationBus, &DesktopApplicationBus::activationRequested, &windows,
                     [&windows] { windows.navigator().showMainWindow(); });
    applicationBus.publish(QDBusConnection::sessionBus());

    windows.openMainWindow();
    detach(model.localSetup().check(), &windows, {});
    for (const QUrl &link : launchLinks)
        windows.handleLink(link);
    return app.exec();
}
