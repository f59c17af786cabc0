// Start to first painted main window: orvella-desktop against the service double, in a private
// home, against a bare Qt main window with one label, launched alternately in the same run.
// Twice: signed out, and signed in (a session restored from a private keyring: a D-Bus session
// bus and an unlocked gnome-keyring of the benchmark's own, where it stores the service double's
// demo session before the launches). Prints each median and their ratio.
//
//   bench_Startup [--runs N] [--before PATH] [--offscreen]
//
// 15 runs by default (CTest runs 1 to check that it works); --before PATH compares another
// orvella-desktop in the same run; ORVELLA_BENCH_MARKS=1 prints each launch's start-up marks.
//
// Both programs run under X (the xcb platform), as a user starts them: on the display DISPLAY
// names, or else on an Xvfb of the benchmark's own (a free display number, no TCP). Without
// either, or with --offscreen, they run on the offscreen platform, which talks to no display
// server and so leaves out the window system's share of start-up.
//
// Each launch gets fresh XDG folders, so no window state or cache carries over. The time runs
// from starting the process to its "Startup: first paint" line on stderr, which both programs
// print once their first frame has been painted and flushed. Without dbus-daemon or
// gnome-keyring-daemon the signed-in case is skipped with a note.

#include "Services/KeychainService.h"
#include "Services/QtKeychainBackend.h"

#include "TaskRunner.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <utility>

namespace {

constexpr int kLaunchTimeoutMs = 30000;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The service double's demo account (tests/fixture-service/AuthEndpoints.h).
constexpr char kDemoToken[] = "demo-access-token";
constexpr char kDemoRefreshToken[] = "demo-refresh-token";
constexpr qint64 kDemoUserId = 1;

// Where the programs show their windows: an X display ("xcb") or no display server ("offscreen").
struct Platform
{
    QString name;
    QString display; // the X display, as DISPLAY takes it; empty for offscreen
};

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

struct Launch
{
    double total = 0;  // from starting the process
    double inMain = 0; // from main(), as the program reports it: the rest is loading and linking
};

// The times to the first painted frame, or nothing when the program ended or timed out before
// painting (its output is shown).
std::optional<Launch> timeToFirstPaint(const QString &program, const QString &serviceUrl, const QString &busAddress,
                                       const Platform &platform)
{
    QTemporaryDir home;
    if (!home.isValid())
        return std::nullopt;
    QProcess process;
    process.setProcessEnvironment(privateEnvironment(home.path(), serviceUrl, busAddress, platform));
    process.setReadChannel(QProcess::StandardError);
    QElapsedTimer clock;
    clock.start();
    process.start(program, {});
    QByteArray output;
    static const QRegularExpression firstPaint(QStringLiteral("Startup: first paint at (\\d+) ms\n"));
    std::optional<Launch> elapsed;
    while (!elapsed && clock.elapsed() < kLaunchTimeoutMs && process.waitForReadyRead(kLaunchTimeoutMs)) {
        output += process.readAllStandardError();
        const QRegularExpressionMatch match = firstPaint.match(QString::fromUtf8(output));
        if (match.hasMatch())
            elapsed = Launch{double(clock.nsecsElapsed()) / 1e6, match.captured(1).toDouble()};
    }
    process.kill();
    process.waitForFinished(kLaunchTimeoutMs);
    // With ORVELLA_BENCH_MARKS=1: the program's start-up marks, to see where the time goes.
    if (elapsed && qEnvironmentVariableIntValue("ORVELLA_BENCH_MARKS") == 1)
        std::fprintf(stderr, "%s\n%s", qPrintable(program), output.constData());
    if (!elapsed)
        std::fprintf(stderr, "%s did not paint:\n%s\n", qPrintable(program), (output + process.readAllStandardError()).constData());
    return elapsed;
}

// A D-Bus session bus and an unlocked gnome-keyring of the benchmark's own, holding the service
// double's demo session as the application stores it. Both end with this object.
class PrivateKeyring
{
public:
    ~PrivateKeyring()
    {
        for (QProcess *process : {&m_keyring, &m_bus}) {
            if (process->state() != QProcess::NotRunning) {
                process->kill();
                process->waitForFinished();
            }
        }
    }

