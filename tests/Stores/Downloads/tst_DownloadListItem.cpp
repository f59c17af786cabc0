/*
 * Tests DownloadListItem's decoding of service records, its string-to-enum mappings, its link
 * acceptance and expiry rule, and DownloadsStore::nextCursor, all without a network. Each
 * data-driven slot pairs a *_data table with a slot that fetches one row and compares the result
 * of one call. recordJson builds a complete record. item builds an item with only its id set, so
 * each test sets just the fields it checks.
 */
#include "Stores/Downloads/DownloadsStore.h"

#include <QJsonObject>
#include <QTest>

namespace DownloadListItemTests {

namespace {

using Status = DownloadListItem::Status;
using TimeRange = DownloadListItem::TimeRange;

QJsonObject recordJson(qint64 id)
{
    // Sizes and times arrive as JSON doubles; the size 1536.9 lets the decoder's truncation be
    // checked.
    return QJsonObject{{"__typename", "DownloadRecord"}, {"id", id}, {"status", "success"},
                       {"url", "https://exports.orvella.dev/u/1/1.zip"}, {"errReason", ""}, {"jobId", "exp-1"},
                       {"executeAt", 10.0}, {"size", 1536.9}, {"triggerVersion", "1.4.0"}, {"duration", 1},
                       {"range", "last1month"}, {"createdAt", 1000.0}, {"updatedAt", 1000.0}};
}

DownloadListItem item(qint64 id)
{
    DownloadListItem result;
    result.id = id;
    return result;
}

} // namespace

class tst_DownloadListItem : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void decodesARecord();
    void status_data();
    void status();
    void range_data();
    void range();
    void link_data();
    void link();
    void downloadableUntilTheLinkExpires_data();
    void downloadableUntilTheLinkExpires();
    void sizeOutside64BitsFailsThePage();
    void nextCursorOfAFullPage_data();
    void nextCursorOfAFullPage();
};

void tst_DownloadListItem::decodesARecord()
{
    const DownloadListItem decoded = DownloadListItem::fromRecord(DownloadListItem::Record(recordJson(7)));
    QCOMPARE(decoded.id, 7);
    QCOMPARE(decoded.status, Status::success);
    QCOMPARE(decoded.range, TimeRange::lastMonth);
    QCOMPARE(decoded.sizeBytes, 1536); // truncated, not rounded
    // createdAt of 1000.0 seconds becomes requestedAt, in UTC.
    QCOMPARE(decoded.requestedAt, QDateTime::fromSecsSinceEpoch(1000, Qt::UTC));
    QCOMPARE(decoded.url, std::optional(QUrl(QStringLiteral("https://exports.orvella.dev/u/1/1.zip"))));
    QCOMPARE(decoded.jobId, QStringLiteral("exp-1"));
    QCOMPARE(decoded.version, QStringLiteral("1.4.0"));
}

void tst_DownloadListItem::status_data()
{
    QTest::addColumn<QString>("raw");
    QTest::addColumn<Status>("expected");
    QTest::newRow("requested") << "requested" << Status::requested;
    QTest::newRow("pending") << "pending" << Status::pending;
    QTest::newRow("success") << "success" << Status::success;
    // The service's "error" maps to failed; matching is case-sensitive, so "Error" and any
    // unlisted word give unknown.
    QTest::newRow("error is failed") << "error" << Status::failed;
    QTest::newRow("capital letter") << "Error" << Status::unknown;
    QTest::newRow("other") << "archived" << Status::unknown;
}

void tst_DownloadListItem::status()
{
    QFETCH(QString, raw);
    QFETCH(Status, expected);
    QCOMPARE(DownloadListItem::statusFromService(raw), expected);
}

void tst_DownloadListItem::range_data()
{
    QTest::addColumn<QString>("raw");
    QTest::addColumn<TimeRange>("expected");
    QTest::newRow("7 days") << "last7days" << TimeRange::last7Days;
    QTest::newRow("month") << "last1month" << TimeRange::lastMonth;
    QTest::newRow("year") << "last1year" << TimeRange::lastYear;
    QTest::newRow("full") << "full" << TimeRange::full;
    // Only the four listed range strings are known; any other string gives unknown.
    QTest::newRow("other") << "last2years" << TimeRange::unknown;
}

void tst_DownloadListItem::range()
{
    QFETCH(QString, raw);
    QFETCH(TimeRange, expected);
    QCOMPARE(DownloadListItem::rangeFromService(raw), expected);
}

void tst_DownloadListItem::link_data()
{
    QTest::addColumn<QString>("raw");
    QTest::addColumn<bool>("isLink");
    // Accepted are https in any letter case, and plain http only to the loopback address; the
    // empty string, a bare word, http to another host, file and ftp are refused.
    QTest::newRow("https") << "https://exports.orvella.dev/a.zip" << true;
    QTest::newRow("HTTPS in capitals") << "HTTPS://exports.orvella.dev/a.zip" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("not a link") << "exports" << false;
    QTest::newRow("plain http elsewhere") << "http://exports.orvella.dev/a.zip" << false;
    QTest::newRow("http to loopback") << "http://127.0.0.1:8080/a.zip" << true;
    QTest::newRow("file") << "file:///etc/passwd" << false;
    QTest::newRow("ftp") << "ftp://exports.orvella.dev/a.zip" << false;
}

