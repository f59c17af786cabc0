/*
 * Tests CheckoutService over a fake transport kept in Fixture, not the network. The service is
 * built with a coroutine that records each request and then either throws the stored failure or
 * returns the stored answer. Each test sets answer or failure, calls mintCheckoutURL, and inspects
 * the recorded requests, the resulting URL or CheckoutError, and the lines logged in the Checkout
 * category. initTestCase fixes the base URL, which shows up only in the built request URLs,
 * because the fake transport never connects anywhere.
 */
#include "Services/CheckoutService.h"
#include "Services/KeychainService.h"
#include "Services/MemoryKeychainBackend.h"

#include "Core/Cancellation.h"
#include "Core/TransportError.h"

#include "LogCapture.h"
#include "TaskRunner.h"
#include "Checkout/CheckoutErrorMetaType.h"

#include <QTest>

using TestSupport::errorAs;
using TestSupport::runTask;

namespace {

// The checkout service over an endpoint that records each request and answers as told.
struct Fixture
{
    // The lambda captures this and reads answer and failure only when called, so values a test
    // sets after construction still apply.
    Fixture()
        : service(keychain, [this](HttpRequest request, std::stop_token) -> QCoro::Task<HttpResponse> {
            // The request is recorded before any failure is thrown, so failed attempts are counted
            // too.
            requests.append(request);
            if (failure)
                std::rethrow_exception(failure);
            co_return answer;
        })
    {
        keychain.saveSession(QStringLiteral("secret-token"), QStringLiteral("refresh"), 7);
    }

    MemoryKeychainBackend backend;
    KeychainService keychain{backend};
    QList<HttpRequest> requests;
    HttpResponse answer;
    std::exception_ptr failure;
    // service is declared last, so keychain and the fields its transport reads are built before
    // it.
    CheckoutService service;
};

} // namespace

