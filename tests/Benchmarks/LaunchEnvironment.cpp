/*
 * Helpers for launching the application in benchmarks. privateEnvironment confines HOME and every
 * XDG folder under one directory, picks the display and session bus, and points the API and web
 * URLs at a local service double. startServiceDouble starts that double and returns the address it
 * announces. median and statusKiB turn runs and /proc status fields into numbers.
 */
#include "LaunchEnvironment.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <algorithm>

namespace LaunchEnvironment {

// Both display variables and the bus address are cleared first, so only the values passed in reach
// the application.
QProcessEnvironment privateEnvironment(const QString &home, const QString &serviceUrl, const QString &busAddress,
                                       const Platform &platform)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Signed out: no session bus at all, so no keyring is found. Signed in: the private one.
    environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    if (!busAddress.isEmpty())
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress);
    const QDir root(home);
    for (const char *folder : {"config", "data", "cache", "state", "runtime"})
        root.mkpath(QString::fromLatin1(folder));
    // The XDG base-directory rules require the runtime folder to be accessible only to its owner.
    QFile::setPermissions(root.filePath(QStringLiteral("runtime")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), root.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), root.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), root.filePath(QStringLiteral("cache")));
    environment.insert(QStringLiteral("XDG_STATE_HOME"), root.filePath(QStringLiteral("state")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), root.filePath(QStringLiteral("runtime")));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("DISPLAY"));
    if (!platform.display.isEmpty())
        environment.insert(QStringLiteral("DISPLAY"), platform.display);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform.name);
    // With no bus address but an X display, the D-Bus library starts a session bus of its own
    // (dbus-launch), which outlives the launch: signed out, the address names a bus that is not there.
    if (busAddress.isEmpty() && !platform.display.isEmpty())
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                           QStringLiteral("unix:path=") + root.filePath(QStringLiteral("runtime/no-bus")));
    environment.insert(QStringLiteral("ORVELLA_API_BASE_URL"), serviceUrl);
    environment.insert(QStringLiteral("ORVELLA_WEB_BASE_URL"), serviceUrl);
    environment.insert(QStringLiteral("ORVELLA_REPORT_FIRST_PAINT"), QStringLiteral("1"));
    environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("Startup.debug=true"));
    return environment;
}

QString startServiceDouble(QProcess &service, const QString &program, const QStringList &arguments)
{
    service.setProcessChannelMode(QProcess::SeparateChannels);
    // Port 0 leaves the choice of port to the double, which then announces it on stdout.
    service.start(program, QStringList{QStringLiteral("--port"), QStringLiteral("0")} + arguments);
    static const QRegularExpression listening(QStringLiteral("Listening on (\\S+)"));
    QByteArray announced;
    // Output is accumulated because the "Listening on" line may arrive in pieces. Each wait allows
    // 30 s; if the process falls silent or ends first, the result is an empty string.
    while (service.waitForReadyRead(30000)) {
        announced += service.readAllStandardOutput();
        const QRegularExpressionMatch match = listening.match(QString::fromUtf8(announced));
        if (match.hasMatch())
            return match.captured(1);
    }
    return {};
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    // Sorted {3,1,2} gives index 1, the value 2; {4,1,3,2} averages 2 and 3 to 2.5.
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Returns -1 if the file cannot be opened or the field is missing.
qint64 statusKiB(qint64 pid, const char *field)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = QByteArray(field) + ':';
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

} // namespace LaunchEnvironment
