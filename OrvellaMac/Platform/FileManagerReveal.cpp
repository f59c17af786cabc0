/*
 * Shows a file in the desktop's file manager through ShowItems on the session bus, and falls back
 * to opening the file's folder through DesktopLinkLauncher when the bus is down or the call fails.
 * Either path ends in a single outcome that reaches the caller's callback only while its context
 * object exists.
 */
#include "FileManagerReveal.h"

#include "DesktopLinkLauncher.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QFileInfo>
#include <QPointer>

namespace FileManagerReveal {

namespace {

void openContainingFolder(const QUrl &fileUrl, LinkLauncher::Outcome outcome)
{
    // The file's folder, for example /home/u/a.txt gives /home/u.
    const QString folder = QFileInfo(fileUrl.toLocalFile()).absolutePath();
    // A temporary launcher suffices: launch() uses its opener and settle time before returning,
    // and the process and shared pending outcome outlive it.
    DesktopLinkLauncher().openWithSystem(QUrl::fromLocalFile(folder), std::move(outcome));
}

} // namespace

QString actionTitle()
{
    return QCoreApplication::translate("FileManagerReveal", "Reveal in File Manager");
}

void reveal(const QUrl &fileUrl)
{
    revealThen(fileUrl, nullptr, {});
}

void revealThen(const QUrl &fileUrl, QObject *context, std::function<void(bool shown)> shown)
{
    // The callback runs only when a context was given and still exists; reveal() passes none, so
    // its outcome is dropped.
    LinkLauncher::Outcome report = [receiver = QPointer<QObject>(context), wanted = context != nullptr,
                                    shown = std::move(shown)](bool ok) {
        if (wanted && receiver && shown)
            shown(ok);
    };
    // Without a session bus the pending call never reports: the folder is opened at once.
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        openContainingFolder(fileUrl, std::move(report));
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.FileManager1"),
                                                       QStringLiteral("/org/freedesktop/FileManager1"),
                                                       QStringLiteral("org.freedesktop.FileManager1"),
                                                       QStringLiteral("ShowItems"));
    // The empty string fills the call's startup-id argument.
    call << QStringList{fileUrl.toString()} << QString();
    // The watcher has no parent; its finished handler deletes it.
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                     [fileUrl, report = std::move(report)](QDBusPendingCallWatcher *finished) {
                         // An error reply, including no file manager owning the name, falls back
                         // to opening the folder with the same outcome.
                         if (finished->isError())
                             openContainingFolder(fileUrl, report);
                         else
                             report(true);
                         finished->deleteLater();
                     });
}

} // namespace FileManagerReveal
