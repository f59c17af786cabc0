// Peak memory of the real application against a bare Qt main window with one label, each in its
// own process, measured the same way (VmHWM of /proc/<pid>/status once the scenario has run).
// orvella-desktop runs signed in (a session restored from a private keyring, as bench_Startup
// does it) against the service double with N commands, and a driver loaded into it as a Qt
// generic plugin plays the scenario: the overview loaded, the Commands screen scrolled to its end
// until every page is in, the session "generated-E" opened from the main window in a session
// window and its timeline scrolled until all E events are in, the overview shown again, two
// seconds to settle. The bare window is read two seconds after its first frame.
//
//   bench_AppMemory [--commands N] [--events E] [--runs R] [--x11] [--quick] [--max-ratio M]
//
// 10,000 commands, 20,000 events and 3 runs by default, offscreen; --x11 measures under X as well
// (on DISPLAY, or on an Xvfb of its own). --quick (CTest) runs once with 1,500 commands (more than
// the double serves unasked) and 500 events, to check that the scenario completes and a figure
// comes out. --max-ratio fails the run when a median peak ratio is above M (the goal's check, in
// the Release build's CTest). ORVELLA_BENCH_STEPS=1 prints the driver's steps with their times;
// ORVELLA_BENCH_UNDER runs the application under a profiler; ORVELLA_BENCH_MAPS=1 prints the
// largest resident mappings of both programs.

#include "LaunchEnvironment.h"
#include "PrivateKeyring.h"
#include "PrivateXServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>

namespace {

using LaunchEnvironment::Platform;

constexpr int kBareTimeoutMs = 30000;
constexpr int kScenarioTimeoutMs = 30 * 60000;
constexpr int kBareSettleMs = 2000;

struct Options
{
    int commands = 10000;
    int events = 20000;
    int runs = 3;
    bool x11 = false;
    std::optional<double> maxRatio;
};

Options parse(const QStringList &arguments)
{
    Options options;
    const auto number = [&arguments](const char *name, int fallback) {
        const qsizetype at = arguments.indexOf(QLatin1String(name));
        return at > 0 && at + 1 < arguments.size() ? std::max(1, arguments.at(at + 1).toInt()) : fallback;
    };
    if (arguments.contains(QStringLiteral("--quick")))
        options = {1500, 500, 1, false, {}};
    options.commands = number("--commands", options.commands);
    options.events = number("--events", options.events);
    options.runs = number("--runs", options.runs);
    options.x11 = options.x11 || arguments.contains(QStringLiteral("--x11"));
    if (const qsizetype at = arguments.indexOf(QStringLiteral("--max-ratio")); at > 0 && at + 1 < arguments.size())
        options.maxRatio = arguments.at(at + 1).toDouble();
    return options;
}

struct Memory
{
    double peak = 0;     // MiB
    double resident = 0; // MiB, at the end; of which:
    double anonymous = 0; // the heaps and stacks
    double file = 0;      // mapped files: libraries, fonts, caches
};

Memory readMemory(const QProcess &process)
{
    const auto mebibytes = [&process](const char *field) {
        return double(LaunchEnvironment::statusKiB(process.processId(), field)) / 1024;
    };
    return {mebibytes("VmHWM"), mebibytes("VmRSS"), mebibytes("RssAnon"), mebibytes("RssFile") + mebibytes("RssShmem")};
}

// With ORVELLA_BENCH_MAPS=1: the process's largest resident mappings, by file ("[heap]" and
// anonymous ones included), to see what it holds beyond the bare window.
void printLargestMappings(const QProcess &process)
{
    if (qEnvironmentVariableIntValue("ORVELLA_BENCH_MAPS") != 1)
        return;
    QFile smaps(QStringLiteral("/proc/%1/smaps").arg(process.processId()));
    if (!smaps.open(QIODevice::ReadOnly))
        return;
    std::map<QByteArray, qint64> residentKiB;
    QByteArray mapping;
    for (const QByteArray &line : smaps.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() >= 5 && fields.at(0).contains('-') && !line.endsWith(':'))
            mapping = fields.size() >= 6 ? fields.at(5) : QByteArray("[anonymous]");
        else if (line.startsWith("Rss:"))
            residentKiB[mapping] += fields.value(1).toLongLong();
    }
    std::vector<std::pair<qint64, QByteArray>> largest;
    for (const auto &[name, kib] : residentKiB)
        largest.emplace_back(kib, name);
    std::sort(largest.rbegin(), largest.rend());
    largest.resize(std::min<std::size_t>(largest.size(), 25));
    std::fprintf(stderr, "Largest resident mappings of %s:\n", qPrintable(process.program()));
    for (const auto &[kib, name] : largest)
        std::fprintf(stderr, "  %8.1f MiB  %s\n", double(kib) / 1024, name.constData());
}

