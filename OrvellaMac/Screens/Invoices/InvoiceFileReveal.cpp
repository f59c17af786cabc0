/*
 * Gives the translated title of the show-in-file-manager action, and asks the session's file
 * manager over D-Bus to show a file, without waiting for the reply.
 */
#include "InvoiceFileReveal.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QLoggingCategory>
#include <QUrl>

Q_LOGGING_CATEGORY(lcInvoiceFileReveal, "InvoicePDFExport")

QString InvoiceFileReveal::actionTitle()
{
    return QCoreApplication::translate("InvoiceFileReveal", "Show in File Manager");
}

void InvoiceFileReveal::reveal(const QString &path)
{
    QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.FileManager1"),
                                                       QStringLiteral("/org/freedesktop/FileManager1"),
                                                       QStringLiteral("org.freedesktop.FileManager1"),
                                                       QStringLiteral("ShowItems"));
    // ShowItems takes a list of file URIs and a startup id. The local path is turned into a file
    // URL, and the empty string passes no startup id.
    call << QStringList{QUrl::fromLocalFile(path).toString()} << QString();
    auto *watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call));
    // The watcher deletes itself after any reply. A failed call is only logged.
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher, [](QDBusPendingCallWatcher *finished) {
        if (finished->isError())
            qCWarning(lcInvoiceFileReveal, "No file manager showed the invoice PDF");
        finished->deleteLater();
    });
}
