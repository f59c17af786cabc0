#include "Platform/SecurityKeyAuthenticator.h"

#include "AuthEndpoints.h"
#include "Core/ErrorMessages.h"
#include "ServiceDouble.h"
#include "Services/KeychainService.h"
#include "Services/MemoryKeychainBackend.h"
#include "Services/PasskeyService.h"
#include "Services/RestCall.h"
#include "SoftwareSecurityKey.h"
#include "TaskRunner.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QTest>

using TestSupport::startTask;
using Step = SecurityKeyPrompt::Step;

Q_DECLARE_METATYPE(Step)

namespace {

// The software key behind a libfido2 authenticator, the service double with its passkey
// checks, and the passkey service between them, signed in as the demo user.
struct Fixture
{
    Fixture()
    {
        AuthEndpoints::registerOn(service);
        const bool listening = service.listen();
        Q_ASSERT(listening);
        qputenv("ORVELLA_API_BASE_URL", service.baseUrl().toEncoded());
        qputenv("ORVELLA_WEB_BASE_URL", service.baseUrl().toEncoded());
        keychain.saveSession(QLatin1String(AuthEndpoints::demoToken), QLatin1String(AuthEndpoints::demoRefreshToken),
                             AuthEndpoints::demoUserId);
        QObject::connect(&authenticator, &SecurityKeyPrompt::stepChanged, &authenticator,
                         [this] { steps.append(authenticator.step()); });
    }

    PasskeyService passkeys() { return PasskeyService(keychain, network, &authenticator); }

    // Registers a passkey on the key, answering a PIN prompt with pin.
    bool registerPasskey(const QString &pin = {})
    {
        auto registration = startTask(passkeys().registerPasskey(QStringLiteral("Key")));
        QObject context;
        QObject::connect(&authenticator, &SecurityKeyPrompt::stepChanged, &context, [this, pin] {
            if (authenticator.step() == Step::EnterPin)
                authenticator.providePin(pin);
        });
        return QTest::qWaitFor([&] { return registration->finished; }, 10000) && !registration->error;
    }

    ServiceDouble service;
    MemoryKeychainBackend backend;
    KeychainService keychain{backend};
    QNetworkAccessManager network;
    SoftwareSecurityKey key;
    SecurityKeyAuthenticator authenticator{key.devices()};
    QList<Step> steps;
};

QString failure(const std::exception_ptr &error)
{
    return error ? userFacingErrorMessage(error) : QString();
}

} // namespace

class tst_SecurityKeyAuthenticator : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { m_fixture = std::make_unique<Fixture>(); }
    void cleanup() { m_fixture.reset(); }

    void registeredPasskeySignsIn();
    void doubleChecksAssertions_data();
    void doubleChecksAssertions();
    void waitsForAKeyToBeInserted();
    void pinPrompts_data();
    void pinPrompts();
    void cancelWhileWaitingForTouch();
    void silentKeyTimesOut();
    void excludedCredentialIsRefused();
    void clientDataIsABrowsers_data();
    void clientDataIsABrowsers();

private:
    Fixture &f() { return *m_fixture; }
    std::unique_ptr<Fixture> m_fixture;
};

void tst_SecurityKeyAuthenticator::registeredPasskeySignsIn()
{
    QVERIFY(f().registerPasskey());
    QCOMPARE(f().key.credentialCount(), 1);
    QCOMPARE(f().steps, (QList<Step>{Step::Touch, Step::Idle}));

    // Twice: the double checks that the key's counter grows.
    for (int i = 0; i < 2; ++i) {
        const auto login = TestSupport::runTask(f().passkeys().login());
        QVERIFY2(!login.error, qPrintable(failure(login.error)));
        QCOMPARE(login.value->uid, AuthEndpoints::demoUserId);
        QCOMPARE(login.value->token, QLatin1String(AuthEndpoints::demoToken));
    }
    const QJsonObject finish = f().service.requests(QStringLiteral("/api/v1/auth/passkey/login/finish")).last().json();
    QVERIFY(finish.value(QStringLiteral("response")).toObject().contains(QStringLiteral("userHandle")));
}

