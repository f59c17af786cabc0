/*
 * Checks the free formatting helpers for stored AI queries: location joining, error and
 * empty-response messages, and duration text. Each data-driven case builds a history item from
 * JSON through a local helper. It then compares a helper's output with a fixed expected string
 * under a US English default locale.
 */
#include "Stores/AiHistory/AiQueryFormatting.h"

#include <QJsonObject>
#include <QTest>

namespace AiQueryFormattingTests {

namespace {

// The literal "<null>" in a data row becomes a JSON null, so rows can tell a missing field apart
// from an empty string.
QJsonValue optionalText(const QString &text)
{
    return text == QLatin1String("<null>") ? QJsonValue(QJsonValue::Null) : QJsonValue(text);
}

// Builds a minimal failed-call entry in which only the location fields and the call's error
// message vary; every other required field gets a fixed placeholder.
AiQueryHistoryItem item(const QString &city, const QString &region, const QString &country,
                        const QString &errorMsg = {})
{
    return AiQueryHistoryItem(QJsonObject{
        {"__typename", "AIQuery"}, {"id", 1}, {"createdAt", 0.0}, {"query", ""}, {"response", ""},
        {"shell", QJsonValue::Null}, {"osName", QJsonValue::Null}, {"pwd", QJsonValue::Null},
        {"hostname", QJsonValue::Null}, {"ipAddress", QJsonValue::Null},
        {"city", optionalText(city)}, {"region", optionalText(region)}, {"country", optionalText(country)},
        {"aiCall", QJsonObject{{"__typename", "AICall"}, {"id", 2}, {"callId", "c"}, {"status", "fail"},
                               {"duration", 0}, {"errorMsg", errorMsg}, {"aiModelName", "m"}, {"credits", 0.0},
                               {"callType", QJsonValue::Null}, {"createdAt", 0.0}}}});
}

} // namespace

class tst_AiQueryFormatting : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A fixed locale keeps the decimal separator in durations such as "1.23 sec" the same on every
    // machine.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void location_data();
    void location();
    void responseEmptyMessage();
    void duration_data();
    void duration();
};

void tst_AiQueryFormatting::location_data()
{
    QTest::addColumn<QString>("city");
    QTest::addColumn<QString>("region");
    QTest::addColumn<QString>("country");
    QTest::addColumn<QString>("location");
    // The rows show that null and empty parts are both dropped and the rest are joined with ", ";
    // for example "Berlin", "", "DE" gives "Berlin, DE".
    QTest::newRow("country alone") << "<null>" << "" << "DE" << "DE";
    QTest::newRow("all three") << "Berlin" << "Berlin" << "Germany" << "Berlin, Berlin, Germany";
    QTest::newRow("city and country") << "Berlin" << "" << "DE" << "Berlin, DE";
    QTest::newRow("nothing") << "" << "<null>" << "" << "<none>";
}

void tst_AiQueryFormatting::location()
{
    QFETCH(QString, city);
    QFETCH(QString, region);
    QFETCH(QString, country);
    QFETCH(QString, location);
    QCOMPARE(aiQueryLocation(item(city, region, country)).value_or(QStringLiteral("<none>")), location);
}

void tst_AiQueryFormatting::responseEmptyMessage()
{
    // An empty error message counts as no error, so the empty-response text falls back to the
    // not-stored wording.
    QCOMPARE(aiQueryErrorMessage(item({}, {}, {}, {})), std::nullopt);
    QCOMPARE(aiQueryResponseEmptyMessage(item({}, {}, {}, {})),
             QStringLiteral("Response was not stored for this entry."));
    QCOMPARE(aiQueryResponseEmptyMessage(item({}, {}, {}, QStringLiteral("quota"))),
             QStringLiteral("Response failed: quota"));
}

void tst_AiQueryFormatting::duration_data()
{
    QTest::addColumn<qint64>("milliseconds");
    QTest::addColumn<QString>("text");
    // Below 1000 ms, negative values included, the text is whole milliseconds; from 1000 up it is
    // seconds with two decimals, so 1234 shows as "1.23 sec".
    QTest::newRow("below a second") << qint64(999) << "999 ms";
    QTest::newRow("negative") << qint64(-5) << "-5 ms";
    QTest::newRow("one second") << qint64(1000) << "1.00 sec";
    QTest::newRow("two decimals") << qint64(1234) << "1.23 sec";
}

void tst_AiQueryFormatting::duration()
{
    QFETCH(qint64, milliseconds);
    QFETCH(QString, text);
    QCOMPARE(formatAiQueryDuration(milliseconds), text);
}

} // namespace AiQueryFormattingTests

using AiQueryFormattingTests::tst_AiQueryFormatting;

QTEST_GUILESS_MAIN(tst_AiQueryFormatting)
#include "tst_AiQueryFormatting.moc"
