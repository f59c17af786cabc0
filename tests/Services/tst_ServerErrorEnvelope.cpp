/*
 * Data-driven checks of how ServerErrorEnvelope reads an error body and turns a status and a body
 * into a message. The decode rows expect an envelope only for a JSON object whose error member is
 * a string and whose code member is an integer, with extra members ignored. The message rows
 * expect the envelope's error text when it is non-empty. Otherwise they expect the status followed
 * by the raw body, or the bare status when the body is empty, not UTF-8, or longer than 512
 * characters.
 */
#include "Services/ServerErrorEnvelope.h"

#include <QTest>

class tst_ServerErrorEnvelope : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row gives a body, whether decode should yield an envelope, and the error text expected
    // when it does; the error column is ignored for rows that do not decode.
    void decode_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("decodes");
        QTest::addColumn<QString>("error");

        // The extra member does not stop decoding, and only the error text is compared, not the
        // code.
        QTest::newRow("both members") << QByteArray(R"({"error":"Token expired","code":401,"extra":1})") << true << "Token expired";
        // An empty error string still decodes; message_data shows that it is then not used as the
        // message.
        QTest::newRow("empty error") << QByteArray(R"({"error":"","code":500})") << true << "";
        QTest::newRow("code missing") << QByteArray(R"({"error":"Token expired"})") << false << "";
        QTest::newRow("error missing") << QByteArray(R"({"code":401})") << false << "";
        // 4.5 is a JSON number but not an integer, and the row expects such a code to be refused.
        QTest::newRow("code not an integer") << QByteArray(R"({"error":"x","code":4.5})") << false << "";
        QTest::newRow("code as text") << QByteArray(R"({"error":"x","code":"401"})") << false << "";
        QTest::newRow("error as number") << QByteArray(R"({"error":7,"code":401})") << false << "";
        QTest::newRow("not json") << QByteArray("Service Unavailable") << false << "";
        // Valid JSON that is an array rather than an object is refused, just like text that is not
        // JSON.
        QTest::newRow("json list") << QByteArray("[1]") << false << "";
    }

    void decode()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, decodes);
        QFETCH(QString, error);

        const auto envelope = ServerErrorEnvelope::decode(body);
        QCOMPARE(envelope.has_value(), decodes);
        // Only a decoded envelope has an error member to compare, so a row that fails to decode
        // checks the optional alone.
        if (envelope)
            QCOMPARE(envelope->error, error);
    }

    void message_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message");

        QTest::newRow("envelope") << 400 << QByteArray(R"({"error":"Email taken","code":400})") << "Email taken";
        // An envelope with an empty error falls back to the generic form, with the whole raw body
        // after the status.
        QTest::newRow("envelope with empty error") << 400 << QByteArray(R"({"error":"","code":400})")
                                                   << R"(HTTP 400: {"error":"","code":400})";
        QTest::newRow("plain text") << 503 << QByteArray("Service Unavailable") << "HTTP 503: Service Unavailable";
        // With no body there is nothing to show after the status, so the colon is dropped too.
        QTest::newRow("empty body") << 500 << QByteArray() << "HTTP 500";
        // Bytes that do not form UTF-8 are not shown, so only the status remains.
        QTest::newRow("not utf-8") << 500 << QByteArray("\xff\xfe\xfa") << "HTTP 500";
        QTest::newRow("512 characters") << 500 << QByteArray(512, 'x') << "HTTP 500: " + QString(512, QLatin1Char('x'));
        // One character over the 512-character limit drops the body entirely; it is not cut short.
        QTest::newRow("513 characters") << 500 << QByteArray(513, 'x') << "HTTP 500";
        // Characters, not bytes: 512 two-byte characters still fit.
        QTest::newRow("512 non-ascii characters") << 500 << QString(512, QChar(0xe9)).toUtf8()
                                                  << "HTTP 500: " + QString(512, QChar(0xe9));
    }

    void message()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        QCOMPARE(ServerErrorEnvelope::message(status, body), message);
    }
};

QTEST_GUILESS_MAIN(tst_ServerErrorEnvelope)
#include "tst_ServerErrorEnvelope.moc"
