// The reports' answers of the service double: FetchUserAggregatedRange answers with a weekly or
// a monthly report by "reportFilter.type", numbered and dated like the filter; a period before 2026 has
// no report (the user had not signed up yet), so the report is null and only the ranges count.

#include "BuiltInHandlers.h"

#include <QDate>
#include <QJsonObject>
#include <QLocale>

namespace {

// The demo account's activity is the one week the fixture holds, so a month's report counts
// what the week counts: its totals, the aggregated range and the activity figures stay those of
// the fixture, and only the dates and the month's wording change.
QJsonObject monthlyReport(QJsonObject report)
{
    const int year = report.value(QStringLiteral("year")).toInt();
    const int month = report.value(QStringLiteral("number")).toInt();
    const QDate first(year, month, 1);
    if (!first.isValid())
        return report;
    report.insert(QStringLiteral("startDate"), first.toString(Qt::ISODate));
    report.insert(QStringLiteral("endDate"), first.addMonths(1).addDays(-1).toString(Qt::ISODate));
    const QLocale english(QLocale::English);
    const int commands = report.value(QStringLiteral("totalCommands")).toInt();
    report.insert(QStringLiteral("aiSummary"),
                  QStringLiteral("A focused month on the desktop client: most of your time went into the session timeline and its "
                                 "tests. You ran %1 commands, mostly git, cmake and ctest, and your agents closed one pull request.")
                      .arg(english.toString(commands)));
    report.insert(QStringLiteral("codingAgentSummary"),
                  report.value(QStringLiteral("codingAgentSummary")).toString().replace(QStringLiteral("this week"),
                                                                                       QStringLiteral("this month")));
    return report;
}

const ServiceDoubleHandlers::Registration aggregatedRange(
    "FetchUserAggregatedRange", [](ServiceDouble::OperationCall &call) -> std::optional<QJsonObject> {
        QJsonObject body = call.service.fixture(call.operationName);
        QJsonObject data = body.value(QStringLiteral("data")).toObject();
        QJsonObject user = data.value(QStringLiteral("fetchUser")).toObject();
        QJsonObject analyze = user.value(QStringLiteral("analyze")).toObject();
        const QJsonObject filter = call.variables.value(QStringLiteral("reportFilter")).toObject();
        const int year = filter.value(QStringLiteral("year")).toInt();
        if (year > 0 && year < 2026) {
            analyze.insert(QStringLiteral("report"), QJsonValue::Null);
        } else if (analyze.value(QStringLiteral("report")).isObject()) {
            QJsonObject report = analyze.value(QStringLiteral("report")).toObject();
            const QString type = filter.value(QStringLiteral("type")).toString();
            if (!type.isEmpty())
                report.insert(QStringLiteral("type"), type);
            if (filter.contains(QStringLiteral("number")))
                report.insert(QStringLiteral("number"), filter.value(QStringLiteral("number")));
            if (year > 0)
                report.insert(QStringLiteral("year"), year);
            if (type == QLatin1String("monthly"))
                report = monthlyReport(report);
            analyze.insert(QStringLiteral("report"), report);
        }
        user.insert(QStringLiteral("analyze"), analyze);
        data.insert(QStringLiteral("fetchUser"), user);
        body.insert(QStringLiteral("data"), data);
        return body;
    });

} // namespace
