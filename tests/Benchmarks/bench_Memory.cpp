// Memory of the large views against a bare Qt main window with one label, each measured in its own
// process: the overview dashboard, the commands table with 10,000 rows and the session timeline
// with 20,000 events (200 pages), all shown and loaded from the service double. As in the
// application, the overview and the commands share one main window (each shown in turn) and the
// timeline has a session window of its own. Prints the peak (VmHWM) and the resident memory
// (VmRSS) once loaded, after the first refresh of the table with new rows and after ten.
//
//   bench_Memory            (the same in CTest; about a minute in a Debug build)
//
// The service double runs as a process of its own, as it does for the application, so only the
// client's memory counts.

#include "Screens/Commands/CommandsTable.h"
#include "Stores/Commands/CommandOriginPool.h"
#include "Screens/Overview/OverviewScreen.h"
#include "Screens/Timeline/SessionTimelineView.h"

#include "Services/NetworkService.h"
#include "Stores/Timeline/SessionTimelineStore.h"
#include "Stores/Timeline/SessionTimelineViewState.h"

#include "LaunchEnvironment.h"
#include "TaskRunner.h"
#include "TestDefaults.h"
#include "WorkerReleases.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QProcess>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QUrl>

#include <cstdio>

namespace {

qint64 statusKiB(const char *field)
{
    return LaunchEnvironment::statusKiB(QCoreApplication::applicationPid(), field);
}

std::vector<CommandListItem> makeRows(int count, qint64 firstId)
{
    static const char *programs[] = {"git", "docker", "make", "kubectl", "go", "npm"};
    std::vector<CommandListItem> rows;
    rows.reserve(size_t(count));
    const QDateTime base = QDateTime::fromSecsSinceEpoch(1797240420);
    CommandOriginPool origins;
    const CommandOriginRef origin = origins.shared({.shellName = QStringLiteral("zsh"),
                                                    .shellDisplayName = QStringLiteral("Zsh"),
                                                    .hostname = QStringLiteral("maya-mbp.local"),
                                                    .username = QStringLiteral("maya"),
                                                    .terminal = QStringLiteral("ghostty")});
    for (int i = 0; i < count; ++i) {
        CommandListItem row;
        row.id = firstId - i;
        row.program = QString::fromLatin1(programs[i % 6]);
        row.command = row.program + QStringLiteral(" status --short ") + QString::number(firstId + i);
        row.setOrigin(origin);
        row.startedAt = base.addSecs(-37 * i);
        row.endedAt = row.startedAt.addMSecs(120 + i % 900);
        row.exitCode = i % 17 == 0 ? 1 : 0;
        row.sessionId = 1765697289757.0 + i / 40;
        rows.push_back(std::move(row));
    }
    return rows;
}

// Lets the event loop run, and the rows a table dropped be freed on their worker.
void settle()
{
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    // Dropped rows wait a moment before their worker frees them.
    TestSupport::waitForWorkerReleases();
}

int measureBare()
{
    QMainWindow window;
    window.setCentralWidget(new QLabel(QStringLiteral("Hello")));
    window.resize(1240, 820);
    window.show();
    settle();
    const qint64 resident = statusKiB("VmRSS");
    std::printf("peak %lld loaded %lld first %lld settled %lld\n", statusKiB("VmHWM"), resident, resident, resident);
    return 0;
}

int measureLoaded(const QUrl &serviceUrl)
{
    NetworkService network([] { return std::optional<QString>(QStringLiteral("tok")); }, serviceUrl);
    OverviewStore overviewStore(1842, network);
    // Held once, as the commands store holds its list and the table shows it where it is.
    std::vector<CommandListItem> list = makeRows(10000, 10000000);

    QMainWindow window;
    auto *detail = new QStackedWidget;
    window.setCentralWidget(detail);
    window.resize(1240, 820);
    auto *overview = new OverviewScreen(overviewStore);
    detail->addWidget(overview);
    TestSupport::runTask(overviewStore.overview().loadIfNeeded());
    window.show();
    settle();
    if (!overviewStore.overview().state().hasValue()) {
        std::fprintf(stderr, "The overview did not load\n");
        return 1;
    }

    auto *table = new CommandsTable(nullptr, [](std::stop_token) -> QCoro::Task<> { co_return; });
    detail->addWidget(table);
    table->setList(&list);
    detail->setCurrentWidget(table);
    settle();

    TestDefaults defaults;
    TestDefaults windowDefaults;
    SessionTimelineViewState state;
    SessionTimelineStore store(network, 1842, QStringLiteral("generated-20000"));
    SessionTimelineView::Context context;
    context.defaults = &defaults.defaults();
    context.scene = SceneStorage(windowDefaults.defaults(), QStringLiteral("main"));
    SessionTimelineView timeline(store, state, context);
    timeline.resize(1240, 820);
    // Loaded before it is shown, as behind another tab: the view rebuilds its rows once, on show.
    TestSupport::runTask(store.events().loadIfNeeded());
    while (store.events().nextCursor())
        TestSupport::runTask(store.events().loadMore());
    timeline.show();
    settle();
    const auto events = store.events().state().value();
    if (!events || events->size() != 20000) {
        std::fprintf(stderr, "The timeline did not load 20,000 events\n");
        return 1;
    }
    const qint64 loaded = statusKiB("VmRSS");

    qint64 first = 0;
    for (int refresh = 1; refresh <= 10; ++refresh) {
        // A refresh: the new list replaces the old one, which the table stops showing.
        std::vector<CommandListItem> replaced = std::exchange(list, makeRows(10000, 10000000 + refresh * 10000));
        table->setList(&list);
        settle();
        if (refresh == 1)
            first = statusKiB("VmRSS");
    }
    const qint64 settled = statusKiB("VmRSS");
    std::printf("peak %lld loaded %lld first %lld settled %lld\n", statusKiB("VmHWM"), loaded, first, settled);
    return 0;
}

struct Figures
{
    double peak = 0, loaded = 0, first = 0, settled = 0;
};

// Runs this program in the given mode and reads its figures, in MiB.
std::optional<Figures> measureInChild(const QString &mode, const QString &serviceUrl)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("*.info=false"));
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--measure"), mode, serviceUrl});
    if (!child.waitForFinished(300000) || child.exitCode() != 0)
        return std::nullopt;
    static const QRegularExpression figures(
        QStringLiteral("peak (\\d+) loaded (\\d+) first (\\d+) settled (\\d+)"));
    const QRegularExpressionMatch match = figures.match(QString::fromUtf8(child.readAllStandardOutput()));
    if (!match.hasMatch())
        return std::nullopt;
    return Figures{match.captured(1).toDouble() / 1024, match.captured(2).toDouble() / 1024,
                   match.captured(3).toDouble() / 1024, match.captured(4).toDouble() / 1024};
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 4 && arguments.at(1) == QLatin1String("--measure"))
        return arguments.at(2) == QLatin1String("bare") ? measureBare() : measureLoaded(QUrl(arguments.at(3)));

    QProcess service;
    const QString serviceUrl = LaunchEnvironment::startServiceDouble(service, QStringLiteral(ORVELLA_SERVICE_DOUBLE_EXECUTABLE));
    if (serviceUrl.isEmpty()) {
        std::fprintf(stderr, "The service double did not start\n");
        return 1;
    }
    const std::optional<Figures> bare = measureInChild(QStringLiteral("bare"), serviceUrl);
    const std::optional<Figures> loaded = measureInChild(QStringLiteral("loaded"), serviceUrl);
    service.kill();
    service.waitForFinished();
    if (!bare || !loaded) {
        std::fprintf(stderr, "A measurement failed\n");
        return 1;
    }
    std::printf("Memory, MiB            peak   loaded  after 1 and 10 table refreshes\n");
    std::printf("  bare window        %6.1f   %6.1f\n", bare->peak, bare->loaded);
    std::printf("  overview, 10,000   %6.1f   %6.1f   %6.1f   %6.1f\n", loaded->peak, loaded->loaded, loaded->first,
                loaded->settled);
    std::printf("  commands, 20,000 events\n");
    std::printf("  peak ratio         %6.2f\n", loaded->peak / bare->peak);
    std::printf("  growth over ten refreshes  %+.1f%% from the first, %+.1f%% from before them\n",
                (loaded->settled / loaded->first - 1) * 100, (loaded->settled / loaded->loaded - 1) * 100);
    return 0;
}
