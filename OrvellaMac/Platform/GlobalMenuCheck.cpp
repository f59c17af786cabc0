/*
 * Asks the session bus for a menu registrar on a worker thread and races its answer against a
 * timer started in the event loop. Whichever reaches decide() first sets the native-menu-bar
 * attribute and emits decided, and a second decision is ignored.
 */
#include "GlobalMenuCheck.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QThread>
#include <QTimer>

namespace {

bool hasRegistrar(const QDBusConnection &bus)
{
    // A bus that is not connected counts as no registrar, without a query.
    const QDBusConnectionInterface *names = bus.isConnected() ? bus.interface() : nullptr;
    return names && names->isServiceRegistered(QString::fromLatin1(GlobalMenuCheck::registrarService)).value();
}

} // namespace

GlobalMenuCheck::GlobalMenuCheck(QObject *parent) : QObject(parent)
{
}

GlobalMenuCheck::~GlobalMenuCheck()
{
    if (m_thread)
        m_thread->wait();
}

void GlobalMenuCheck::start(std::chrono::milliseconds limit, Connect connect)
{
    // A second start() does nothing while the first thread exists.
    if (m_thread)
        return;
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    if (!connect)
        connect = [] { return QDBusConnection::sessionBus(); };
    // The thread only writes the flag; this object outlives it, since its destructor waits.
    m_thread.reset(QThread::create([this, connect = std::move(connect)] { m_registrarFound = hasRegistrar(connect()); }));
    // The finished signal is delivered to this object's thread, so decide() always runs there and
    // not on the worker.
    QObject::connect(m_thread.get(), &QThread::finished, this, [this] { decide(m_registrarFound); });
    m_thread->start();
    // Timers need the event loop, which may not exist yet.
    QMetaObject::invokeMethod(this, [this, limit] { QTimer::singleShot(limit, this, [this] { decide(false); }); },
                              Qt::QueuedConnection);
}

void GlobalMenuCheck::decide(bool globalMenu)
{
    // The first decision wins: with a limit of 500 ms and an answer at 200 ms, decide(true) runs
    // and the timer's decide(false) returns here.
    if (m_globalMenu)
        return;
    m_globalMenu = globalMenu;
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar, !globalMenu);
    Q_EMIT decided(globalMenu);
}

#include "moc_GlobalMenuCheck.cpp"