    // The bus address, or empty (see problem()).
    QString start()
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
        QFile::setPermissions(root.filePath(QStringLiteral("runtime")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), m_home.path());
        environment.insert(QStringLiteral("XDG_DATA_HOME"), root.filePath(QStringLiteral("data")));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), root.filePath(QStringLiteral("runtime")));

        m_bus.setProcessEnvironment(environment);
        m_bus.start(dbus, {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        QByteArray address;
        while (!address.contains('\n') && m_bus.waitForReadyRead(kLaunchTimeoutMs))
            address += m_bus.readAllStandardOutput();
        const QString bus = QString::fromUtf8(address).trimmed();
        if (bus.isEmpty()) {
            m_problem = QStringLiteral("the session bus did not start");
            return {};
        }
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus);
        m_keyring.setProcessEnvironment(environment);
        m_keyring.start(keyring, {QStringLiteral("--foreground"), QStringLiteral("--unlock"), QStringLiteral("--components=secrets")});
        m_keyring.write("orvella-bench");
        m_keyring.closeWriteChannel();
        // It prints its environment once it serves the bus.
        QByteArray announced;
        while (!announced.contains("GNOME_KEYRING_CONTROL") && m_keyring.waitForReadyRead(kLaunchTimeoutMs))
            announced += m_keyring.readAllStandardOutput();

        // The session is written with the application's own keychain code, over the private bus.
        qputenv("DBUS_SESSION_BUS_ADDRESS", bus.toUtf8());
        {
            QtKeychainBackend backend;
            KeychainService keychain(backend);
            TestSupport::runTask(keychain.saveSession(QString::fromLatin1(kDemoToken), QString::fromLatin1(kDemoRefreshToken), kDemoUserId));
        }
        QtKeychainBackend backend;
        KeychainService keychain(backend);
        TestSupport::runTask(keychain.load());
        if (keychain.getToken() != QString::fromLatin1(kDemoToken) || keychain.getUserId() != kDemoUserId) {
            m_problem = QStringLiteral("the session could not be stored in the private keyring");
            return {};
        }
        return bus;
    }

    QString problem() const { return m_problem; }

private:
    QTemporaryDir m_home;
    QProcess m_bus;
    QProcess m_keyring;
    QString m_problem;
};

double medianOf(const std::vector<Launch> &launches, double Launch::*part)
{
    std::vector<double> values;
    for (const Launch &launch : launches)
        values.push_back(launch.*part);
    return median(values);
}

// Launches each program alternately `runs` times (rotating which goes first, so that none always
// finds the caches warmer) and prints the medians; the first program is the bare window, the
// ratios are against it. False when a launch did not paint.
bool measure(const QString &caseName, int runs, const QString &serviceUrl, const QString &busAddress,
             const Platform &platform, const std::vector<std::pair<QString, QString>> &programs)
{
    std::vector<std::vector<Launch>> times(programs.size());
    for (int run = 0; run < runs; ++run) {
        for (std::size_t i = 0; i < programs.size(); ++i) {
            const std::size_t which = (i + std::size_t(run)) % programs.size();
            const std::optional<Launch> time = timeToFirstPaint(programs[which].second, serviceUrl, busAddress, platform);
            if (!time)
                return false;
            times[which].push_back(*time);
        }
    }
    std::printf("Start to first painted window, %s, %s, median of %d launches\n", qPrintable(caseName),
                qPrintable(platform.display.isEmpty() ? platform.name : platform.name + QLatin1Char(' ') + platform.display), runs);
    std::printf("                     from exec    from main()   ratio from exec   from main()\n");
    const double bareTotal = medianOf(times[0], &Launch::total);
    const double bareInMain = std::max(medianOf(times[0], &Launch::inMain), 1.0);
    for (std::size_t i = 0; i < programs.size(); ++i) {
        const double total = medianOf(times[i], &Launch::total);
        const double inMain = medianOf(times[i], &Launch::inMain);
        std::printf("  %-17s %8.1f ms  %8.1f ms   %8.2f          %8.2f\n", qPrintable(programs[i].first), total, inMain,
                    total / bareTotal, inMain / bareInMain);
    }
    std::fflush(stdout);
    return true;
}

// An X server of the benchmark's own, on the first free display number, ending with this object.
class PrivateXServer
{
public:
    ~PrivateXServer()
    {
        if (m_server.state() != QProcess::NotRunning) {
            m_server.terminate();
            if (!m_server.waitForFinished(5000)) {
                m_server.kill();
                m_server.waitForFinished();
            }
        }
    }

