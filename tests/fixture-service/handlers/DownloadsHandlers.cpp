// The data exports' answers of the service double: FetchUserDownloads serves 120 export jobs
// with ids 120 down to 1 by "pagination.lastId" (jobs with a smaller id) and
// "pagination.limit", reporting all 120 as "count". The two newest ready jobs were requested one
// and two days before the answer, so their links work; the archive of the first is served at
// /exports/exp-40120.zip, the second's link answers 404. The other ready jobs have expired.

#include "BuiltInHandlers.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>

#include <limits>

namespace {

constexpr int kExportCount = 120;
const char *const kArchivePath = "/exports/exp-40120.zip";
const char *const kMissingArchivePath = "/exports/exp-40119.zip";

struct Shape
{
    const char *status;
    const char *range;
    const char *reason;
};

Shape shapeOf(int index)
{
    switch (index) {
    case 0: return {"success", "full", ""};
    case 1: return {"success", "last7days", ""};
    case 2: return {"requested", "last7days", ""};
    case 3: return {"pending", "last1month", ""};
    case 4: return {"error", "last1year", "The history export timed out."};
    case 5: return {"error", "full", ""};
    case 6: return {"archived", "last2years", ""}; // values the client does not know
    default: return {"success", index % 2 ? "last1month" : "last7days", ""};
    }
}

QJsonObject exportRecord(int index, const QString &baseUrl, double now)
{
    const Shape shape = shapeOf(index);
    const qint64 id = kExportCount - index;
    const bool isReady = QLatin1String(shape.status) == QLatin1String("success");
    // The two newest are a day old; the rest go back a week and more, so their links expired.
    const double createdAt = index < 2 ? now - 86400.0 * (index + 1) : now - 86400.0 * (8 + index);
    QString url;
    if (index == 0)
        url = baseUrl + QLatin1String(kArchivePath);
    else if (index == 1)
        url = baseUrl + QLatin1String(kMissingArchivePath);
    else if (isReady)
        url = QStringLiteral("%1/exports/exp-%2.zip").arg(baseUrl).arg(40000 + id);
    return QJsonObject{
        {"__typename", "DownloadRecord"},
        {"id", id},
        {"status", shape.status},
        {"url", url},
        {"errReason", shape.reason},
        {"jobId", QStringLiteral("exp-%1").arg(40000 + id)},
        {"executeAt", isReady ? createdAt + 95 : 0.0},
        {"size", isReady ? (index == 8 ? 0.0 : 1536.9 + index * 1048576.0) : 0.0},
        {"triggerVersion", index % 9 == 3 ? QString() : QStringLiteral("1.4.%1").arg(index % 3)},
        {"duration", isReady ? 95 : 0},
        {"range", shape.range},
        {"createdAt", createdAt},
        {"updatedAt", createdAt + 300},
    };
}

const ServiceDoubleHandlers::Registration fetchDownloads("FetchUserDownloads", [](ServiceDouble::OperationCall &call)
    -> std::optional<QJsonObject> {
    const QJsonObject pagination = call.variables.value("pagination").toObject();
    const qint64 lastId = pagination.value("lastId").toInteger(std::numeric_limits<qint32>::max());
    const qint64 limit = pagination.value("limit").toInteger(50);
    const QString baseUrl = call.service.baseUrl().toString();
    const double now = double(QDateTime::currentSecsSinceEpoch());
    QJsonArray records;
    for (int index = 0; index < kExportCount && records.size() < limit; ++index) {
        const QJsonObject record = exportRecord(index, baseUrl, now);
        if (record.value("id").toInteger() < lastId)
            records.append(record);
    }
    const QJsonObject downloads{{"__typename", "DownloadRecordResp"}, {"count", kExportCount}, {"records", records}};
    return ServiceDoubleHandlers::dataAnswer(
        "fetchUser", QJsonObject{{"__typename", "User"}, {"id", 1842}, {"downloads", downloads}});
});

const ServiceDoubleHandlers::RestRegistration archive("GET", kArchivePath, "downloads",
    [](const ServiceDouble::RecordedRequest &, QJsonObject &) {
        // The bytes of an empty zip archive, then a comment, so the file has a known content.
        QByteArray body("PK\x05\x06", 4);
        body.append(QByteArray(16, '\0'));
        body.append("orvella export");
        return ServiceDouble::Reply{200, body, "application/zip"};
    });

const ServiceDoubleHandlers::RestRegistration missingArchive("GET", kMissingArchivePath, "downloads",
    [](const ServiceDouble::RecordedRequest &, QJsonObject &) {
        return ServiceDouble::Reply{404, R"({"error":"Export archive not found","code":404})", "application/json"};
    });

} // namespace