void tst_SecurityKeyAuthenticator::doubleChecksAssertions_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QByteArray>("replacement");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("replayed") << QString() << QByteArray() << "Signature counter did not increase";
    QTest::newRow("other signature") << "signature" << QByteArray("MEUCIQ") << "Invalid signature";
    QTest::newRow("other challenge") << "clientDataJSON"
                                     << QByteArray(R"({"type":"webauthn.get","challenge":"b3RoZXI","origin":"http://127.0.0.1"})")
                                     << "Challenge mismatch";
}

// The double refuses what a relying party refuses, so a test signing in through it shows that
// the key's answer reached the service intact.
void tst_SecurityKeyAuthenticator::doubleChecksAssertions()
{
    QFETCH(QString, field);
    QFETCH(QByteArray, replacement);
    QFETCH(QString, refusal);
    QVERIFY(f().registerPasskey());
    QVERIFY(!TestSupport::runTask(f().passkeys().login()).error);
    const auto sent = f().service.requests(QStringLiteral("/api/v1/auth/passkey/login/finish")).last();
    QJsonObject body = sent.json();
    if (!field.isEmpty()) {
        QJsonObject response = body.value(QStringLiteral("response")).toObject();
        response.insert(field, QString::fromLatin1(replacement.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals)));
        body.insert(QStringLiteral("response"), response);
    }
    const QUrl url = RestCall::apiUrl(QStringLiteral("/api/v1/auth/passkey/login/finish?") + sent.query.toString(QUrl::FullyEncoded));
    const auto answer = TestSupport::runTask(RestCall::postJson(&f().network, url, body, std::nullopt));
    QVERIFY(answer.value);
    QCOMPARE(answer.value->status, 400);
    QCOMPARE(QJsonDocument::fromJson(answer.value->body).object().value(QStringLiteral("error")).toString(), refusal);
}

void tst_SecurityKeyAuthenticator::waitsForAKeyToBeInserted()
{
    QVERIFY(f().registerPasskey());
    f().steps.clear();
    f().key.setPresent(false);
    auto login = startTask(f().passkeys().login());
    QTRY_COMPARE(f().authenticator.step(), Step::InsertKey);
    QVERIFY(!login->finished);
    f().key.setPresent(true);
    QTRY_VERIFY(login->finished);
    QVERIFY2(!login->error, qPrintable(failure(login->error)));
    QCOMPARE(f().steps, (QList<Step>{Step::InsertKey, Step::Touch, Step::Idle}));
}

void tst_SecurityKeyAuthenticator::pinPrompts_data()
{
    QTest::addColumn<int>("retries");
    QTest::addColumn<QStringList>("pins");
    QTest::addColumn<QList<int>>("shownRetries");
    QTest::addColumn<QString>("error");
    QTest::newRow("right PIN") << 8 << QStringList{"4821"} << QList<int>{-1} << QString();
    QTest::newRow("wrong, then right") << 8 << QStringList{"0000", "4821"} << QList<int>{-1, 7} << QString();
    QTest::newRow("last attempt wrong")
        << 1 << QStringList{"0000"} << QList<int>{-1}
        << "Passkey operation failed: Your security key's PIN is blocked. Reset the key to use it again.";
}

// Registration on a key with a PIN asks for it; a wrong one asks again and shows the attempts left.
void tst_SecurityKeyAuthenticator::pinPrompts()
{
    QFETCH(int, retries);
    QFETCH(QStringList, pins);
    QFETCH(QList<int>, shownRetries);
    QFETCH(QString, error);
    f().key.setPin(QStringLiteral("4821"), retries);
    auto registration = startTask(f().passkeys().registerPasskey(std::nullopt));
    QList<int> shown;
    QList<bool> wrong;
    for (const QString &pin : pins) {
        QTRY_COMPARE(f().authenticator.step(), Step::EnterPin);
        shown.append(f().authenticator.pinRetries());
        wrong.append(f().authenticator.pinWasWrong());
        f().authenticator.providePin(pin);
        QTRY_VERIFY(f().authenticator.step() != Step::EnterPin || f().authenticator.pinWasWrong() != wrong.last());
    }
    QTRY_VERIFY(registration->finished);
    QCOMPARE(failure(registration->error), error);
    QCOMPARE(shown, shownRetries);
    QCOMPARE(wrong.first(), false);
    QCOMPARE(f().key.credentialCount(), error.isEmpty() ? 1 : 0);
}

