// The commands table with 100,000 rows, one frame per step: scrolling a page, moving and
// resizing a column, appending a page of 100 (also right after the list was handed over whole),
// replacing every row (a new filter) and re-ordering the rows in the model. Each step includes
// painting the visible rows. The goal is a 16 ms frame per step. As in the screen, the table
// shows a list it does not own (the store keeps its rows, and appends a page in place); a new
// order is handed over. The table shows a long list a step at a time; here it shows the whole
// list, as once the user has scrolled to its end (where the next page is asked for), except
// right after a replacement.

#include "Screens/Commands/CommandsTable.h"
#include "Stores/Commands/CommandOriginPool.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QThreadPool>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>

namespace {

// 100,000; fewer with --rows=N (CTest's quick run checks that every step works, not its speed).
int rowCount = 100000;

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
                                                    .hostAlias = QStringLiteral("MacBook Pro"),
                                                    .username = QStringLiteral("maya"),
                                                    .country = QStringLiteral("DE"),
                                                    .terminal = QStringLiteral("ghostty")});
    for (int i = 0; i < count; ++i) {
        CommandListItem row;
        row.id = firstId - i;
        row.program = QString::fromLatin1(programs[i % 6]);
        row.command = row.program + QStringLiteral(" status --short ") + QString::number(i);
        row.setOrigin(origin);
        row.startedAt = base.addSecs(-37 * i);
        row.endedAt = row.startedAt.addMSecs(120 + i % 900);
        row.exitCode = i % 17 == 0 ? 1 : 0;
        row.sessionId = 1765697289757.0 + i / 40;
        rows.push_back(std::move(row));
    }
    return rows;
}

struct Table
{
    // The list's rows, kept by the store in the screen.
    std::vector<CommandListItem> listRows = makeRows(rowCount, 10000000);
    CommandsTable table{nullptr, [](std::stop_token) -> QCoro::Task<> { co_return; }};

    Table()
    {
        table.resize(1200, 800);
        table.setList(&listRows);
        table.tableModel().showAllRows();
        table.show();
        QApplication::processEvents();
    }

    void frame() { table.viewport()->repaint(); }
};

void BM_ScrollOnePage(benchmark::State &state)
{
    Table t;
    QScrollBar *bar = t.table.verticalScrollBar();
    for (auto _ : state) {
        const int next = bar->value() + bar->pageStep();
        bar->setValue(next > bar->maximum() ? 0 : next);
        t.frame();
    }
}

void BM_MoveColumn(benchmark::State &state)
{
    Table t;
    QHeaderView *header = t.table.horizontalHeader();
    for (auto _ : state) {
        header->moveSection(2, 5);
        t.frame();
        header->moveSection(5, 2);
        t.frame();
    }
    state.SetItemsProcessed(state.iterations() * 2);
}

void BM_ResizeColumn(benchmark::State &state)
{
    Table t;
    QHeaderView *header = t.table.horizontalHeader();
    int width = 380;
    for (auto _ : state) {
        width = width == 380 ? 420 : 380;
        header->resizeSection(CommandsTableModel::Command, width);
        t.frame();
    }
}

void BM_AppendPage(benchmark::State &state)
{
    Table t;
    const size_t shown = t.listRows.size();
    const std::vector<CommandListItem> page = makeRows(100, t.listRows.back().id - 1);
    t.listRows.reserve(shown + page.size());
    for (auto _ : state) {
        t.listRows.insert(t.listRows.end(), page.begin(), page.end());
        t.table.setList(&t.listRows, qsizetype(shown));
        t.frame();
        state.PauseTiming();
        t.listRows.resize(shown);
        t.table.setList(&t.listRows);
        t.table.tableModel().showAllRows();
        state.ResumeTiming();
    }
}

void BM_ReplaceAllRows(benchmark::State &state)
{
    Table t;
    const std::vector<CommandListItem> first = makeRows(rowCount, 20000000);
    const std::vector<CommandListItem> second = makeRows(rowCount, 30000000);
    bool flip = false;
    for (auto _ : state) {
        flip = !flip;
        t.table.setList(flip ? &first : &second);
        t.frame();
    }
}

void BM_ReorderRows(benchmark::State &state)
{
    Table t;
    t.table.selectIds({10000000 - 5});
    const std::vector<CommandListItem> forward = t.listRows;
    const std::vector<CommandListItem> reversed(forward.rbegin(), forward.rend());
    bool flip = false;
    for (auto _ : state) {
        flip = !flip;
        state.PauseTiming();
        std::vector<CommandListItem> order = flip ? reversed : forward;
        state.ResumeTiming();
        t.table.tableModel().reorder(std::move(order));
        t.frame();
    }
}

} // namespace

BENCHMARK(BM_ScrollOnePage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MoveColumn)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResizeColumn)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AppendPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplaceAllRows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReorderRows)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (!arg.startsWith("--rows="))
            continue;
        bool ok = false;
        const int rows = arg.mid(7).toInt(&ok);
        if (!ok || rows < 1000) {
            std::fprintf(stderr, "--rows takes a count of at least 1000\n");
            return 2;
        }
        rowCount = rows;
        std::copy(argv + i + 1, argv + argc, argv + i);
        --argc;
        break;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