class tst_CheckoutService : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Never contacted: the fake transport handles every request.
    void initTestCase() { qputenv("ORVELLA_API_BASE_URL", "http://127.0.0.1:9"); }

    void mintsTheHostedPage_data()
    {
        QTest::addColumn<QByteArray>("url");
        QTest::newRow("https") << QByteArray("https://checkout.example.com/c/pay/abc");
        // QUrl lowercases the scheme on both sides of the comparison, so a capitalised HTTPS page
        // is accepted and compares equal.
        QTest::newRow("capital scheme") << QByteArray("HTTPS://checkout.example.com/c/pay/abc");
    }
    void mintsTheHostedPage()
    {
        QFETCH(QByteArray, url);
        Fixture f;
        f.answer = {200, "{\"status\":0,\"msg\":\"ok\",\"data\":{\"url\":\"" + url + "\"}}"};
        LogCapture logs;
        const auto outcome = runTask(f.service.mintCheckoutURL(QStringLiteral("pzawzg_zffc_481")));
        QVERIFY(!outcome.error);
        QCOMPARE(outcome.value->toString(), QUrl(QString::fromUtf8(url)).toString());
        QCOMPARE(f.requests.size(), 1);
        const HttpRequest &request = f.requests.first();
        QCOMPARE(request.method, QByteArray("POST"));
        // The request URL is the base URL followed by /api/v1/stripe/checkout/ and the price key.
        QCOMPARE(request.url.toString(), QStringLiteral("http://127.0.0.1:9/api/v1/stripe/checkout/pzawzg_zffc_481"));
        QCOMPARE(request.headers.value("Authorization"), QByteArray("Bearer secret-token"));
        QVERIFY(request.body.isEmpty());
        QVERIFY(!request.headers.contains("Content-Type"));
        QVERIFY(logs.messages(QStringLiteral("Checkout")).contains(QStringLiteral("Minted checkout session for pzawzg_zffc_481")));
    }

    void encodesThePriceKeyAsOneSegment()
    {
        // The key is percent-encoded as a single path segment: "/" becomes %2F and the space %20,
        // so "a/b c" cannot add a path level.
        QCOMPARE(CheckoutService::checkoutUrl(QStringLiteral("a/b c")).toString(QUrl::FullyEncoded),
                 QStringLiteral("http://127.0.0.1:9/api/v1/stripe/checkout/a%2Fb%20c"));
    }

    void mapsFailedAnswers_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<CheckoutError::Kind>("kind");
        QTest::addColumn<QString>("description");
        // Used for rows that carry no usable message.
        const QString generic = QStringLiteral("Something went wrong. Please try again.");
        QTest::newRow("http page") << 200 << QByteArray("{\"data\":{\"url\":\"http://checkout.example.com/x\"}}")
                                   << CheckoutError::Kind::server << generic;
        // A page without a scheme is rejected just like an http page.
        QTest::newRow("page without scheme") << 200 << QByteArray("{\"data\":{\"url\":\"checkout.example.com/x\"}}")
                                             << CheckoutError::Kind::server << generic;
        // A 200 without a url uses msg as its text. Without msg, as in the next row, the text is
        // "HTTP 200: " followed by the body.
        QTest::newRow("200 without url, msg") << 200 << QByteArray("{\"msg\":\"no session\"}")
                                              << CheckoutError::Kind::server << QStringLiteral("no session");
        QTest::newRow("200 without data") << 200 << QByteArray("{\"status\":1}") << CheckoutError::Kind::server
                                          << QStringLiteral("HTTP 200: {\"status\":1}");
        // A 400 whose msg has this phrase followed by more words still counts as emailMissing. The
        // next row shows the match is case-sensitive: "Email Not Set" becomes a server error that
        // uses msg as its text.
        QTest::newRow("email missing") << 400 << QByteArray("{\"msg\":\"user email not set yet\"}")
                                       << CheckoutError::Kind::emailMissing
                                       << QStringLiteral("Add an email address to your Orvella account before checking out.");
        QTest::newRow("other 400") << 400 << QByteArray("{\"msg\":\"Email Not Set\"}") << CheckoutError::Kind::server
                                   << QStringLiteral("Email Not Set");
        // Any 401 becomes unauthorized, whatever its body.
        QTest::newRow("401") << 401 << QByteArray("whatever") << CheckoutError::Kind::unauthorized
                             << QStringLiteral("Your session has expired. Please sign in again.");
        QTest::newRow("404") << 404 << QByteArray() << CheckoutError::Kind::priceNotFound
                             << QStringLiteral("This purchase isn't available right now. Please try again later.");
        QTest::newRow("500 envelope") << 500 << QByteArray("{\"error\":\"stripe down\",\"code\":500}")
                                      << CheckoutError::Kind::server << QStringLiteral("stripe down");
        QTest::newRow("500 empty") << 500 << QByteArray() << CheckoutError::Kind::server << QStringLiteral("HTTP 500");
        // A short plain-text body is appended to the status. The 513-byte body in the next row is
        // left out, leaving just "HTTP 502".
        QTest::newRow("502 text") << 502 << QByteArray("Bad gateway") << CheckoutError::Kind::server
                                  << QStringLiteral("HTTP 502: Bad gateway");
        QTest::newRow("502 long text") << 502 << QByteArray(513, 'x') << CheckoutError::Kind::server
                                       << QStringLiteral("HTTP 502");
    }
    void mapsFailedAnswers()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(CheckoutError::Kind, kind);
        QFETCH(QString, description);
        Fixture f;
        f.answer = {status, body};
        const auto outcome = runTask(f.service.mintCheckoutURL(QStringLiteral("kestrove_monthly")));
        const auto *error = errorAs<CheckoutError>(outcome.error);
        QVERIFY(error);
        QCOMPARE(error->kind(), kind);
        QCOMPARE(error->errorDescription(), description);
    }

    void withoutATokenNothingIsSent()
    {
        Fixture f;
        // The error still reports status 401, although no request was sent.
        f.keychain.deleteToken();
        const auto outcome = runTask(f.service.mintCheckoutURL(QStringLiteral("kestrove_monthly")));
        const auto *error = errorAs<CheckoutError>(outcome.error);
        QVERIFY(error);
        QCOMPARE(error->kind(), CheckoutError::Kind::unauthorized);
        QCOMPARE(error->httpStatus(), std::optional<int>(401));
        QVERIFY(f.requests.isEmpty());
    }

    void transportFailureIsNetworkAndCancellationPassesThrough()
    {
        Fixture f;
        // A transport timeout becomes the network kind with its own user-facing text and is logged
        // once.
        f.failure = std::make_exception_ptr(TransportError(QNetworkReply::TimeoutError, QStringLiteral("timed out")));
        LogCapture logs;
        auto outcome = runTask(f.service.mintCheckoutURL(QStringLiteral("kestrove_yearly")));
        const auto *error = errorAs<CheckoutError>(outcome.error);
        QVERIFY(error);
        QCOMPARE(error->kind(), CheckoutError::Kind::network);
        QCOMPARE(error->errorDescription(), QStringLiteral("The request timed out. Please try again."));
        QCOMPARE(logs.messages(QStringLiteral("Checkout")).size(), 1);

        logs.clear();
        // Cancellation passes through unwrapped as a CancellationError and logs nothing.
        f.failure = std::make_exception_ptr(CancellationError());
        outcome = runTask(f.service.mintCheckoutURL(QStringLiteral("kestrove_yearly")));
        QVERIFY(errorAs<CancellationError>(outcome.error));
        QVERIFY(logs.messages(QStringLiteral("Checkout")).isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_CheckoutService)
#include "tst_CheckoutService.moc"
