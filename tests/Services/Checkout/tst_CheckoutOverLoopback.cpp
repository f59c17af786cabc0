/*
 * Runs the checkout service against a ServiceDouble on a local port through a real
 * QNetworkAccessManager, so each request travels over HTTP. initTestCase starts the double, points
 * ORVELLA_API_BASE_URL at it and saves a session in an in-memory keychain. Every test then builds
 * its own CheckoutService over that shared keychain and network manager. answer installs a canned
 * reply for one price key's POST route before the service is called, and init clears the recorded
 * requests so each test counts only its own. theDoubleRecordsPurchases points the base URL at a
 * second double and sets it back at the end.
 */
#include "Services/CheckoutService.h"
#include "Services/HttpExchange.h"
#include "Services/KeychainService.h"
#include "Services/MemoryKeychainBackend.h"

#include "ServiceDouble.h"
#include "TaskRunner.h"
#include "CheckoutErrorMetaType.h"

#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QTest>

using TestSupport::errorAs;
using TestSupport::runTask;

// The checkout request over real HTTP to the service double: what is sent, and how each answer
// of the endpoint becomes the checkout's result.
class tst_CheckoutOverLoopback : public QObject
{
    Q_OBJECT

    ServiceDouble m_service;
    QNetworkAccessManager m_network;
    MemoryKeychainBackend m_backend;
    // m_backend is declared before m_keychain, so it is built first; the keychain is constructed
    // over it.
    KeychainService m_keychain{m_backend};