    // The display (":N"), or empty (see problem()).
    QString start()
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty()) {
            m_problem = QStringLiteral("Xvfb is not installed (scripts/install-deps installs it)");
            return {};
        }
        // -displayfd picks a free display number and writes it on the given descriptor once the
        // server accepts connections; -noreset keeps it from resetting whenever its last client
        // ends, which would refuse the next launch that connects meanwhile.
        m_server.setStandardErrorFile(QProcess::nullDevice());
        m_server.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                              QStringLiteral("tcp"), QStringLiteral("-noreset"), QStringLiteral("-screen"), QStringLiteral("0"),
                              QStringLiteral("1920x1200x24")});
        QByteArray number;
        while (!number.contains('\n') && m_server.waitForReadyRead(kLaunchTimeoutMs))
            number += m_server.readAllStandardOutput();
        bool isNumber = false;
        const int display = number.trimmed().toInt(&isNumber);
        if (!isNumber) {
            m_problem = QStringLiteral("Xvfb did not start");
            return {};
        }
        return QStringLiteral(":%1").arg(display);
    }

    QString problem() const { return m_problem; }

private:
    QProcess m_server;
    QString m_problem;
};

// The platform to measure on: X where a display can be had, offscreen otherwise or when asked.
Platform choosePlatform(bool offscreen, PrivateXServer &server)
{
    if (offscreen)
        return {QStringLiteral("offscreen"), {}};
    if (const QString display = qEnvironmentVariable("DISPLAY"); !display.isEmpty())
        return {QStringLiteral("xcb"), display};
    if (const QString display = server.start(); !display.isEmpty())
        return {QStringLiteral("xcb"), display};
    std::printf("Under X: not measured (%s); measuring offscreen instead\n", qPrintable(server.problem()));
    return {QStringLiteral("offscreen"), {}};
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    int runs = 15;
    const QStringList arguments = QCoreApplication::arguments();
    const qsizetype runsAt = arguments.indexOf(QStringLiteral("--runs"));
    if (runsAt > 0 && runsAt + 1 < arguments.size())
        runs = std::max(1, arguments.at(runsAt + 1).toInt());

    QProcess service;
    service.start(QStringLiteral(ORVELLA_SERVICE_DOUBLE_EXECUTABLE), {QStringLiteral("--port"), QStringLiteral("0")});
    QString serviceUrl;
    static const QRegularExpression listening(QStringLiteral("Listening on (\\S+)"));
    QByteArray announced;
    while (serviceUrl.isEmpty() && service.waitForReadyRead(kLaunchTimeoutMs)) {
        announced += service.readAllStandardOutput();
        const QRegularExpressionMatch match = listening.match(QString::fromUtf8(announced));
        if (match.hasMatch())
            serviceUrl = match.captured(1);
    }
    if (serviceUrl.isEmpty()) {
        std::fprintf(stderr, "The service double did not start\n");
        return 1;
    }

    // The bare window first; --before PATH adds another build of the application, so a change is
    // measured against the build before it in the same run.
    std::vector<std::pair<QString, QString>> programs{
        {QStringLiteral("bare window"), QStringLiteral(BARE_WINDOW_EXECUTABLE)},
        {QStringLiteral("orvella-desktop"), QStringLiteral(ORVELLA_DESKTOP_EXECUTABLE)}};
    const qsizetype beforeAt = arguments.indexOf(QStringLiteral("--before"));
    if (beforeAt > 0 && beforeAt + 1 < arguments.size())
        programs.emplace_back(QStringLiteral("before"), arguments.at(beforeAt + 1));

    PrivateXServer xServer;
    const Platform platform = choosePlatform(arguments.contains(QStringLiteral("--offscreen")), xServer);
    bool measured = measure(QStringLiteral("signed out"), runs, serviceUrl, QString(), platform, programs);
    PrivateKeyring keyring;
    if (const QString bus = keyring.start(); bus.isEmpty())
        std::printf("Signed in: not measured (%s)\n", qPrintable(keyring.problem()));
    else
        measured = measure(QStringLiteral("signed in"), runs, serviceUrl, bus, platform, programs) && measured;
    service.kill();
    service.waitForFinished();
    return measured ? 0 : 1;
}
