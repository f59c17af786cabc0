/*
 * Qt Test cases for WebAuthHandler check three things: the sign-in URL built for each provider,
 * how parseCallback turns a callback URL's query into token, refresh token, user id and new-user
 * flag or throws a WebAuthError, and how an authenticate task ends through complete, cancel, a
 * newer attempt or a browser that does not open. Each task is started with startTask and watched
 * through its outcome's finished, error and value fields. QTRY_ macros let the event loop run
 * until the task settles. The web base URL comes from an environment variable set once before any
 * case runs.
 */
#include "LogCapture.h"
#include "RecordingUrlOpener.h"
#include "Platform/LinkLauncher.h"
#include "Services/BrowserOpener.h"
#include "Services/WebAuthHandler.h"
#include "TaskRunner.h"

#include <QTest>

using TestSupport::errorAs;
using TestSupport::startTask;

// Registering the enum as a metatype lets a QTest data column hold it, which parseInvalid_data
// relies on.
Q_DECLARE_METATYPE(WebAuthError::Kind)

class tst_WebAuthHandler : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every expected sign-in URL below starts with this host, so the variable must be set before
    // signInUrl runs.
    void initTestCase() { qputenv("ORVELLA_WEB_BASE_URL", "https://orvella.dev"); }
    void signInUrl_data();
    void signInUrl();
    void parseValid_data();
    void parseValid();
    void parseInvalid_data();
    void parseInvalid();
    void callbackCompletesAttempt();
    void newerAttemptCancelsOlder();
    void cancelFinishesCallerOnce();
    void browserThatDoesNotOpenCancels_data();
    void browserThatDoesNotOpenCancels();
};

void tst_WebAuthHandler::signInUrl_data()
{
    QTest::addColumn<AuthProvider>("provider");
    QTest::addColumn<QString>("expected");
    // Each row expects the same path with the provider name in lower case and the same fixed
    // query; the FullyEncoded form makes the comparison exact, byte for byte.
    QTest::newRow("github") << AuthProvider::GitHub << "https://orvella.dev/auth/mobile/github?channel=ios&clean=true";
    QTest::newRow("apple") << AuthProvider::Apple << "https://orvella.dev/auth/mobile/apple?channel=ios&clean=true";
    QTest::newRow("password") << AuthProvider::Password
                              << "https://orvella.dev/auth/mobile/password?channel=ios&clean=true";
}

void tst_WebAuthHandler::signInUrl()
{
    QFETCH(AuthProvider, provider);
    QFETCH(QString, expected);
    QCOMPARE(WebAuthHandler::signInUrl(provider).toString(QUrl::FullyEncoded), expected);
}

void tst_WebAuthHandler::parseValid_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("token");
    QTest::addColumn<qint64>("uid");
    QTest::addColumn<bool>("isNewUser");
    // These rows pin the parsing rules. A percent-encoded plus before the id is accepted, and
    // 2147483647, the largest signed 32-bit value, is the top id. isNewUser is true for "true"
    // regardless of case (TRUE, True), while "1" and "yes" give false. The first valued token
    // wins, a key without '=' is skipped, and values are percent-decoded. Every row carries
    // refreshToken=b, which parseValid checks without a column.
    QTest::newRow("minimal") << "orvella://auth/callback?token=a&refreshToken=b&uid=42" << "a" << qint64(42) << false;
    QTest::newRow("plus sign") << "orvella://auth/callback?token=a&refreshToken=b&uid=%2B42" << "a" << qint64(42) << false;
    QTest::newRow("maximum id") << "orvella://x?token=a&refreshToken=b&uid=2147483647" << "a" << qint64(2147483647) << false;
    QTest::newRow("TRUE") << "orvella://x?token=a&refreshToken=b&uid=1&isNewUser=TRUE" << "a" << qint64(1) << true;
    QTest::newRow("True") << "orvella://x?token=a&refreshToken=b&uid=1&isNewUser=True" << "a" << qint64(1) << true;
    QTest::newRow("1 is not true") << "orvella://x?token=a&refreshToken=b&uid=1&isNewUser=1" << "a" << qint64(1) << false;
    QTest::newRow("yes is not true") << "orvella://x?token=a&refreshToken=b&uid=1&isNewUser=yes" << "a" << qint64(1) << false;
    QTest::newRow("first token wins") << "orvella://x?token=first&token=second&refreshToken=b&uid=1" << "first" << qint64(1) << false;
    QTest::newRow("bare token skipped") << "orvella://x?token&token=real&refreshToken=b&uid=1" << "real" << qint64(1) << false;
    QTest::newRow("percent-decoded") << "orvella://x?token=a%20b%2Bc&refreshToken=b&uid=1" << "a b+c" << qint64(1) << false;
}

