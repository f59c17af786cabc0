// Reports: the answer of the report query, checked and read as the reports screen reads it, and
// the report's own JSON texts (the terminal distribution, the top sessions), which the service
// sends as strings inside that answer. The same input is tried both ways.
#include "API/AnswerCheck.h"
#include "Screens/Reports/ReportsTopSessionsCard.h"
#include "Stores/Reports/ReportsStore.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <cstdint>

using namespace OrvellaAPI;

namespace {

// The terminal distribution and the top sessions, as the screen turns them into its cards.
void readReportTexts(const std::optional<QString> &terminals, const std::optional<QString> &topSessions)
{
    const std::optional<QJsonValue> distribution = decodeReportJson(terminals);
    if (distribution && distribution->isObject()) {
        const QJsonObject object = distribution->toObject();
        double total = 0;
        for (auto it = object.begin(); it != object.end(); ++it)
            total += it.value().toDouble();
        (void)total;
    }
    for (const ReportsTopSessionsCard::Session &session : ReportsTopSessionsCard::sessions(decodeReportJson(topSessions))) {
        // Entries without a session id are left out.
        if (session.sessionId.isEmpty())
            __builtin_trap();
    }
}

// Every field of a checked answer that the reports screen shows.
void readAnswer(const QJsonObject &data)
{
    const FetchUserAggregatedRangeQuery::Data view(data);
    const ReportData user = view.fetchUser();
    qint64 sum = user.preference().timezoneOffset();
    const auto aggregated = user.aggregatedByDateRange();
    sum += aggregated.totalCommands() + aggregated.hosts().size();
    for (const qint64 count : aggregated.hourlyCount())
        sum += count % 24;
    for (const auto &entry : aggregated.topCommands())
        sum += entry.command().size() + entry.count() % 7;
    const auto stats = user.activity().rangeStats();
    sum += stats.totalDurationSeconds() % 60 + qint64(std::isfinite(stats.codingAgentDetail().totalCost()));
    if (const auto report = user.analyze().report()) {
        sum += report->totalCommands() % 10 + report->totalHosts() % 10 + report->aiSummary().size();
        readReportTexts(report->terminalDistribution(), report->topTokenSessions());
    }
    (void)sum;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const QJsonObject answer = QJsonDocument::fromJson(input).object().value(QLatin1StringView("data")).toObject();
    try {
        checkAnswer(FetchUserAggregatedRangeQuery::Data::selections(), answer);
        readAnswer(answer);
    } catch (const AnswerDecodingError &) {
    }
    const QString text = QString::fromUtf8(input);
    readReportTexts(text, text);
    return 0;
}