    // Registers one handler for the POST route of this price key. The lambda holds status and body
    // by value, so it still works after this call returns, and every request to that route gets
    // the same reply whatever it contains.
    void answer(const QString &priceKey, int status, QByteArray body)
    {
        m_service.setRestHandler("POST", QStringLiteral("/api/v1/stripe/checkout/") + priceKey,
                                 [status, body](const ServiceDouble::RecordedRequest &) {
                                     return ServiceDouble::Reply{status, body};
                                 });
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_service.listen());
        // Set before any CheckoutService is built, so every service in these tests aims at this
        // double.
        qputenv("ORVELLA_API_BASE_URL", m_service.baseUrl().toString().toUtf8());
        // This session is the one whose token the tests check in the Authorization header;
        // nothingIsSentWithoutAToken uses its own empty keychain instead.
        m_keychain.saveSession(QStringLiteral("secret-token"), QStringLiteral("refresh"), 1842);
    }

    // Called by QTest before each test function and each data row, so request counts cover only
    // the current case.
    void init() { m_service.clearRequests(); }

    void sendsTheBearerTokenAndNoBody()
    {
        // The page URL is https. The "http page" row below shows that the service rejects an http
        // page.
        answer(QStringLiteral("kestrove_yearly"), 200, "{\"status\":0,\"data\":{\"url\":\"https://checkout.example.com/c/9\"}}");
        CheckoutService service(m_keychain, &m_network);
        const auto outcome = runTask(service.mintCheckoutURL(QStringLiteral("kestrove_yearly")));
        QVERIFY(!outcome.error);
        QCOMPARE(*outcome.value, QUrl(QStringLiteral("https://checkout.example.com/c/9")));
        const auto requests = m_service.requests(QStringLiteral("/api/v1/stripe/checkout/kestrove_yearly"));
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().method, QByteArray("POST"));
        // header() returns an optional, so the comparison also proves that the header is present.
        QCOMPARE(requests.first().header("Authorization"), std::optional(QByteArray("Bearer secret-token")));
        QVERIFY(requests.first().body.isEmpty());
        // The POST carries no body and therefore no Content-Type header.
        QVERIFY(!requests.first().header("Content-Type"));
    }

    // Each row gives the endpoint's status and body, then the error kind and user-facing text
    // expected. For example, "envelope" answers 500 with {"error":"stripe down"}, and that field
    // becomes the text. The 200 "http page" row still fails, because its page URL is not https.
    void mapsAnswers_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<CheckoutError::Kind>("kind");
        QTest::addColumn<QString>("text");
        QTest::newRow("http page") << 200 << QByteArray("{\"data\":{\"url\":\"http://checkout.example.com/x\"}}")
                                   << CheckoutError::Kind::server << QStringLiteral("Something went wrong. Please try again.");
        QTest::newRow("email not set") << 400 << QByteArray("{\"msg\":\"user email not set\"}")
                                       << CheckoutError::Kind::emailMissing
                                       << QStringLiteral("Add an email address to your Orvella account before checking out.");
        QTest::newRow("unknown price") << 404 << QByteArray() << CheckoutError::Kind::priceNotFound
                                       << QStringLiteral("This purchase isn't available right now. Please try again later.");
        QTest::newRow("expired session") << 401 << QByteArray("{}") << CheckoutError::Kind::unauthorized
                                         << QStringLiteral("Your session has expired. Please sign in again.");
        QTest::newRow("envelope") << 500 << QByteArray("{\"error\":\"stripe down\",\"code\":500}")
                                  << CheckoutError::Kind::server << QStringLiteral("stripe down");
        // A redirect is not followed: the token never reaches the other host.
        QTest::newRow("redirect") << 302 << QByteArray() << CheckoutError::Kind::server << QStringLiteral("HTTP 302");
    }
    void mapsAnswers()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(CheckoutError::Kind, kind);
        QFETCH(QString, text);
        // Every row uses the same price key; only the reply installed for it changes.
        answer(QStringLiteral("pzawzg_zffc_481"), status, body);
        CheckoutService service(m_keychain, &m_network);
        const auto outcome = runTask(service.mintCheckoutURL(QStringLiteral("pzawzg_zffc_481")));
        const auto *error = errorAs<CheckoutError>(outcome.error);
        QVERIFY(error);
        QCOMPARE(error->kind(), kind);
        QCOMPARE(error->errorDescription(), text);
        // Exactly one request reaches the double for every row, so no failed answer leads to a
        // second request.
        QCOMPARE(m_service.requests().size(), 1);
    }

    // The double's own checkout: pages for the three keys, and the profile shows each purchase.
    void theDoubleRecordsPurchases()
    {
        // Set before this second double is created, so the flag is already in place when the
        // double uses it.
        qputenv("ORVELLA_DOUBLE_FREE_PROFILE", "1");
        ServiceDouble service;
        QVERIFY(service.listen());
        // Aims new CheckoutService objects at the second double; the base URL is set back to
        // m_service at the end of the test.
        qputenv("ORVELLA_API_BASE_URL", service.baseUrl().toString().toUtf8());
        // Asks the double for the user profile directly with sendHttpRequest, without an auth
        // header, and extracts data.fetchUser. Missing levels yield empty objects, so absent
        // fields read as null or 0.
        const auto profile = [&]() {
            HttpRequest request;
            request.method = "POST";
            request.url = service.baseUrl().resolved(QUrl(QStringLiteral("/api/v2/graphql")));
            request.headers.insert("Content-Type", "application/json");
            request.body = "{\"operationName\":\"FetchUserProfile\",\"query\":\"\",\"variables\":{}}";
            const auto answer = runTask(sendHttpRequest(&m_network, request, defaultTransferTimeout, {}));
            return QJsonDocument::fromJson(answer.value->body).object().value("data").toObject().value("fetchUser").toObject();
        };
        const QJsonObject before = profile();
        // The profile starts without a plan end.
        QVERIFY(before.value("planEndAt").isNull());
        CheckoutService checkout(m_keychain, &m_network);
        QCOMPARE(runTask(checkout.mintCheckoutURL(QStringLiteral("pzawzg_zffc_481"))).value->scheme(), QStringLiteral("https"));
        const QJsonObject afterPack = profile();
        // Per these checks, buying pzawzg_zffc_481 raises bonusBalance by exactly 500 and leaves
        // planEndAt null.
        QCOMPARE(afterPack.value("creditBalance").toObject().value("bonusBalance").toDouble(),
                 before.value("creditBalance").toObject().value("bonusBalance").toDouble() + 500);
        QVERIFY(afterPack.value("planEndAt").isNull());
        QVERIFY(runTask(checkout.mintCheckoutURL(QStringLiteral("kestrove_yearly"))).value);
        // After kestrove_yearly, planEndAt holds a time in seconds that lies in the future.
        QVERIFY(profile().value("planEndAt").toDouble() > double(QDateTime::currentSecsSinceEpoch()));
        const auto unknown = runTask(checkout.mintCheckoutURL(QStringLiteral("kestrove_weekly")));
        // The double does not know kestrove_weekly, so the service maps the answer to
        // priceNotFound, as in the "unknown price" row.
        QCOMPARE(errorAs<CheckoutError>(unknown.error)->kind(), CheckoutError::Kind::priceNotFound);
        qunsetenv("ORVELLA_DOUBLE_FREE_PROFILE");
        qputenv("ORVELLA_API_BASE_URL", m_service.baseUrl().toString().toUtf8());
    }

    void nothingIsSentWithoutAToken()
    {
        // A backend with no saved session gives a keychain without a token.
        MemoryKeychainBackend empty;
        KeychainService keychain(empty);
        CheckoutService service(keychain, &m_network);
        const auto outcome = runTask(service.mintCheckoutURL(QStringLiteral("kestrove_monthly")));
        QCOMPARE(errorAs<CheckoutError>(outcome.error)->kind(), CheckoutError::Kind::unauthorized);
        // Nothing reaches the double: the missing token ends the call before any request is made.
        QVERIFY(m_service.requests().isEmpty());
    }
};

// Creates a QCoreApplication-based main, because these tests need no GUI.
QTEST_GUILESS_MAIN(tst_CheckoutOverLoopback)
#include "tst_CheckoutOverLoopback.moc"
