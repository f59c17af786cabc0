#pragma once

#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QObject>
#include <QUrl>
#include <QVariantMap>

// The application's side of the desktop's D-Bus activation: it answers the
// org.freedesktop.Application calls under the application's bus name, so that a desktop that
// activates the desktop entry over the session bus hands links (the web sign-in's tokens among
// them) to the running instance without putting them on a command line. main() owns it; the
// shell routes what it emits, as it does for the local socket's handoff.
class DesktopApplicationBus : public QObject
{
    Q_OBJECT

public:
    static constexpr char serviceName[] = "dev.orvella.desktop";
    static constexpr char objectPath[] = "/dev/orvella/desktop";
    // One call hands over a few links; the rest of a longer list is ignored.
    static constexpr int maxLinksPerCall = 16;

    explicit DesktopApplicationBus(QObject *parent = nullptr);

    // Exports the interface on the connection and asks for the bus name without waiting for the
    // answer. False when the connection is down or the object path is taken.
    bool publish(QDBusConnection connection);

    // A later launch that found no instance on the local socket: when another process holds the
    // application's bus name, hands it the links (Open) or asks it to come forward (Activate)
    // and returns true, so the launch can end. Called before any window exists; it waits for
    // the answer, at most `timeoutMs`.
    static bool handOver(QDBusConnection connection, const QList<QUrl> &links, int timeoutMs = 3000);

    // What the bus calls do, callable without a bus.
    void activate();
    void open(const QStringList &uris);

Q_SIGNALS:
    void linkReceived(const QUrl &url);
    void activationRequested();
};

// The org.freedesktop.Application interface over a DesktopApplicationBus.
class DesktopApplicationAdaptor : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")

public:
    explicit DesktopApplicationAdaptor(DesktopApplicationBus *bus);

public Q_SLOTS:
    void Activate(const QVariantMap &platformData);
    void Open(const QStringList &uris, const QVariantMap &platformData);
    void ActivateAction(const QString &name, const QVariantList &parameter, const QVariantMap &platformData);

private:
    DesktopApplicationBus *m_bus;
};