void tst_DownloadListItem::link()
{
    QFETCH(QString, raw);
    QFETCH(bool, isLink);
    QCOMPARE(DownloadListItem::linkFromService(raw).has_value(), isLink);
}

void tst_DownloadListItem::downloadableUntilTheLinkExpires_data()
{
    QTest::addColumn<Status>("status");
    QTest::addColumn<bool>("hasLink");
    QTest::addColumn<qint64>("age");
    QTest::addColumn<bool>("downloadable");
    QTest::addColumn<bool>("expired");
    // At age 604799 the link still works; at exactly 604800 the item is expired and no longer
    // downloadable, so the boundary falls on the expired side.
    QTest::newRow("a second before expiry") << Status::success << true << qint64(604799) << true << false;
    QTest::newRow("exactly at expiry") << Status::success << true << qint64(604800) << false << true;
    // Without a link, or with any status other than success, an item is neither downloadable nor
    // expired.
    QTest::newRow("without link") << Status::success << false << qint64(10) << false << false;
    QTest::newRow("pending") << Status::pending << true << qint64(10) << false << false;
    QTest::newRow("failed") << Status::failed << true << qint64(10) << false << false;
}

void tst_DownloadListItem::downloadableUntilTheLinkExpires()
{
    QFETCH(Status, status);
    QFETCH(bool, hasLink);
    QFETCH(qint64, age);
    QFETCH(bool, downloadable);
    QFETCH(bool, expired);
    DownloadListItem export_ = item(1);
    export_.status = status;
    // requestedAt is fixed and now is derived from it, so the age is exact whatever the real clock
    // says.
    export_.requestedAt = QDateTime::fromSecsSinceEpoch(1'000'000, Qt::UTC);
    if (hasLink)
        export_.url = QUrl(QStringLiteral("https://exports.orvella.dev/1.zip"));
    const QDateTime now = export_.requestedAt.addSecs(age);
    QCOMPARE(export_.isDownloadable(now), downloadable);
    QCOMPARE(export_.isExpired(now), expired);
}

void tst_DownloadListItem::sizeOutside64BitsFailsThePage()
{
    QJsonObject json = recordJson(1);
    // 1e19 is above the largest qint64 (about 9.22e18), so decoding throws StoreError, which fails
    // the whole page.
    json.insert("size", 1e19);
    QVERIFY_THROWS_EXCEPTION(StoreError, DownloadListItem::fromRecord(DownloadListItem::Record(json)));
}

void tst_DownloadListItem::nextCursorOfAFullPage_data()
{
    QTest::addColumn<QList<qint64>>("ids");
    QTest::addColumn<std::optional<qint32>>("cursor");
    // Ids 120 down to 71, which is 50 items, exactly the page limit used below.
    QList<qint64> full;
    for (qint64 id = 120; id > 70; --id)
        full.append(id);
    // A full page of 50 has a next cursor: its smallest id, 71.
    QTest::newRow("50 from 120 down") << full << std::optional<qint32>(71);
    // 49 items, fewer than the limit, means there is no further page.
    QTest::newRow("49 is the last page") << full.mid(1) << std::optional<qint32>();
    QTest::newRow("empty") << QList<qint64>{} << std::optional<qint32>();
    QList<qint64> unordered = full;
    std::swap(unordered[3], unordered[49]);
    // The swap moves 71 to index 3, yet the cursor is still 71: it is the minimum id, not the last
    // item's id.
    QTest::newRow("smallest, not last") << unordered << std::optional<qint32>(71);
}

void tst_DownloadListItem::nextCursorOfAFullPage()
{
    QFETCH(QList<qint64>, ids);
    QFETCH(std::optional<qint32>, cursor);
    std::vector<DownloadListItem> items;
    for (const qint64 id : ids)
        items.push_back(item(id));
    QCOMPARE(DownloadsStore::nextCursor(items, 50), cursor);

    // A smallest id beyond 32 bits cannot be sent as the next cursor.
    if (cursor) {
        // After these writes the minimum id is -2^40, which a qint32 cannot hold, so nextCursor
        // must throw StoreError.
        items.back().id = qint64(1) << 40;
        items.front().id = -(qint64(1) << 40);
        QVERIFY_THROWS_EXCEPTION(StoreError, DownloadsStore::nextCursor(items, 50));
    }
}

} // namespace DownloadListItemTests

using DownloadListItemTests::tst_DownloadListItem;

QTEST_GUILESS_MAIN(tst_DownloadListItem)
#include "tst_DownloadListItem.moc"
