/*
 * Tests the free functions of AccountPassword: local validation and strength rating of a new
 * password, the change-password and reset-request calls made against a local HTTP double, and the
 * web page links. The double listens on a local port whose base URL goes into the API environment
 * variable, and the web base URL is set there too, both before any call reads them. Each HTTP test
 * installs a handler that returns a chosen status and body, runs the call, and then inspects the
 * recorded request body and headers. The keychain is kept in memory, so saving or deleting the
 * token decides whether an Authorization header is sent.
 */
#include "Stores/LinkedAccounts/AccountPassword.h"

#include "ServiceDouble.h"
#include "TaskRunner.h"

#include "Services/KeychainService.h"
#include "Services/MemoryKeychainBackend.h"

#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QTest>

namespace AccountPasswordTests {

using namespace TestSupport;
using namespace AccountPassword;

namespace {

// The handlers and the request lookups both key on these paths.
const QString passwordPath = QStringLiteral("/api/v1/me/password");
const QString resetPath = QStringLiteral("/api/v1/auth/password/reset-request");

} // namespace

class tst_AccountPassword : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The environment is set once for the whole run, after listen() has chosen the port that the
    // base URL contains.
    void initTestCase()
    {
        QVERIFY(service.listen());
        qputenv("ORVELLA_API_BASE_URL", service.baseUrl().toEncoded());
        qputenv("ORVELLA_WEB_BASE_URL", "https://orvella.example");
    }
    // Runs before every test and every data row, so each sees only its own recorded requests.
    void init() { service.clearRequests(); }

