/*
 * Feeds small JSON objects to JsonFields::requiredInteger and to the passkey login decoder, and
 * checks that each one either yields the expected qint64 or throws ResponseDecodingError. The data
 * table pairs each input with whether it should decode. The read runs inside a try block, so a
 * failing row passes only by throwing, and a decoding row passes only if nothing is thrown and the
 * value matches.
 */
#include "Services/JsonFields.h"
#include "Services/PasskeyRecords.h"
#include "Services/ResponseDecodingError.h"

#include <QJsonDocument>
#include <QTest>

// Integers read from service answers: whole and within a double's exact range, or the field
// is mistyped; never converted before that check.
class tst_JsonFields : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void requiredInteger_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("decodes");
        QTest::addColumn<qint64>("value");
        QTest::newRow("whole") << QByteArray(R"({"n":42})") << true << qint64(42);
        QTest::newRow("negative") << QByteArray(R"({"n":-7})") << true << qint64(-7);
        // A zero fraction still counts as whole, because the check is on the number and not on how
        // it was written: 3.0 reads as 3.
        QTest::newRow("written as a double") << QByteArray(R"({"n":3.0})") << true << qint64(3);
        QTest::newRow("2^53") << QByteArray(R"({"n":9007199254740992})") << true << qint64(9007199254740992);
        // 2^53 = 9007199254740992 is the last point up to which every integer is exact in a
        // double. 9007199254740994 is whole but lies past it, so it is refused.
        QTest::newRow("beyond 2^53") << QByteArray(R"({"n":9007199254740994})") << false << qint64(0);
        QTest::newRow("6.03e39") << QByteArray(R"({"n":6.03e39})") << false << qint64(0);
        QTest::newRow("-1e300") << QByteArray(R"({"n":-1e300})") << false << qint64(0);
        QTest::newRow("fraction") << QByteArray(R"({"n":4.5})") << false << qint64(0);
        // A number in quotes is refused as well: the field has to be a JSON number.
        QTest::newRow("string") << QByteArray(R"({"n":"42"})") << false << qint64(0);
    }

    void requiredInteger()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, decodes);
        QFETCH(qint64, value);
        const QJsonObject object = QJsonDocument::fromJson(json).object();
        // Guards the table itself. A row whose text failed to parse would give an empty object,
        // and its expected failure would then pass for the wrong reason.
        QVERIFY(object.contains(QStringLiteral("n")));
        try {
            const qint64 read = JsonFields::requiredInteger(object, QStringLiteral("n"));
            // Reached only when nothing was thrown, so a row that is meant to fail fails here.
            QVERIFY(decodes);
            QCOMPARE(read, value);
        } catch (const ResponseDecodingError &) {
            QVERIFY(!decodes);
        }
    }

    // The input that fuzzing found: a passkey challenge whose timeout is far out of range.
    void passkeyChallengeWithHugeTimeout()
    {
        const QByteArray json = R"({"publicKey":{"challenge":"x","timeout":6.03e39},"sessionId":"s"})";
        QVERIFY_THROWS_EXCEPTION(ResponseDecodingError,
                                 PasskeyLoginBeginResponse::fromJson(QJsonDocument::fromJson(json).object()));
    }
};

QTEST_GUILESS_MAIN(tst_JsonFields)
#include "tst_JsonFields.moc"