void tst_WebAuthHandler::parseValid()
{
    QFETCH(QString, url);
    QFETCH(QString, token);
    QFETCH(qint64, uid);
    QFETCH(bool, isNewUser);
    // parseCallback is static, so no handler or opener is needed to test parsing.
    const AuthCallbackData data = WebAuthHandler::parseCallback(QUrl(url));
    QCOMPARE(data.token, token);
    QCOMPARE(data.refreshToken, QStringLiteral("b"));
    QCOMPARE(data.uid, uid);
    QCOMPARE(data.isNewUser, isNewUser);
}

void tst_WebAuthHandler::parseInvalid_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<WebAuthError::Kind>("kind");
    QTest::addColumn<QString>("parameter");
    using K = WebAuthError::Kind;
    // A URL with no query at all is InvalidCallbackUrl, while an empty query, or a missing, empty
    // or bare token, is MissingParameter naming "token". The "both tokens missing" row shows that
    // token is checked before refreshToken. Any uid that is absent, empty, zero, negative,
    // non-numeric, only a sign, or above 2147483647 gives InvalidUserId with an empty parameter.
    QTest::newRow("no query") << "orvella://auth/callback" << K::InvalidCallbackUrl << "";
    QTest::newRow("empty query") << "orvella://auth/callback?" << K::MissingParameter << "token";
    QTest::newRow("both tokens missing") << "orvella://x?uid=1" << K::MissingParameter << "token";
    QTest::newRow("empty token") << "orvella://x?token=&refreshToken=b&uid=1" << K::MissingParameter << "token";
    QTest::newRow("bare token only") << "orvella://x?token&refreshToken=b&uid=1" << K::MissingParameter << "token";
    QTest::newRow("refresh missing") << "orvella://x?token=a&uid=1" << K::MissingParameter << "refreshToken";
    QTest::newRow("uid missing") << "orvella://x?token=a&refreshToken=b" << K::InvalidUserId << "";
    QTest::newRow("uid zero") << "orvella://x?token=a&refreshToken=b&uid=0" << K::InvalidUserId << "";
    QTest::newRow("uid negative") << "orvella://x?token=a&refreshToken=b&uid=-3" << K::InvalidUserId << "";
    QTest::newRow("uid letter") << "orvella://x?token=a&refreshToken=b&uid=12a" << K::InvalidUserId << "";
    QTest::newRow("uid empty") << "orvella://x?token=a&refreshToken=b&uid=" << K::InvalidUserId << "";
    QTest::newRow("uid sign only") << "orvella://x?token=a&refreshToken=b&uid=%2B" << K::InvalidUserId << "";
    QTest::newRow("uid past 32 bits") << "orvella://x?token=a&refreshToken=b&uid=2147483648" << K::InvalidUserId << "";
    QTest::newRow("uid huge") << "orvella://x?token=a&refreshToken=b&uid=99999999999999999999999" << K::InvalidUserId << "";
}

void tst_WebAuthHandler::parseInvalid()
{
    QFETCH(QString, url);
    QFETCH(WebAuthError::Kind, kind);
    QFETCH(QString, parameter);
    try {
        WebAuthHandler::parseCallback(QUrl(url));
        // Reaching this line means parsing succeeded, which ends the case as a failure.
        QFAIL("the callback should not parse");
    } catch (const WebAuthError &error) {
        // Errors compare by kind and parameter together; for MissingParameter the description must
        // also embed the name, for example "Missing required parameter: token".
        QCOMPARE(error, WebAuthError(kind, parameter));
        if (kind == WebAuthError::Kind::MissingParameter)
            QCOMPARE(error.errorDescription(), QStringLiteral("Missing required parameter: ") + parameter);
    }
}

void tst_WebAuthHandler::callbackCompletesAttempt()
{
    RecordingUrlOpener browser;
    WebAuthHandler handler(browser);
    // Before any authenticate call, complete returns false: a valid callback with no pending
    // attempt is ignored.
    QVERIFY(!handler.complete(QUrl(QStringLiteral("orvella://auth/callback?token=a&refreshToken=b&uid=5"))));
    auto outcome = startTask(handler.authenticate(AuthProvider::Google));
    // Starting the attempt opens exactly one URL, the Google sign-in URL, before any callback
    // arrives.
    QCOMPARE(browser.opened, QList<QUrl>{WebAuthHandler::signInUrl(AuthProvider::Google)});
    QVERIFY(handler.isPending());
    // complete returns true when it hands the parsed data to the pending attempt; the
    // isNewUser=true query flows into the result's value.
    QVERIFY(handler.complete(QUrl(QStringLiteral("orvella://auth/callback?token=a&refreshToken=b&uid=5&isNewUser=true"))));
    // The task finishes asynchronously, so the event loop must run before its outcome is read.
    QTRY_VERIFY(outcome->finished);
    QVERIFY(!outcome->error);
    QCOMPARE(outcome->value->uid, 5);
    QVERIFY(outcome->value->isNewUser);
    QVERIFY(!handler.isPending());
}

