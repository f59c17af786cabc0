/*
 * Checks that ActivityWindow writes its since and until moments as UTC JSON filters to the whole
 * second, and that equality also compares the optional time zone. The activity filter carries a
 * timezone key only when a zone is set. The AI code analytics filter leaves that key out in both
 * rows.
 */
#include "Stores/ActivityWindow.h"

#include <QJsonDocument>
#include <QTest>

class tst_ActivityWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void filters_data();
    void filters();
    void equality();
};

void tst_ActivityWindow::filters_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QByteArray>("activityFilter");

    // The keys come out in alphabetical order, so "timezone" sits between "since" and "until".
    QTest::newRow("with a time zone")
        << QByteArray("Europe/Berlin")
        << QByteArray(R"({"since":"2024-04-30T22:00:00Z","timezone":"Europe/Berlin","until":"2024-05-07T21:59:59Z"})");
    QTest::newRow("without a time zone")
        << QByteArray() << QByteArray(R"({"since":"2024-04-30T22:00:00Z","until":"2024-05-07T21:59:59Z"})");
}

void tst_ActivityWindow::filters()
{
    QFETCH(QByteArray, zone);
    QFETCH(QByteArray, activityFilter);
    const QTimeZone twoHoursAhead(2 * 3600);
    ActivityWindow window;
    // Sent as UTC to the whole second, whatever zone the moments were made in.
    window.since = QDateTime(QDate(2024, 5, 1), QTime(0, 0), twoHoursAhead);
    // At +02:00, 23:59:59.999 is 21:59:59.999 UTC, and dropping the milliseconds gives
    // "21:59:59Z".
    window.until = QDateTime(QDate(2024, 5, 7), QTime(23, 59, 59, 999), twoHoursAhead);
    if (!zone.isEmpty())
        window.timeZone = QTimeZone(zone);

    QCOMPARE(QJsonDocument(window.activityFilter()).toJson(QJsonDocument::Compact), activityFilter);
    QCOMPARE(QJsonDocument(window.aiCodeAnalyticsFilter()).toJson(QJsonDocument::Compact),
             QByteArray(R"({"since":"2024-04-30T22:00:00Z","until":"2024-05-07T21:59:59Z"})"));
}

void tst_ActivityWindow::equality()
{
    const QDateTime since(QDate(2024, 5, 1), QTime(0, 0), Qt::UTC);
    const ActivityWindow plain{since, since.addDays(7), std::nullopt};
    ActivityWindow zoned = plain;
    // A zone named UTC still counts as different from having no zone at all.
    zoned.timeZone = QTimeZone("UTC");
    QVERIFY(plain == (ActivityWindow{since, since.addDays(7), std::nullopt}));
    QVERIFY(!(plain == zoned));
}

QTEST_GUILESS_MAIN(tst_ActivityWindow)
#include "tst_ActivityWindow.moc"