void end(QProcess &process)
{
    process.kill();
    process.waitForFinished(kBareTimeoutMs);
}

// Reads the process's stderr until a line starts with one of `marks`; the line, or empty when the
// process ended or the time ran out (its output is shown then).
QByteArray waitForLine(QProcess &process, const QList<QByteArray> &marks, int timeoutMs, bool echoDriver)
{
    QElapsedTimer clock;
    clock.start();
    QByteArray output;
    while (clock.elapsed() < timeoutMs && (process.canReadLine() || process.waitForReadyRead(1000)
                                           || process.state() == QProcess::Running)) {
        while (process.canReadLine()) {
            const QByteArray line = process.readLine();
            output += line;
            if (echoDriver && line.startsWith("driver: "))
                std::fprintf(stderr, "  %s", line.constData());
            for (const QByteArray &mark : marks) {
                if (line.startsWith(mark))
                    return line.trimmed();
            }
        }
        if (process.state() != QProcess::Running)
            break;
    }
    std::fprintf(stderr, "%s", (output + process.readAllStandardError()).constData());
    return {};
}

std::optional<Memory> measureBare(const QString &serviceUrl, const Platform &platform)
{
    QTemporaryDir home;
    QProcess process;
    process.setProcessEnvironment(LaunchEnvironment::privateEnvironment(home.path(), serviceUrl, {}, platform));
    process.setReadChannel(QProcess::StandardError);
    process.start(QStringLiteral(BARE_WINDOW_EXECUTABLE), {});
    if (waitForLine(process, {"Startup: first paint"}, kBareTimeoutMs, false).isEmpty()) {
        end(process);
        return std::nullopt;
    }
    // As long as the application's last step settles.
    process.waitForFinished(kBareSettleMs);
    const Memory memory = readMemory(process);
    printLargestMappings(process);
    end(process);
    return memory;
}

std::optional<Memory> measureApplication(const QString &serviceUrl, const QString &bus, const Platform &platform,
                                         const Options &options)
{
    QTemporaryDir home;
    QProcessEnvironment environment = LaunchEnvironment::privateEnvironment(home.path(), serviceUrl, bus, platform);
    environment.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(MEMORY_DRIVER_PLUGIN_PATH));
    environment.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"),
                       QStringLiteral("orvellamemorydriver:%1;%2;generated-%2").arg(options.commands).arg(options.events));
    environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("*.info=false"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setReadChannel(QProcess::StandardError);
    // ORVELLA_BENCH_UNDER="heaptrack -r -o FILE" runs it under a profiler that only records
    // (whose own figures are then the ones read: for finding where the memory goes, not for the
    // ratio).
    QStringList command = QProcess::splitCommand(qEnvironmentVariable("ORVELLA_BENCH_UNDER"));
    command.append(QStringLiteral(ORVELLA_DESKTOP_EXECUTABLE));
    process.start(command.takeFirst(), command);
    const bool echo = qEnvironmentVariableIntValue("ORVELLA_BENCH_STEPS") == 1;
    const QByteArray last = waitForLine(process, {"driver: done", "driver: failed"}, kScenarioTimeoutMs, echo);
    if (last != "driver: done") {
        std::fprintf(stderr, "The scenario did not complete: %s\n", last.isEmpty() ? "no answer" : last.constData());
        end(process);
        return std::nullopt;
    }
    const Memory memory = readMemory(process);
    printLargestMappings(process);
    end(process);
    return memory;
}