void tst_WebAuthHandler::newerAttemptCancelsOlder()
{
    RecordingUrlOpener browser;
    WebAuthHandler handler(browser);
    auto first = startTask(handler.authenticate(AuthProvider::GitHub));
    // A second authenticate ends the first with Cancelled but leaves the second pending; the next
    // callback goes to the second, shown by its uid of 8.
    auto second = startTask(handler.authenticate(AuthProvider::Apple));
    QTRY_VERIFY(first->finished);
    const auto *error = errorAs<WebAuthError>(first->error);
    QVERIFY(error);
    QCOMPARE(error->kind(), WebAuthError::Kind::Cancelled);
    QVERIFY(!second->finished);
    QVERIFY(handler.complete(QUrl(QStringLiteral("orvella://auth/callback?token=t&refreshToken=r&uid=8"))));
    QTRY_VERIFY(second->finished);
    QCOMPARE(second->value->uid, 8);
}

void tst_WebAuthHandler::cancelFinishesCallerOnce()
{
    RecordingUrlOpener browser;
    WebAuthHandler handler(browser);
    handler.cancel(); // nothing running: no effect
    auto outcome = startTask(handler.authenticate(AuthProvider::GitHub));
    // The repeated cancel finds the attempt already ended; the caller still sees a single
    // Cancelled outcome.
    handler.cancel();
    handler.cancel();
    QTRY_VERIFY(outcome->finished);
    QCOMPARE(errorAs<WebAuthError>(outcome->error)->kind(), WebAuthError::Kind::Cancelled);
    // A callback arriving after the cancel finds nothing to complete.
    QVERIFY(!handler.complete(QUrl(QStringLiteral("orvella://auth/callback?token=a&refreshToken=b&uid=5"))));
}

void tst_WebAuthHandler::browserThatDoesNotOpenCancels_data()
{
    // reportedLater picks the opener: false uses a RecordingUrlOpener whose opens flag is false,
    // and true uses BrowserOpener over a launcher that holds each outcome until the test calls it.
    QTest::addColumn<bool>("reportedLater");
    QTest::newRow("known at once") << false;
    // xdg-open fails after it started: the sign-in ends then instead of waiting for ever.
    QTest::newRow("reported later") << true;
}

void tst_WebAuthHandler::browserThatDoesNotOpenCancels()
{
    QFETCH(bool, reportedLater);
    // A launcher whose outcomes arrive when the test hands them over.
    struct LaterLauncher : LinkLauncher
    {
        // Both launch paths only store the outcome callback, so no result is reported until the
        // test invokes it.
        void openInBrowser(const QUrl &, Outcome outcome) override { outcomes.append(std::move(outcome)); }
        void openWithSystem(const QUrl &, Outcome outcome) override { outcomes.append(std::move(outcome)); }
        QList<Outcome> outcomes;
    } launcher;
    BrowserOpener later(launcher);
    RecordingUrlOpener atOnce;
    atOnce.opens = false;
    // The cast gives both arms of the conditional the common UrlOpener reference type.
    WebAuthHandler handler(reportedLater ? static_cast<UrlOpener &>(later) : atOnce);
    LogCapture log;
    auto outcome = startTask(handler.authenticate(AuthProvider::GitHub));
    if (reportedLater) {
        // The first wait lasts until BrowserOpener has asked the launcher; the attempt then stays
        // pending until the stored outcome is called with false, which reports that the launch
        // failed.
        QTRY_COMPARE(launcher.outcomes.size(), 1);
        QVERIFY(handler.isPending());
        launcher.outcomes.first()(false);
    }
    QTRY_VERIFY(outcome->finished);
    QCOMPARE(errorAs<WebAuthError>(outcome->error)->kind(), WebAuthError::Kind::Cancelled);
    // In both rows the handler logs "Failed to start auth session" under the WebAuth category and
    // clears its pending attempt.
    QVERIFY(log.messages(QStringLiteral("WebAuth")).contains(QStringLiteral("Failed to start auth session")));
    QVERIFY(!handler.isPending());
}

// The GUI-less main still provides the event loop that the QTRY_ waits need; the moc include is
// required because the Q_OBJECT class is defined in this .cpp.
QTEST_GUILESS_MAIN(tst_WebAuthHandler)
#include "tst_WebAuthHandler.moc"
