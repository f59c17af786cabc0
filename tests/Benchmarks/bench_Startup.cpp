// Start to first painted main window: orvella-desktop (signed out, against the service double,
// in a private home) against a bare Qt main window with one label, launched alternately in the
// same run. Prints each median and their ratio.
//
//   bench_Startup [--runs N]     (default 15; CTest runs 1 to check that it works)
//
// Each launch gets fresh XDG folders, so no window state, cache or session carries over. The
// time runs from starting the process to its "Startup: first paint" line on stderr, which
// both programs print once their first frame has been painted and flushed.

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <optional>

namespace {

constexpr int kLaunchTimeoutMs = 30000;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

QProcessEnvironment privateEnvironment(const QString &home, const QString &serviceUrl)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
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
    if (!environment.contains(QStringLiteral("DISPLAY")) && !environment.contains(QStringLiteral("WAYLAND_DISPLAY")))
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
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
std::optional<Launch> timeToFirstPaint(const QString &program, const QString &serviceUrl)
{
    QTemporaryDir home;
    if (!home.isValid())
        return std::nullopt;
    QProcess process;
    process.setProcessEnvironment(privateEnvironment(home.path(), serviceUrl));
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
    if (!elapsed)
        std::fprintf(stderr, "%s did not paint:\n%s\n", qPrintable(program), (output + process.readAllStandardError()).constData());
    return elapsed;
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

    const QString application = QStringLiteral(ORVELLA_DESKTOP_EXECUTABLE);
    const QString bare = QStringLiteral(BARE_WINDOW_EXECUTABLE);
    std::vector<Launch> applicationTimes;
    std::vector<Launch> bareTimes;
    for (int run = 0; run < runs; ++run) {
        // Alternate which goes first, so that neither always finds the caches warmer.
        const bool applicationFirst = run % 2 == 0;
        for (const bool isApplication : {applicationFirst, !applicationFirst}) {
            const std::optional<Launch> time = timeToFirstPaint(isApplication ? application : bare, serviceUrl);
            if (!time)
                return 1;
            (isApplication ? applicationTimes : bareTimes).push_back(*time);
        }
    }
    service.kill();
    service.waitForFinished();

    const auto medianOf = [](const std::vector<Launch> &launches, double Launch::*part) {
        std::vector<double> values;
        for (const Launch &launch : launches)
            values.push_back(launch.*part);
        return median(values);
    };
    std::printf("Start to first painted window, signed out, median of %d launches\n", runs);
    std::printf("                   from exec    from main()\n");
    const double applicationMs[] = {medianOf(applicationTimes, &Launch::total), medianOf(applicationTimes, &Launch::inMain)};
    const double bareMs[] = {medianOf(bareTimes, &Launch::total), medianOf(bareTimes, &Launch::inMain)};
    std::printf("  orvella-desktop  %8.1f ms  %8.1f ms\n", applicationMs[0], applicationMs[1]);
    std::printf("  bare window      %8.1f ms  %8.1f ms\n", bareMs[0], bareMs[1]);
    std::printf("  ratio            %8.2f     %8.2f\n", applicationMs[0] / bareMs[0], applicationMs[1] / std::max(bareMs[1], 1.0));
    return 0;
}
