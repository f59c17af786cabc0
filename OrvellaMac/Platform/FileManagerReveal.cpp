#include "FileManagerReveal.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDesktopServices>
#include <QFileInfo>

namespace FileManagerReveal {

namespace {

void openContainingFolder(const QUrl &fileUrl)
{
    const QString folder = QFileInfo(fileUrl.toLocalFile()).absolutePath();
    QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

} // namespace

QString actionTitle()
{
    return QCoreApplication::translate("FileManagerReveal", "Reveal in File Manager");
}

void reveal(const QUrl &fileUrl)
{
    QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.FileManager1"),
                                                       QStringLiteral("/org/freedesktop/FileManager1"),
                                                       QStringLiteral("org.freedesktop.FileManager1"),
                                                       QStringLiteral("ShowItems"));
    call << QStringList{fileUrl.toString()} << QString();
    auto *watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher, [fileUrl](QDBusPendingCallWatcher *finished) {
        if (finished->isError())
            openContainingFolder(fileUrl);
        finished->deleteLater();
    });
}

} // namespace FileManagerReveal
