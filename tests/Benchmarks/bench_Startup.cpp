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
// Each launch gets fresh XDG folders, so no window state or cache carries over. Two times run
// from starting the process: to the X server's map of its first window, as the benchmark sees it
// from a connection of its own to the display (under X only), and to its "Startup: first paint"
// line on stderr, which both programs print once their first frame has been painted and flushed. Without dbus-daemon or
// gnome-keyring-daemon the signed-in case is skipped with a note.

#include "LaunchEnvironment.h"
#include "PrivateKeyring.h"
#include "PrivateXServer.h"
#include "WindowMapWatch.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <utility>

namespace {

using LaunchEnvironment::Platform;
using LaunchEnvironment::median;
using LaunchEnvironment::privateEnvironment;

constexpr int kLaunchTimeoutMs = 30000;

struct Launch
{
    double mapped = 0; // from starting the process to its first window mapped (0: not under X)
    double total = 0;  // from starting the process to the first painted frame
    double inMain = 0; // from main(), as the program reports it: the rest is loading and linking
};

// The times to the first painted frame, or nothing when the program ended or timed out before
// painting (its output is shown).
std::optional<Launch> timeToFirstPaint(const QString &program, const QString &serviceUrl, const QString &busAddress,
                                       const Platform &platform, const WindowMapWatch *mapWatch)
{
    QTemporaryDir home;
    if (!home.isValid())
        return std::nullopt;
    QProcess process;
    process.setProcessEnvironment(privateEnvironment(home.path(), serviceUrl, busAddress, platform));
    process.setReadChannel(QProcess::StandardError);
    QElapsedTimer clock;
    const WindowMapWatch::Clock::time_point started = WindowMapWatch::Clock::now();
    clock.start();
    process.start(program, {});
    QByteArray output;
    static const QRegularExpression firstPaint(QStringLiteral("Startup: first paint at (\\d+) ms\n"));
    std::optional<Launch> elapsed;
    while (!elapsed && clock.elapsed() < kLaunchTimeoutMs && process.waitForReadyRead(kLaunchTimeoutMs)) {
        output += process.readAllStandardError();
        const QRegularExpressionMatch match = firstPaint.match(QString::fromUtf8(output));
        if (match.hasMatch())
            elapsed = Launch{0, double(clock.nsecsElapsed()) / 1e6, match.captured(1).toDouble()};
    }
    if (elapsed && mapWatch) {
        // A window is mapped before its first frame can be painted, so the map has been seen or is
        // on its way.
        const auto mapped = mapWatch->firstMapped(process.processId(), started, 2000);
        if (!mapped) {
            std::fprintf(stderr, "%s painted but no window of it was seen mapped\n", qPrintable(program));
            elapsed.reset();
        } else {
            elapsed->mapped = std::chrono::duration<double, std::milli>(*mapped - started).count();
        }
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
             const Platform &platform, const WindowMapWatch *mapWatch,
             const std::vector<std::pair<QString, QString>> &programs)
{
    std::vector<std::vector<Launch>> times(programs.size());
    for (int run = 0; run < runs; ++run) {
        for (std::size_t i = 0; i < programs.size(); ++i) {
            const std::size_t which = (i + std::size_t(run)) % programs.size();
            const std::optional<Launch> time = timeToFirstPaint(programs[which].second, serviceUrl, busAddress, platform, mapWatch);
            if (!time)
                return false;
            times[which].push_back(*time);
        }
    }
    std::printf("Start to first painted window, %s, %s, median of %d launches\n", qPrintable(caseName),
                qPrintable(platform.display.isEmpty() ? platform.name : platform.name + QLatin1Char(' ') + platform.display), runs);
    // Each figure of a program and its ratio to the bare window's.
    const auto row = [&](const char *what, double Launch::*part) {
        const double bare = std::max(medianOf(times[0], part), 1.0);
        std::printf("  %-28s", what);
        for (std::size_t i = 0; i < programs.size(); ++i) {
            const double value = medianOf(times[i], part);
            std::printf("  %8.1f ms", value);
            if (i > 0)
                std::printf(" (%.2fx)", value / bare);
        }
        std::printf("\n");
    };
    std::printf("  %-28s", "");
    for (const auto &program : programs)
        std::printf("  %-20s", qPrintable(program.first));
    std::printf("\n");
    if (mapWatch)
        row("window mapped, from exec", &Launch::mapped);
    row("first frame, from exec", &Launch::total);
    row("first frame, from main()", &Launch::inMain);
    std::fflush(stdout);
    return true;
}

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
    const QString serviceUrl = LaunchEnvironment::startServiceDouble(service, QStringLiteral(ORVELLA_SERVICE_DOUBLE_EXECUTABLE));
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
    // Under X, the map of each program's first window, seen from the display.
    std::unique_ptr<WindowMapWatch> mapWatch;
    if (!platform.display.isEmpty()) {
        mapWatch = std::make_unique<WindowMapWatch>(platform.display);
        if (!mapWatch->isValid()) {
            std::printf("Window maps: not measured (no connection to %s)\n", qPrintable(platform.display));
            mapWatch.reset();
        }
    }
    bool measured = measure(QStringLiteral("signed out"), runs, serviceUrl, QString(), platform, mapWatch.get(), programs);
    PrivateKeyring keyring;
    if (const QString bus = keyring.start(); bus.isEmpty())
        std::printf("Signed in: not measured (%s)\n", qPrintable(keyring.problem()));
    else
        measured = measure(QStringLiteral("signed in"), runs, serviceUrl, bus, platform, mapWatch.get(), programs) && measured;
    service.kill();
    service.waitForFinished();
    return measured ? 0 : 1;
}
