// The reports' answers of the service double: FetchUserAggregatedRange answers with a weekly or
// a monthly report by "reportFilter.type", numbered like the filter; a period before 2026 has
// no report (the user had not signed up yet), so the report is null and only the ranges count.

#include "BuiltInHandlers.h"

#include <QJsonObject>

namespace {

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
                report.insert(QStringLiteral("totalCommands"), report.value(QStringLiteral("totalCommands")).toInt() * 4);
            analyze.insert(QStringLiteral("report"), report);
        }
        user.insert(QStringLiteral("analyze"), analyze);
        data.insert(QStringLiteral("fetchUser"), user);
        body.insert(QStringLiteral("data"), data);
        return body;
    });

} // namespace