void tst_SecurityKeyAuthenticator::cancelWhileWaitingForTouch()
{
    f().key.setTouch(SoftwareSecurityKey::Touch::WhenTouched);
    auto registration = startTask(f().passkeys().registerPasskey(std::nullopt));
    QTRY_VERIFY(f().key.isWaitingForTouch());
    QCOMPARE(f().authenticator.step(), Step::Touch);
    f().authenticator.cancel();
    QTRY_VERIFY(registration->finished);
    QCOMPARE(failure(registration->error), QStringLiteral("Passkey operation was cancelled"));
    QCOMPARE(f().key.credentialCount(), 0);
    QCOMPARE(f().authenticator.step(), Step::Idle);
    QVERIFY(f().service.requests(QStringLiteral("/api/v1/passkey/register/finish")).isEmpty());
}

// A key that never answers ends the ceremony at the options' time limit, not later.
void tst_SecurityKeyAuthenticator::silentKeyTimesOut()
{
    f().key.setTouch(SoftwareSecurityKey::Touch::Silent);
    PasskeyRegistrationRequest request{QStringLiteral("127.0.0.1"), "challenge", QStringLiteral("demo"), "1"};
    request.timeoutMs = 300;
    QElapsedTimer clock;
    clock.start();
    auto registration = startTask(f().authenticator.makeCredential(request));
    QTRY_VERIFY_WITH_TIMEOUT(registration->finished, 5000);
    QVERIFY(clock.elapsed() < 2000);
    QCOMPARE(failure(registration->error), QStringLiteral("The security key request timed out."));
    QCOMPARE(f().authenticator.step(), Step::Idle);
}

void tst_SecurityKeyAuthenticator::excludedCredentialIsRefused()
{
    PasskeyRegistrationRequest request{QStringLiteral("127.0.0.1"), "challenge", QStringLiteral("demo"), "1"};
    const auto first = TestSupport::runTask(f().authenticator.makeCredential(request));
    QVERIFY(!first.error);
    request.excludedCredentials = {"unknown", first.value->credentialId};
    const auto second = TestSupport::runTask(f().authenticator.makeCredential(request));
    QCOMPARE(failure(second.error), QStringLiteral("Your security key already holds a passkey for this account."));
    QCOMPARE(f().key.credentialCount(), 1);
}

void tst_SecurityKeyAuthenticator::clientDataIsABrowsers_data()
{
    QTest::addColumn<QByteArray>("site");
    QTest::addColumn<QByteArray>("origin");
    QTest::newRow("default port") << QByteArray("https://orvella.example:443/app") << QByteArray("https://orvella.example");
    QTest::newRow("other port") << QByteArray("http://127.0.0.1:8080") << QByteArray("http://127.0.0.1:8080");
}

void tst_SecurityKeyAuthenticator::clientDataIsABrowsers()
{
    QFETCH(QByteArray, site);
    QFETCH(QByteArray, origin);
    qputenv("ORVELLA_WEB_BASE_URL", site);
    QCOMPARE(SecurityKeyAuthenticator::clientDataJSON("webauthn.get", QByteArray("\xfb\xff", 2)),
             R"({"type":"webauthn.get","challenge":"-_8","origin":")" + origin + R"(","crossOrigin":false})");
}

QTEST_GUILESS_MAIN(tst_SecurityKeyAuthenticator)
#include "tst_SecurityKeyAuthenticator.moc"
