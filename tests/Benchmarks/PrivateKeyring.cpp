/*
 * Starts a D-Bus session bus and a gnome-keyring secrets daemon of its own under a temporary home,
 * then stores the service double's demo session in it through the application's keychain code and
 * reads it back. start() runs these steps in a fixed order: the bus comes first because the
 * keyring is given its address, then the keyring, unlocked with a password fed on its stdin, then
 * the save and the check. The destructor kills whichever of the two processes still runs.
 */
#include "PrivateKeyring.h"

#include "AuthEndpoints.h"

#include "Services/KeychainService.h"
#include "Services/SecretServiceBackend.h"

#include "TaskRunner.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QStandardPaths>

namespace {

constexpr int kKeyringStartTimeoutMs = 30000;

} // namespace

PrivateKeyring::~PrivateKeyring()
{
    // The keyring is stopped before the bus it is connected to; each kill is waited for so no
    // daemon outlives the temporary home.
    for (QProcess *process : {&m_keyring, &m_bus}) {
        if (process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished();
        }
    }
}

QString PrivateKeyring::start()
{
    const QString dbus = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    const QString keyring = QStandardPaths::findExecutable(QStringLiteral("gnome-keyring-daemon"));
    if (dbus.isEmpty() || keyring.isEmpty() || !m_home.isValid()) {
        m_problem = QStringLiteral("dbus-daemon or gnome-keyring-daemon is missing");
        return {};
    }
    const QDir root(m_home.path());
    root.mkpath(QStringLiteral("data"));
    root.mkpath(QStringLiteral("runtime"));
    // The session runtime folder must belong to its user alone (mode 0700) for the daemons to use
    // it.
    QFile::setPermissions(root.filePath(QStringLiteral("runtime")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), m_home.path());
    environment.insert(QStringLiteral("XDG_DATA_HOME"), root.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), root.filePath(QStringLiteral("runtime")));

    m_bus.setProcessEnvironment(environment);
    // --print-address=1 makes the bus write its address on stdout; the loop reads until a full
    // line arrives, or until 30 s pass with no output.
    m_bus.start(dbus, {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
    QByteArray address;
    while (!address.contains('\n') && m_bus.waitForReadyRead(kKeyringStartTimeoutMs))
        address += m_bus.readAllStandardOutput();
    const QString bus = QString::fromUtf8(address).trimmed();
    if (bus.isEmpty()) {
        m_problem = QStringLiteral("the session bus did not start");
        return {};
    }
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus);
    m_keyring.setProcessEnvironment(environment);
    // With --unlock the daemon reads the password of a new login keyring from stdin; closing the
    // write channel ends that input.
    m_keyring.start(keyring, {QStringLiteral("--foreground"), QStringLiteral("--unlock"), QStringLiteral("--components=secrets")});
    m_keyring.write("orvella-bench");
    m_keyring.closeWriteChannel();
    // It prints its environment once it serves the bus.
    QByteArray announced;
    while (!announced.contains("GNOME_KEYRING_CONTROL") && m_keyring.waitForReadyRead(kKeyringStartTimeoutMs))
        announced += m_keyring.readAllStandardOutput();

    // The session is written with the application's own keychain code, over the private bus.
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus.toUtf8());
    {
        // Saved by a keychain that is destroyed before a fresh one loads, so the check below reads
        // the session back from the keyring, not from the saving object's memory.
        SecretServiceBackend backend;
        KeychainService keychain(backend);
        TestSupport::runTask(keychain.saveSession(QString::fromLatin1(AuthEndpoints::demoToken),
                                                  QString::fromLatin1(AuthEndpoints::demoRefreshToken),
                                                  AuthEndpoints::demoUserId));
    }
    SecretServiceBackend backend;
    KeychainService keychain(backend);
    TestSupport::runTask(keychain.load());
    // Both the token and the user id must match what was saved; otherwise start() reports the
    // failure and returns an empty address.
    if (keychain.getToken() != QString::fromLatin1(AuthEndpoints::demoToken) || keychain.getUserId() != AuthEndpoints::demoUserId) {
        m_problem = QStringLiteral("the session could not be stored in the private keyring");
        return {};
    }
    return bus;
}
