/*
 * Serves the org.freedesktop.Application calls under the application's bus name and also hands a
 * later launch's links to whichever process holds that name. The adaptor made in the constructor
 * forwards each bus call to activate() or open(), which turn it into activationRequested or one
 * linkReceived per readable link. publish() exports this object and asks for the name without
 * waiting. handOver() is the other side: it blocks briefly on the bus.
 */
#include "DesktopApplicationBus.h"
#include "Core/LogCategory.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

Q_LOGGING_CATEGORY(lcApplicationBus, "DesktopApplicationBus")

DesktopApplicationBus::DesktopApplicationBus(QObject *parent) : QObject(parent)
{
    // The adaptor is a child of this object, so it lives as long as it does; registering this
    // object exports the adaptor's slots as the interface.
    new DesktopApplicationAdaptor(this);
}

bool DesktopApplicationBus::publish(QDBusConnection connection)
{
    if (!connection.isConnected())
        return false;
    // Exporting comes before the name request, so a call that arrives once the name is granted
    // finds the object already there.
    if (!connection.registerObject(QString::fromLatin1(objectPath), this))
        return false;
    // RequestName answers over the bus: awaited through a watcher, never blocking the GUI thread.
    QDBusMessage request = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("RequestName"));
    // Without queueing, a name held by another process is refused at once rather than handed to
    // this one later.
    constexpr uint doNotQueue = 4;
    request << QString::fromLatin1(serviceName) << doNotQueue;
    // The watcher is a child of this object and is also deleted in its handler once the reply
    // arrives.
    auto *watcher = new QDBusPendingCallWatcher(connection.asyncCall(request), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [](QDBusPendingCallWatcher *call) {
        // The reply carries one uint, and only 1 means primary owner; an error reply or any other
        // code is logged and nothing else changes.
        const QDBusPendingReply<uint> reply = *call;
        // 1: now the primary owner; anything else leaves the local socket as the only handoff.
        if (reply.isError() || reply.value() != 1)
            logInfo(lcApplicationBus, "The application's bus name is not ours; links arrive over the local socket");
        call->deleteLater();
    });
    // True once the object is exported, whatever the name request later answers.
    return true;
}

bool DesktopApplicationBus::handOver(QDBusConnection connection, const QList<QUrl> &links, int timeoutMs)
{
    if (!connection.isConnected())
        return false;
    const QString name = QString::fromLatin1(serviceName);
    QDBusMessage ask = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
                                                      QStringLiteral("/org/freedesktop/DBus"),
                                                      QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameHasOwner"));
    ask << name;
    // A timeout or a bus error returns an error message rather than a reply, so the launch falls
    // back to ending false.
    const QDBusMessage owned = connection.call(ask, QDBus::Block, timeoutMs);
    // A reply without arguments converts to false, which counts as no owner.
    if (owned.type() != QDBusMessage::ReplyMessage || owned.arguments().value(0).toBool() != true)
        return false;
    QStringList uris;
    for (const QUrl &link : links)
        uris.append(link.toString(QUrl::FullyEncoded));
    QDBusMessage call = QDBusMessage::createMethodCall(name, QString::fromLatin1(objectPath),
                                                       QStringLiteral("org.freedesktop.Application"),
                                                       uris.isEmpty() ? QStringLiteral("Activate") : QStringLiteral("Open"));
    if (!uris.isEmpty())
        call << uris;
    // Both methods end with the platform-data dictionary, sent empty.
    call << QVariantMap();
    const QDBusMessage answer = connection.call(call, QDBus::Block, timeoutMs);
    if (answer.type() != QDBusMessage::ReplyMessage) {
        logWarning(lcApplicationBus, "The running instance did not take the launch over the bus: %s",
                  qPrintable(answer.errorName()));
        return false;
    }
    logInfo(lcApplicationBus, "Handed the launch to the running instance over the bus");
    return true;
}

void DesktopApplicationBus::activate()
{
    Q_EMIT activationRequested();
}

void DesktopApplicationBus::open(const QStringList &uris)
{
    int taken = 0;
    for (const QString &text : uris) {
        // Only readable links count toward the limit: with 20 valid links, 16 are emitted and the
        // 17th triggers the warning and ends the loop.
        if (taken == maxLinksPerCall) {
            logWarning(lcApplicationBus, "Ignoring the links of an open request beyond its first %d", maxLinksPerCall);
            break;
        }
        const QUrl url(text, QUrl::StrictMode);
        // A link without a scheme is refused, as well as one that does not parse strictly.
        if (!url.isValid() || url.scheme().isEmpty()) {
            logWarning(lcApplicationBus, "Ignoring an unreadable link from the desktop");
            continue;
        }
        ++taken;
        logInfo(lcApplicationBus, "Received a %s link from the desktop", qPrintable(url.scheme()));
        Q_EMIT linkReceived(url);
    }
    // An Open whose links were all refused, or that carried none, still brings the application
    // forward like Activate.
    if (taken == 0)
        Q_EMIT activationRequested();
}

DesktopApplicationAdaptor::DesktopApplicationAdaptor(DesktopApplicationBus *bus)
    : QDBusAbstractAdaptor(bus), m_bus(bus)
{
}

void DesktopApplicationAdaptor::Activate(const QVariantMap &)
{
    m_bus->activate();
}

void DesktopApplicationAdaptor::Open(const QStringList &uris, const QVariantMap &)
{
    m_bus->open(uris);
}

void DesktopApplicationAdaptor::ActivateAction(const QString &name, const QVariantList &, const QVariantMap &)
{
    // The desktop entry declares no actions.
    logInfo(lcApplicationBus, "Ignoring the unknown action %s", qPrintable(name));
    // Any action name leads to plain activation.
    m_bus->activate();
}

#include "moc_DesktopApplicationBus.cpp"
