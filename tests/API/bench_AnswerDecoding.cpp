// Decoding a large answer (10,000 commands) through the answer check and the typed view,
// side by side with parsing the same bytes with QJsonDocument alone. The last line printed
// is the ratio of the two (of their medians with --benchmark_repetitions); the goal is at most
// 1.5. The answer is made before anything is timed.

#include "API/AnswerCheck.h"
#include "API/Operations/FetchCommands.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <string>
#include <vector>

using namespace OrvellaAPI;

namespace {

QByteArray largeCommandsAnswer(int count)
{
    static const char *shells[] = {"zsh", "bash", "fish", "nu"};
    static const char *programs[] = {"git", "docker", "make", "kubectl", "go", "npm"};
    QJsonArray edges;
    for (int i = 0; i < count; ++i) {
        const QString program = QString::fromLatin1(programs[i % 6]);
        const QJsonObject host{{"__typename", "Host"}, {"id", 301 + i % 3}, {"hostname", "maya-mbp.local"},
                               {"alias", "MacBook Pro"}};
        const double time = 1797240420000.0 - i * 37000.0;
        edges.append(QJsonObject{{"__typename", "Command"}, {"id", 918442 - i}, {"shell", shells[i % 4]},
                                 {"sessionId", 1765697289757.0 + i / 40}, {"command", program + " status --short " + QString::number(i)},
                                 {"mainCommand", program}, {"originalCommand", program + " st"}, {"host", host},
                                 {"username", "maya"}, {"time", time}, {"endTime", time + 120 + i % 900},
                                 {"result", i % 17 == 0 ? 1 : 0}, {"os", "darwin"}, {"osVersion", "26.1"},
                                 {"country", "DE"}, {"terminal", "ghostty"},
                                 {"multiplexer", i % 5 == 0 ? "tmux" : ""}});
    }
    const QJsonObject data{{"fetchCommands", QJsonObject{{"__typename", "Commands"}, {"count", 24871}, {"edges", edges}}}};
    return QJsonDocument(QJsonObject{{"data", data}}).toJson(QJsonDocument::Compact);
}

const QByteArray &answer()
{
    static const QByteArray bytes = largeCommandsAnswer(10000);
    return bytes;
}

void parseOnly(benchmark::State &state)
{
    for (auto _ : state) {
        const QJsonDocument document = QJsonDocument::fromJson(answer());
        benchmark::DoNotOptimize(document);
    }
}
BENCHMARK(parseOnly)->Unit(benchmark::kMillisecond);

// The parse and the check without the typed read, to see where the time goes. The check is
// given the answer's bytes, as the GraphQL client gives them.
void parseAndCheck(benchmark::State &state)
{
    for (auto _ : state) {
        const QJsonObject data = QJsonDocument::fromJson(answer()).object().value(QLatin1StringView("data")).toObject();
        checkAnswer(FetchCommandsQuery::Data::selections(), data, answer());
        benchmark::DoNotOptimize(data);
    }
}
BENCHMARK(parseAndCheck)->Unit(benchmark::kMillisecond);

void checkedTypedRead(benchmark::State &state)
{
    for (auto _ : state) {
        const QJsonObject data = QJsonDocument::fromJson(answer()).object().value(QLatin1StringView("data")).toObject();
        checkAnswer(FetchCommandsQuery::Data::selections(), data, answer());
        const FetchCommandsQuery::Data view(data, FieldData::Checked); // as the GraphQL client hands it on
        qint64 sum = 0;
        for (const auto &command : view.fetchCommands().edges()) {
            sum += command.id() + command.result() + command.command().size() + command.host().id();
            sum += command.shell().isKnown() + qint64(command.time() - command.endTime());
            sum += command.multiplexer().isEmpty();
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(checkedTypedRead)->Unit(benchmark::kMillisecond);

// Prints the usual table, then the ratio of the two times: of each benchmark's runs, or of
// their medians when it was repeated (each repetition is reported as a run of its own, under a
// name that tells the repetitions, then the aggregates).
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.error_occurred)
                continue;
            if (run.run_type == Run::RT_Iteration)
                m_times[run.run_name.function_name].push_back(run.GetAdjustedRealTime());
            else if (run.aggregate_name == "median") // with --benchmark_report_aggregates_only
                m_medians[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        const double parse = median("parseOnly");
        const double typed = median("checkedTypedRead");
        if (parse > 0 && typed > 0)
            std::cout << "ratio checkedTypedRead / parseOnly: " << typed / parse << std::endl;
    }

private:
    double median(const std::string &name)
    {
        if (const auto reported = m_medians.find(name); reported != m_medians.end())
            return reported->second;
        std::vector<double> &times = m_times[name];
        if (times.empty())
            return 0;
        std::sort(times.begin(), times.end());
        return times[times.size() / 2];
    }

    std::map<std::string, std::vector<double>> m_times;
    std::map<std::string, double> m_medians;
};

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    // Made here, not inside the first benchmark's timing.
    benchmark::DoNotOptimize(answer().size());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