    // A mismatch is reported before length, so "abc" against "abd" gives the mismatch message.
    // Comparison is case sensitive but treats canonically equivalent forms as equal. Length and
    // sameness count a letter with its combining accent as one character, so seven e-plus-accent
    // pairs are too short despite fourteen code units.
    void validation_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("confirmation");
        QTest::addColumn<QString>("problem"); // empty when acceptable
        QTest::newRow("short and different: mismatch first") << "abc" << "abd" << "Passwords do not match";
        QTest::newRow("seven") << "abcdefg" << "abcdefg" << "Password must be at least 8 characters";
        QTest::newRow("one repeated letter") << "aaaaaaaa" << "aaaaaaaa" << "Password cannot be all the same character";
        QTest::newRow("case differs") << "Password1" << "password1" << "Passwords do not match";
        // é as one code point and as e + combining accent: equal, and one character each.
        QTest::newRow("canonically equal") << QStringLiteral("caf\u00e9caf\u00e9") << QStringLiteral("cafe\u0301cafe\u0301")
                                           << "";
        QTest::newRow("combining accents count once") << QStringLiteral("e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301")
                                                      << QStringLiteral("\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9")
                                                      << "Password must be at least 8 characters";
        // Composed and decomposed forms mixed together still count as one repeated character.
        QTest::newRow("repeated accented letter") << QStringLiteral("\u00e9e\u0301\u00e9e\u0301\u00e9e\u0301\u00e9e\u0301")
                                                  << QStringLiteral("\u00e9e\u0301\u00e9e\u0301\u00e9e\u0301\u00e9e\u0301")
                                                  << "Password cannot be all the same character";
        QTest::newRow("fine") << "correct horse" << "correct horse" << "";
    }
    void validation()
    {
        QFETCH(QString, password);
        QFETCH(QString, confirmation);
        // A nullopt result means the password is acceptable, and value_or turns it into the empty
        // string the problem column uses for that.
        QTEST(validatePasswordChange(password, confirmation).value_or(QString()), "problem");
    }

    // Fewer than 8 characters is too short whatever kinds are present, and 12 lowercase letters
    // stay weak. Upper plus digit is fair at 8 and strong at 12, and upper, digit and a mark reach
    // strong at 10. A non-ASCII letter adds no kind, and a combining mark joins its letter, so
    // "abcdef" plus an accented e counts as seven.
    void strength_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("strength");
        QTest::newRow("eight lower") << "abcdefgh" << int(PasswordStrength::Weak);
        QTest::newRow("upper and digit") << "Abcdef1g" << int(PasswordStrength::Fair);
        QTest::newRow("twelve lower") << "abcdefghijkl" << int(PasswordStrength::Weak);
        QTest::newRow("ten with upper, digit, mark") << "Abcdefg1h!" << int(PasswordStrength::Strong);
        QTest::newRow("twelve with upper and digit") << "Abcdefghijk1" << int(PasswordStrength::Strong);
        QTest::newRow("seven of every kind") << "Ab1!xyz" << int(PasswordStrength::TooShort);
        QTest::newRow("repeated letter") << "aaaaaaaa" << int(PasswordStrength::Weak);
        QTest::newRow("non-ASCII letter is other") << QStringLiteral("abcdefg\u00fc") << int(PasswordStrength::Weak);
        QTest::newRow("accent counts once") << QStringLiteral("abcdefge\u0301") << int(PasswordStrength::Weak);
        QTest::newRow("seven plus combining mark") << QStringLiteral("abcdefe\u0301") << int(PasswordStrength::TooShort);
    }
    void strength()
    {
        QFETCH(QString, password);
        QFETCH(int, strength);
        QCOMPARE(int(passwordStrength(password)), strength);
    }

    // Only 200 is success; 204 fails. On 401, an envelope with both error and code supplies the
    // message, even an empty one, and otherwise the fixed incorrect-password text is used. Other
    // failures read "HTTP" and the status, plus the body only when it is at most 512 bytes.
    void changePasswordAnswers_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message"); // "ok" for success
        QTest::newRow("200") << 200 << QByteArray("{}") << "ok";
        QTest::newRow("204 is a failure") << 204 << QByteArray() << "HTTP 204";
        QTest::newRow("401 envelope") << 401 << QByteArray(R"({"error":"Wrong password","code":401})") << "Wrong password";
        QTest::newRow("401 empty envelope") << 401 << QByteArray(R"({"error":"","code":401})") << "";
        QTest::newRow("401 without envelope") << 401 << QByteArray("denied") << "Current password is incorrect";
        QTest::newRow("401 envelope lacking code") << 401 << QByteArray(R"({"error":"x"})")
                                                   << "Current password is incorrect";
        QTest::newRow("500 of 512") << 500 << QByteArray(512, 'x') << "HTTP 500: " + QString(512, 'x');
        QTest::newRow("500 of 513") << 500 << QByteArray(513, 'x') << "HTTP 500";
    }
    void changePasswordAnswers()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        // The lambda captures status and body by value because the service keeps the handler after
        // this function's locals are gone.
        service.setRestHandler("POST", passwordPath, [status, body](const ServiceDouble::RecordedRequest &) {
            return ServiceDouble::Reply{status, body, "text/plain"};
        });
        keychain.saveToken(QStringLiteral("jwt-123"));
        // Both passwords are sent exactly as given, spaces included, and the saved token goes out
        // as a bearer header.
        auto outcome = runTask(changePassword(network, keychain, QStringLiteral("old pass"), QStringLiteral(" new pass ")));
        QVERIFY(outcome.finished);
        if (message == QLatin1String("ok")) {
            QVERIFY(!outcome.error);
        } else {
            const auto *error = errorAs<AccountPasswordError>(outcome.error);
            QVERIFY(error);
            QCOMPARE(error->message(), message);
        }
        const auto requests = service.requests(passwordPath);
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().json(), (QJsonObject{{"newPassword", " new pass "}, {"currentPassword", "old pass"}}));
        QCOMPARE(requests.first().header("Authorization"), std::optional<QByteArray>("Bearer jwt-123"));
        QCOMPARE(requests.first().header("Content-Type"), std::optional<QByteArray>("application/json"));
    }

    // With no saved token, no Authorization header is sent, and a nullopt current password leaves
    // the key out of the body.
    void changePasswordBodyAndToken()
    {
        service.setRestHandler("POST", passwordPath, [](const ServiceDouble::RecordedRequest &) {
            return ServiceDouble::Reply{200, "{}"};
        });
        keychain.deleteToken();
        runTask(changePassword(network, keychain, std::nullopt, QStringLiteral("first password")));
        runTask(changePassword(network, keychain, QString(), QStringLiteral("second password")));
        const auto requests = service.requests(passwordPath);
        QCOMPARE(requests.size(), 2);
        QCOMPARE(requests.at(0).json(), (QJsonObject{{"newPassword", "first password"}}));
        QVERIFY(!requests.at(0).header("Authorization"));
        // An empty current password is still a current password.
        QCOMPARE(requests.at(1).json(), (QJsonObject{{"newPassword", "second password"}, {"currentPassword", ""}}));
    }

    // Unlike the change call, a 401 without an envelope is reported as "HTTP 401", followed by the
    // body when there is one.
    void resetRequestAnswers_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message");
        QTest::newRow("200") << 200 << QByteArray() << "ok";
        QTest::newRow("401 envelope") << 401 << QByteArray(R"({"error":"Slow down","code":401})") << "Slow down";
        QTest::newRow("401 text") << 401 << QByteArray("nope") << "HTTP 401: nope";
        QTest::newRow("401 empty") << 401 << QByteArray() << "HTTP 401";
    }
    void resetRequestAnswers()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        service.setRestHandler("POST", resetPath, [status, body](const ServiceDouble::RecordedRequest &) {
            return ServiceDouble::Reply{status, body, "text/plain"};
        });
        // A token is saved so that the missing header checked below shows the reset request never
        // sends it.
        keychain.saveToken(QStringLiteral("jwt-123"));
        // The email is sent untrimmed and in the case given.
        auto outcome = runTask(sendPasswordResetRequest(network, QStringLiteral(" Ada@Example.com ")));
        if (message == QLatin1String("ok"))
            QVERIFY(!outcome.error);
        else
            QCOMPARE(errorAs<AccountPasswordError>(outcome.error)->message(), message);
        const auto request = service.requests(resetPath).first();
        QCOMPARE(request.json(), (QJsonObject{{"email", " Ada@Example.com "}}));
        QVERIFY(!request.header("Authorization"));
    }

    // Links are built on the web base URL. The login is percent-encoded as a single path segment,
    // and an empty login gives no link.
    void webLinks()
    {
        QCOMPARE(passwordResetPageURL(), QUrl("https://orvella.example/auth/password-reset"));
        QCOMPARE(linkedAccountsWebURL(QStringLiteral("ada")),
                 std::optional(QUrl("https://orvella.example/users/ada/settings/accounts")));
        QCOMPARE(linkedAccountsWebURL(QStringLiteral("a/b?c")).value().toString(QUrl::FullyEncoded),
                 QStringLiteral("https://orvella.example/users/a%2Fb%3Fc/settings/accounts"));
        QVERIFY(!linkedAccountsWebURL(QString()));
    }

private:
    // These members live as long as the test object, so the double keeps listening across tests
    // and the keychain keeps its token until a test changes it.
    ServiceDouble service;
    MemoryKeychainBackend backend;
    // Declared after backend, so backend is built first and outlives the keychain that uses it.
    KeychainService keychain{backend};
    QNetworkAccessManager network;
};

} // namespace AccountPasswordTests

using AccountPasswordTests::tst_AccountPassword;

QTEST_GUILESS_MAIN(tst_AccountPassword)
#include "tst_AccountPassword.moc"