double medianOf(const std::vector<Memory> &runs, double Memory::*part)
{
    std::vector<double> values;
    for (const Memory &memory : runs)
        values.push_back(memory.*part);
    return LaunchEnvironment::median(values);
}

QByteArray loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray("unknown");
}

// Runs both programs alternately and prints their medians; false when a run failed or the ratio
// is above the one asked for.
bool measure(const Options &options, const QString &serviceUrl, const QString &bus, const Platform &platform)
{
    std::vector<Memory> bare, application;
    for (int run = 0; run < options.runs; ++run) {
        const std::optional<Memory> bareRun = measureBare(serviceUrl, platform);
        const std::optional<Memory> applicationRun = measureApplication(serviceUrl, bus, platform, options);
        if (!bareRun || !applicationRun)
            return false;
        std::printf("  run %d: bare %.1f MiB, orvella-desktop %.1f MiB (%.2f times)\n", run + 1, bareRun->peak,
                    applicationRun->peak, applicationRun->peak / bareRun->peak);
        std::fflush(stdout);
        bare.push_back(*bareRun);
        application.push_back(*applicationRun);
    }
    const double barePeak = medianOf(bare, &Memory::peak);
    const double applicationPeak = medianOf(application, &Memory::peak);
    std::printf("Memory, %s, %d commands, %d events, median of %d runs (load %s)\n",
                qPrintable(platform.display.isEmpty() ? platform.name : platform.name + QLatin1Char(' ') + platform.display),
                options.commands, options.events, options.runs, loadAverage().constData());
    std::printf("                     peak MiB   resident at the end: all, anonymous, files\n");
    for (const auto &[name, runs] : {std::pair{"bare window", &bare}, std::pair{"orvella-desktop", &application}}) {
        std::printf("  %-17s %8.1f   %8.1f %8.1f %8.1f\n", name, medianOf(*runs, &Memory::peak),
                    medianOf(*runs, &Memory::resident), medianOf(*runs, &Memory::anonymous), medianOf(*runs, &Memory::file));
    }
    const double ratio = applicationPeak / barePeak;
    std::printf("  peak ratio         %8.2f\n", ratio);
    std::fflush(stdout);
    if (!(barePeak > 0 && applicationPeak > 0))
        return false;
    if (options.maxRatio && !(ratio <= *options.maxRatio)) {
        std::printf("The peak ratio %.2f is above the goal of %.2f\n", ratio, *options.maxRatio);
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const Options options = parse(QCoreApplication::arguments());

    QProcess service;
    const QString serviceUrl = LaunchEnvironment::startServiceDouble(
        service, QStringLiteral(ORVELLA_SERVICE_DOUBLE_EXECUTABLE), {QStringLiteral("--commands"), QString::number(options.commands)});
    if (serviceUrl.isEmpty()) {
        std::fprintf(stderr, "The service double did not start\n");
        return 1;
    }
    PrivateKeyring keyring;
    const QString bus = keyring.start();
    if (bus.isEmpty()) {
        std::fprintf(stderr, "Cannot sign in: %s\n", qPrintable(keyring.problem()));
        return 1;
    }
    bool measured = measure(options, serviceUrl, bus, {QStringLiteral("offscreen"), {}});
    if (options.x11) {
        PrivateXServer xServer;
        QString display = qEnvironmentVariable("DISPLAY");
        if (display.isEmpty())
            display = xServer.start();
        if (display.isEmpty())
            std::printf("Under X: not measured (%s)\n", qPrintable(xServer.problem()));
        else
            measured = measure(options, serviceUrl, bus, {QStringLiteral("xcb"), display}) && measured;
    }
    service.kill();
    service.waitForFinished();
    return measured ? 0 : 1;
}
