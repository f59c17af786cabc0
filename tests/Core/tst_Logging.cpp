/*
 * Tests the Log helpers that keep private data out of log lines. priv hides its argument behind
 * "<private>" unless setShowsPrivateData(true) is in force. url keeps only the scheme and host,
 * dropping credentials, path and query. capped cuts text to a UTF-8 byte budget on a whole
 * character and marks the cut with an ellipsis.
 */
#include "Core/Logging.h"

#include <QTest>
#include <QUrl>

class tst_Logging : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void privateArguments()
    {
        Log::setShowsPrivateData(false);
        QCOMPARE(Log::priv(QStringLiteral("secret-token")), QStringLiteral("<private>"));
        Log::setShowsPrivateData(true);
        QCOMPARE(Log::priv(QStringLiteral("secret-token")), QStringLiteral("secret-token"));
        // The setting is shared by the process, so it is put back to hiding before the test ends.
        Log::setShowsPrivateData(false);
    }

    void urlsKeepSchemeAndHostOnly()
    {
        const QUrl url(QStringLiteral("orvella://auth/callback?token=abc&uid=7"));
        QCOMPARE(Log::url(url), QStringLiteral("orvella://auth"));
        QCOMPARE(Log::url(QUrl(QStringLiteral("https://user:pw@orvella.dev/s/1?x=y"))), QStringLiteral("https://orvella.dev"));
    }

    void capped_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("maxBytes");
        QTest::addColumn<QString>("expected");

        QTest::newRow("short") << "hello" << 1024 << "hello";
        QTest::newRow("exact") << "abcd" << 4 << "abcd";
        QTest::newRow("cut ascii") << "abcdef" << 4 << "abcd…";
        // A multi-byte character is never split.
        QTest::newRow("cut before multibyte") << QString::fromUtf8("ab\u00e9\u00e9") << 3 << "ab…";
        // The emoji takes four UTF-8 bytes; 'a' plus those is 5 bytes, over the budget of 3, so
        // the cut falls right after 'a'.
        QTest::newRow("surrogate pair kept whole") << QString::fromUtf8("a\U0001F600b") << 3 << "a…";
    }

    void capped()
    {
        QFETCH(QString, text);
        QFETCH(int, maxBytes);
        QFETCH(QString, expected);
        const QString result = Log::capped(text, maxBytes);
        QCOMPARE(result, expected);
        // The ellipsis is not charged to the budget; only the kept text must fit maxBytes.
        QVERIFY(result.chopped(result.endsWith(QStringLiteral("…")) ? 1 : 0).toUtf8().size() <= maxBytes);
    }

    void cappedLargeBody()
    {
        const QString body(5000, QLatin1Char('x'));
        // 1025 characters is 1024 kept ASCII characters plus the ellipsis, the default budget for
        // one-byte text.
        QCOMPARE(Log::capped(body).size(), 1025);
    }
};

QTEST_GUILESS_MAIN(tst_Logging)
#include "tst_Logging.moc"
