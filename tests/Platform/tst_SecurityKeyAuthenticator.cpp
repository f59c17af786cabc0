/*
 * Exercises the security key authenticator against a software key and a local service double that
 * checks passkey registrations and assertions the way a relying party does. Each test gets a fresh
 * Fixture from init(). The fixture starts the double, points the API and web base URLs at it,
 * signs the keychain in as the demo user, and records every prompt step. Ceremonies run as tasks
 * through PasskeyService, which carries the double's options to the authenticator and its answers
 * back. Tests then inspect the requests the double recorded, or alter one and post it again to get
 * the double's refusal. The key's presence, PIN, touch behaviour, CTAP version and attestation are
 * set per test.
 */
#include "Platform/SecurityKeyAuthenticator.h"

#include "AttestationCertificate.h"
#include "AuthEndpoints.h"
#include "Core/ErrorMessages.h"
#include "ServiceDouble.h"
#include "Services/KeychainService.h"
#include "Services/MemoryKeychainBackend.h"
#include "Services/PasskeyService.h"
#include "Services/RestCall.h"
#include "SoftwareSecurityKey.h"
#include "TaskRunner.h"

#include <QCborArray>
#include <QCborMap>
#include <QCborValue>
#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QTest>

using TestSupport::startTask;
using Step = SecurityKeyPrompt::Step;
using Version = SoftwareSecurityKey::Version;
using PinTokenRequest = SoftwareSecurityKey::PinTokenRequest;

// QTest::addColumn and QFETCH need a registered metatype, so these declarations let steps,
// versions, PIN token requests and attestation modes serve as data-table columns.
Q_DECLARE_METATYPE(Step)
Q_DECLARE_METATYPE(Version)
Q_DECLARE_METATYPE(PinTokenRequest)
Q_DECLARE_METATYPE(SoftwareSecurityKey::Attestation)

namespace {

// The software key behind a libfido2 authenticator, the service double with its passkey
// checks, and the passkey service between them, signed in as the demo user.
struct Fixture
{
    // The environment variables are read after listen(), so they carry the address the double
    // actually listens on. Both the API calls and the origin in client data then lead to this
    // double.
    Fixture()
    {
        AuthEndpoints::registerOn(service);
        const bool listening = service.listen();
        // listen() is called outside Q_ASSERT, so it still runs in builds where asserts compile
        // away.
        Q_ASSERT(listening);
        qputenv("ORVELLA_API_BASE_URL", service.baseUrl().toEncoded());
        qputenv("ORVELLA_WEB_BASE_URL", service.baseUrl().toEncoded());
        // This signs in as the demo user, so the registration finish that
        // doubleChecksRegistrations posts again can carry the demo token.
        keychain.saveSession(QLatin1String(AuthEndpoints::demoToken), QLatin1String(AuthEndpoints::demoRefreshToken),
                             AuthEndpoints::demoUserId);
        // The authenticator is the connection's context, so the recording ends with it. Sequences
        // such as Touch then Idle are compared against this list.
        QObject::connect(&authenticator, &SecurityKeyPrompt::stepChanged, &authenticator,
                         [this] { steps.append(authenticator.step()); });
    }

    // Each call builds a new service that shares the fixture's keychain, network manager and
    // authenticator.
    PasskeyService passkeys() { return PasskeyService(keychain, network, &authenticator); }

    // Registers a passkey on the key, answering a PIN prompt with pin.
    bool registerPasskey(const QString &pin = {})
    {
        // The service stays alive in this scope because answeringPin only returns once the
        // ceremony has finished or timed out.
        PasskeyService service = passkeys();
        return answeringPin(startTask(service.registerPasskey(QStringLiteral("Key"))), pin);
    }

    bool signIn(const QString &pin = {})
    {
        PasskeyService service = passkeys();
        return answeringPin(startTask(service.login()), pin);
    }

    // The temporary context object limits the PIN-answering connection to this call, and its
    // destruction on return disconnects it. Every EnterPin step is answered with pin, which is
    // empty by default. qWaitFor processes events for up to 10 seconds; the result is true only if
    // the ceremony finished in that time without an error.
    template<typename Outcome>
    bool answeringPin(Outcome ceremony, const QString &pin)
    {
        QObject context;
        QObject::connect(&authenticator, &SecurityKeyPrompt::stepChanged, &context, [this, pin] {
            if (authenticator.step() == Step::EnterPin)
                authenticator.providePin(pin);
        });
        return QTest::qWaitFor([&] { return ceremony->finished; }, 10000) && !ceremony->error;
    }

    // The attestation object of the last registration sent to the double.
    QCborMap sentAttestation()
    {
        // This takes the newest request to the registration finish path and reads
        // response.attestationObject. That value is base64url text, which is decoded and then
        // parsed as a CBOR map.
        const QJsonObject response = service.requests(QLatin1String(registerFinishPath)).last().json()
                                         .value(QStringLiteral("response")).toObject();
        const auto bytes = QByteArray::fromBase64Encoding(response.value(QStringLiteral("attestationObject")).toString().toLatin1(),
                                                          QByteArray::Base64UrlEncoding);
        return QCborValue::fromCbor(*bytes).toMap();
    }

    // doubleChecksRegistrations posts its altered registration to this same path.
    static constexpr char registerFinishPath[] = "/api/v1/passkey/register/finish";

    ServiceDouble service;
    MemoryKeychainBackend backend;
    // Members initialise in declaration order, so the backend already exists when the keychain
    // takes a reference to it.
    KeychainService keychain{backend};
    QNetworkAccessManager network;
    SoftwareSecurityKey key;
    // The authenticator is declared after the key because it is built from the key's devices.
    SecurityKeyAuthenticator authenticator{key.devices()};
    QList<Step> steps;
};

// A missing error gives an empty string, so tables can use an empty expected message to mean
// success.
QString failure(const std::exception_ptr &error)
{
    return error ? userFacingErrorMessage(error) : QString();
}

} // namespace

class tst_SecurityKeyAuthenticator : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A fresh fixture per test function keeps credentials, recorded requests and steps from
    // carrying over. cleanup() destroys it again.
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
    void pinProtocolsSignIn_data();
    void pinProtocolsSignIn();
    void attestationAsTheServiceAskedFor_data();
    void attestationAsTheServiceAskedFor();
    void doubleChecksRegistrations_data();
    void doubleChecksRegistrations();
    void relyingPartyOfTheWebSite_data();
    void relyingPartyOfTheWebSite();

private:
    Fixture &f() { return *m_fixture; }
    std::unique_ptr<Fixture> m_fixture;
};

void tst_SecurityKeyAuthenticator::registeredPasskeySignsIn()
{
    // A key without a PIN goes straight to Touch and back to Idle, with no InsertKey or EnterPin
    // step.
    QVERIFY(f().registerPasskey());
    QCOMPARE(f().key.credentialCount(), 1);
    QCOMPARE(f().steps, (QList<Step>{Step::Touch, Step::Idle}));

    // Twice: the double checks that the key's counter grows.
    for (int i = 0; i < 2; ++i) {
        // runTask blocks until the task ends. The tests that must act mid-ceremony use startTask
        // instead.
        const auto login = TestSupport::runTask(f().passkeys().login());
        QVERIFY2(!login.error, qPrintable(failure(login.error)));
        QCOMPARE(login.value->uid, AuthEndpoints::demoUserId);
        QCOMPARE(login.value->token, QLatin1String(AuthEndpoints::demoToken));
    }
    const QJsonObject finish = f().service.requests(QStringLiteral("/api/v1/auth/passkey/login/finish")).last().json();
    // The assertion sent to the double includes the user handle.
    QVERIFY(finish.value(QStringLiteral("response")).toObject().contains(QStringLiteral("userHandle")));
}

void tst_SecurityKeyAuthenticator::doubleChecksAssertions_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QByteArray>("replacement");
    QTest::addColumn<QString>("refusal");
    // With no field, the unchanged body is posted again. The counter then does not exceed the one
    // the double already accepted.
    QTest::newRow("replayed") << QString() << QByteArray() << "Signature counter did not increase";
    QTest::newRow("other signature") << "signature" << QByteArray("MEUCIQ") << "Invalid signature";
    // Only the challenge differs from the issued one; type and origin are well formed.
    QTest::newRow("other challenge") << "clientDataJSON"
                                     << QByteArray(R"({"type":"webauthn.get","challenge":"b3RoZXI","origin":"http://127.0.0.1"})")
                                     << "Challenge mismatch";
    // %port: the double's port. The signature fails too; the origin is checked first.
    const auto origin = [](const char *origin) {
        // This builds client data with the challenge the double issued, so only the origin
        // differs. %port is replaced in the test function.
        return QByteArray(R"({"type":"webauthn.get","challenge":"ZGVtby1sb2dpbi1jaGFsbGVuZ2U","origin":")") + origin + R"("})";
    };
    QTest::newRow("origin's scheme") << "clientDataJSON" << origin("https://127.0.0.1:%port") << "Origin mismatch";
    QTest::newRow("origin's host") << "clientDataJSON" << origin("http://localhost:%port") << "Origin mismatch";
    QTest::newRow("origin's port") << "clientDataJSON" << origin("http://127.0.0.1:1") << "Origin mismatch";
    QTest::newRow("origin without its port") << "clientDataJSON" << origin("http://127.0.0.1") << "Origin mismatch";
    QTest::newRow("other relying party's hash")
        << "authenticatorData"
        << QCryptographicHash::hash("localhost", QCryptographicHash::Sha256) + QByteArray::fromHex("0100000009")
        << "Relying party mismatch";
}

// The double refuses what a relying party refuses, so a test signing in through it shows that
// the key's answer reached the service intact.
void tst_SecurityKeyAuthenticator::doubleChecksAssertions()
{
    QFETCH(QString, field);
    QFETCH(QByteArray, replacement);
    QFETCH(QString, refusal);
    // Putting in the double's real port means each origin row differs only in the part it names.
    replacement.replace("%port", QByteArray::number(f().service.baseUrl().port()));
    QVERIFY(f().registerPasskey());
    QVERIFY(!TestSupport::runTask(f().passkeys().login()).error);
    const auto sent = f().service.requests(QStringLiteral("/api/v1/auth/passkey/login/finish")).last();
    QJsonObject body = sent.json();
    if (!field.isEmpty()) {
        QJsonObject response = body.value(QStringLiteral("response")).toObject();
        // Only the chosen response field is replaced, in unpadded base64url like the original
        // fields.
        response.insert(field, QString::fromLatin1(replacement.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals)));
        body.insert(QStringLiteral("response"), response);
    }
    // Keeping the original query sends the altered body to the same login finish request the
    // double saw.
    const QUrl url = RestCall::apiUrl(QStringLiteral("/api/v1/auth/passkey/login/finish?") + sent.query.toString(QUrl::FullyEncoded));
    const auto answer = TestSupport::runTask(RestCall::postJson(&f().network, url, body, std::nullopt));
    QVERIFY(answer.value);
    // The double answers with status 400 and names its reason in the JSON error field.
    QCOMPARE(answer.value->status, 400);
    QCOMPARE(QJsonDocument::fromJson(answer.value->body).object().value(QStringLiteral("error")).toString(), refusal);
}

void tst_SecurityKeyAuthenticator::waitsForAKeyToBeInserted()
{
    QVERIFY(f().registerPasskey());
    f().steps.clear();
    // With the key absent, the authenticator must show InsertKey and hold the login until the key
    // returns.
    f().key.setPresent(false);
    // The service runs the ceremony as its member: it must outlive the task.
    PasskeyService passkeys = f().passkeys();
    auto login = startTask(passkeys.login());
    // QTRY_COMPARE keeps the event loop running, so the ceremony can reach InsertKey while the
    // test waits.
    QTRY_COMPARE(f().authenticator.step(), Step::InsertKey);
    QVERIFY(!login->finished);
    f().key.setPresent(true);
    QTRY_VERIFY(login->finished);
    QVERIFY2(!login->error, qPrintable(failure(login->error)));
    // Clearing the steps after registration leaves only this login's steps, which start with
    // InsertKey.
    QCOMPARE(f().steps, (QList<Step>{Step::InsertKey, Step::Touch, Step::Idle}));
}

void tst_SecurityKeyAuthenticator::pinPrompts_data()
{
    QTest::addColumn<Version>("version");
    QTest::addColumn<int>("retries");
    QTest::addColumn<QStringList>("pins");
    QTest::addColumn<QList<int>>("shownRetries");
    QTest::addColumn<QString>("error");
    for (const Version version : {Version::Ctap20, Version::Ctap21}) {
        // Every case runs once per CTAP version, and the row name carries the version.
        const char *name = version == Version::Ctap20 ? "CTAP 2.0" : "CTAP 2.1";
        // A first prompt shows -1 retries. After one wrong PIN with 8 retries it shows 7. With a
        // single retry left, a wrong PIN blocks the key and registration fails with the blocked
        // message.
        QTest::addRow("%s: right PIN", name) << version << 8 << QStringList{"4821"} << QList<int>{-1} << QString();
        QTest::addRow("%s: wrong, then right", name)
            << version << 8 << QStringList{"0000", "4821"} << QList<int>{-1, 7} << QString();
        QTest::addRow("%s: last attempt wrong", name)
            << version << 1 << QStringList{"0000"} << QList<int>{-1}
            << "Passkey operation failed: Your security key's PIN is blocked. Reset the key to use it again.";
    }
}

// Registration on a key with a PIN asks for it; a wrong one asks again and shows the attempts left.
void tst_SecurityKeyAuthenticator::pinPrompts()
{
    QFETCH(int, retries);
    QFETCH(QStringList, pins);
    QFETCH(QList<int>, shownRetries);
    QFETCH(QString, error);
    QFETCH(Version, version);
    f().key.setVersion(version);
    f().key.setPin(QStringLiteral("4821"), retries);
    PasskeyService passkeys = f().passkeys();
    auto registration = startTask(passkeys.registerPasskey(std::nullopt));
    QList<int> shown;
    QList<bool> wrong;
    for (const QString &pin : pins) {
        // Each pass waits for a PIN prompt and records the retries and the wrong flag shown at
        // that moment.
        QTRY_COMPARE(f().authenticator.step(), Step::EnterPin);
        shown.append(f().authenticator.pinRetries());
        wrong.append(f().authenticator.pinWasWrong());
        f().authenticator.providePin(pin);
        // This waits until the prompt has moved on: either the step leaves EnterPin, or the wrong
        // flag flips for a repeated prompt. Without it, the next pass could read the same prompt
        // again.
        QTRY_VERIFY(f().authenticator.step() != Step::EnterPin || f().authenticator.pinWasWrong() != wrong.last());
    }
    QTRY_VERIFY(registration->finished);
    QCOMPARE(failure(registration->error), error);
    QCOMPARE(shown, shownRetries);
    // The first prompt is never marked as a wrong PIN.
    QCOMPARE(wrong.first(), false);
    // A credential is stored only when registration succeeds.
    QCOMPARE(f().key.credentialCount(), error.isEmpty() ? 1 : 0);
    // Every PIN went through the version's protocol (two for a CTAP 2.1 key).
    const int protocol = version == Version::Ctap21 ? 2 : 1;
    // There is exactly one token request per PIN entered, each on the version's protocol.
    QCOMPARE(f().key.pinTokenRequests().size(), pins.size());
    for (const PinTokenRequest &request : f().key.pinTokenRequests())
        QCOMPARE(request.protocol, protocol);
}

void tst_SecurityKeyAuthenticator::cancelWhileWaitingForTouch()
{
    // In WhenTouched mode the key waits for a touch, which gives the test time to cancel during
    // the Touch step.
    f().key.setTouch(SoftwareSecurityKey::Touch::WhenTouched);
    PasskeyService passkeys = f().passkeys();
    auto registration = startTask(passkeys.registerPasskey(std::nullopt));
    QTRY_VERIFY(f().key.isWaitingForTouch());
    QCOMPARE(f().authenticator.step(), Step::Touch);
    f().authenticator.cancel();
    QTRY_VERIFY(registration->finished);
    QCOMPARE(failure(registration->error), QStringLiteral("Passkey operation was cancelled"));
    QCOMPARE(f().key.credentialCount(), 0);
    QCOMPARE(f().authenticator.step(), Step::Idle);
    // A cancelled registration never reaches the finish endpoint.
    QVERIFY(f().service.requests(QStringLiteral("/api/v1/passkey/register/finish")).isEmpty());
}

// A key that never answers ends the ceremony at the options' time limit: without it the ceremony
// would wait for good.
void tst_SecurityKeyAuthenticator::silentKeyTimesOut()
{
    f().key.setTouch(SoftwareSecurityKey::Touch::Silent);
    // The request goes straight to the authenticator, without PasskeyService. The 300 ms limit
    // ends it well inside the 5-second wait.
    PasskeyRegistrationRequest request{QStringLiteral("127.0.0.1"), "challenge", QStringLiteral("demo"), "1"};
    request.timeoutMs = 300;
    auto registration = startTask(f().authenticator.makeCredential(request));
    QTRY_VERIFY_WITH_TIMEOUT(registration->finished, 5000);
    QCOMPARE(failure(registration->error), QStringLiteral("The security key request timed out."));
    QCOMPARE(f().authenticator.step(), Step::Idle);
}

void tst_SecurityKeyAuthenticator::excludedCredentialIsRefused()
{
    PasskeyRegistrationRequest request{QStringLiteral("127.0.0.1"), "challenge", QStringLiteral("demo"), "1"};
    const auto first = TestSupport::runTask(f().authenticator.makeCredential(request));
    QVERIFY(!first.error);
    // The first credential's id follows an unknown id in the excluded list, so a match anywhere in
    // the list is refused. The key keeps its single credential.
    request.excludedCredentials = {"unknown", first.value->credentialId};
    const auto second = TestSupport::runTask(f().authenticator.makeCredential(request));
    QCOMPARE(failure(second.error), QStringLiteral("Your security key already holds a passkey for this account."));
    QCOMPARE(f().key.credentialCount(), 1);
}

void tst_SecurityKeyAuthenticator::clientDataIsABrowsers_data()
{
    QTest::addColumn<QByteArray>("site");
    QTest::addColumn<QByteArray>("origin");
    // The origin keeps only scheme, host and any port other than the default: port 443 and the
    // path are dropped, while 8080 stays.
    QTest::newRow("default port") << QByteArray("https://orvella.example:443/app") << QByteArray("https://orvella.example");
    QTest::newRow("other port") << QByteArray("http://127.0.0.1:8080") << QByteArray("http://127.0.0.1:8080");
}

void tst_SecurityKeyAuthenticator::clientDataIsABrowsers()
{
    QFETCH(QByteArray, site);
    QFETCH(QByteArray, origin);
    qputenv("ORVELLA_WEB_BASE_URL", site);
    // The challenge bytes 0xfb 0xff become unpadded base64url: the 6-bit groups 62, 63 and 60 give
    // "-_8". crossOrigin is always false here.
    QCOMPARE(SecurityKeyAuthenticator::clientDataJSON("webauthn.get", QByteArray("\xfb\xff", 2)),
             R"({"type":"webauthn.get","challenge":"-_8","origin":")" + origin + R"(","crossOrigin":false})");
}

void tst_SecurityKeyAuthenticator::pinProtocolsSignIn_data()
{
    QTest::addColumn<Version>("version");
    QTest::addColumn<QList<PinTokenRequest>>("tokenRequests");
    // Each row expects two token requests, one for registration and one for sign-in. CTAP 2.0
    // requests carry no permissions and no relying party.
    QTest::newRow("CTAP 2.0: protocol one, a token for everything")
        << Version::Ctap20 << QList<PinTokenRequest>{{1, 5, 0, {}}, {1, 5, 0, {}}};
    // A token may only make (0x01) or only sign (0x02), and only for the relying party it names.
    QTest::newRow("CTAP 2.1: protocol two, a token per permission")
        << Version::Ctap21
        << QList<PinTokenRequest>{{2, 9, 0x01, QStringLiteral("127.0.0.1")}, {2, 9, 0x02, QStringLiteral("127.0.0.1")}};
}

// A key with a PIN registers and signs in with the PIN protocol and tokens its version offers,
// and the double accepts what the key signed.
void tst_SecurityKeyAuthenticator::pinProtocolsSignIn()
{
    QFETCH(Version, version);
    QFETCH(QList<PinTokenRequest>, tokenRequests);
    f().key.setVersion(version);
    // setPin is called without a retry count, and the PIN answers both ceremonies.
    f().key.setPin(QStringLiteral("4821"));
    QVERIFY(f().registerPasskey(QStringLiteral("4821")));
    QVERIFY(f().signIn(QStringLiteral("4821")));
    QCOMPARE(f().key.pinTokenRequests(), tokenRequests);
}

void tst_SecurityKeyAuthenticator::attestationAsTheServiceAskedFor_data()
{
    QTest::addColumn<QString>("asked"); // empty: the options leave it out
    QTest::addColumn<SoftwareSecurityKey::Attestation>("keyAttests");
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("withCertificate");
    using Attestation = SoftwareSecurityKey::Attestation;
    // Direct and indirect requests give a packed statement. With a batch key it carries the batch
    // certificate; with self attestation it has none. When none is asked for, or the options leave
    // attestation out, the format is none with an empty statement.
    QTest::newRow("direct, batch key") << "direct" << Attestation::Batch << "packed" << true;
    QTest::newRow("direct, self") << "direct" << Attestation::Self << "packed" << false;
    QTest::newRow("indirect") << "indirect" << Attestation::Batch << "packed" << true;
    QTest::newRow("none") << "none" << Attestation::Batch << "none" << false;
    QTest::newRow("not stated") << "" << Attestation::Batch << "none" << false;
}

// The double verifies a packed statement (against the batch certificate or the credential's own
// key) when it asks for one, and takes only format "none" with an empty statement otherwise; the
// passkey then signs in, so its authenticator data reached the double whole.
void tst_SecurityKeyAuthenticator::attestationAsTheServiceAskedFor()
{
    QFETCH(QString, asked);
    QFETCH(SoftwareSecurityKey::Attestation, keyAttests);
    QFETCH(QString, format);
    QFETCH(bool, withCertificate);
    AuthEndpoints::PasskeySite site;
    site.attestation = asked;
    AuthEndpoints::servePasskeysFor(f().service, site);
    f().key.setAttestation(keyAttests);
    QVERIFY(f().registerPasskey());
    const QCborMap sent = f().sentAttestation();
    QCOMPARE(sent.value(QStringLiteral("fmt")).toString(), format);
    const QCborMap statement = sent.value(QStringLiteral("attStmt")).toMap();
    QCOMPARE(statement.isEmpty(), format == QLatin1String("none"));
    // The first x5c entry must be the batch certificate. When there is no certificate, the missing
    // value reads as an empty byte array.
    QCOMPARE(statement.value(QStringLiteral("x5c")).toArray().at(0).toByteArray(),
             withCertificate ? f().key.batchCertificate() : QByteArray());
    // Signing in afterwards shows the credential data in the registration reached the double
    // intact.
    QVERIFY(f().signIn());
}

void tst_SecurityKeyAuthenticator::doubleChecksRegistrations_data()
{
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("refusal");
    // The unchanged row is posted again after its first acceptance, so the double refuses it as a
    // duplicate.
    QTest::newRow("unchanged") << "direct" << "" << "Passkey already registered";
    QTest::newRow("statement dropped") << "direct" << "format none" << "Unsupported attestation format";
    QTest::newRow("another key's signature") << "direct" << "signature" << "Invalid attestation signature";
    QTest::newRow("another key's certificate") << "direct" << "certificate" << "Invalid attestation signature";
    // This row asks for no attestation but sends a packed statement (alg -7) signed by a
    // stranger's key.
    QTest::newRow("statement not asked for") << "none" << "packed" << "Attestation statement not asked for";
}

// The registration the key made is sent again with its attestation changed: the double refuses
// what a relying party checking the statement refuses.
void tst_SecurityKeyAuthenticator::doubleChecksRegistrations()
{
    QFETCH(QString, asked);
    QFETCH(QString, change);
    QFETCH(QString, refusal);
    AuthEndpoints::PasskeySite site;
    site.attestation = asked;
    AuthEndpoints::servePasskeysFor(f().service, site);
    QVERIFY(f().registerPasskey());
    QCborMap attestation = f().sentAttestation();
    const QByteArray data = attestation.value(QStringLiteral("authData")).toByteArray();
    // The stranger's key supplies signatures and certificates that do not belong to the key that
    // registered.
    const Es256Key stranger = Es256Key::generate();
    QCborMap statement = attestation.value(QStringLiteral("attStmt")).toMap();
    if (change == QLatin1String("format none")) {
        attestation.insert(QStringLiteral("fmt"), QStringLiteral("none"));
        statement = QCborMap();
    } else if (change == QLatin1String("signature")) {
        statement.insert(QStringLiteral("sig"), stranger.sign(data));
    } else if (change == QLatin1String("certificate")) {
        // Authenticator data holds the 32-byte relying party hash, one flags byte and a four-byte
        // counter, so the 16 bytes from offset 37 are the AAGUID. The certificate is issued to the
        // stranger's key, so the signature the key made no longer verifies against it.
        statement.insert(QStringLiteral("x5c"), QCborArray{AttestationCertificate::issue(stranger, data.mid(37, 16))});
    } else if (change == QLatin1String("packed")) {
        attestation.insert(QStringLiteral("fmt"), QStringLiteral("packed"));
        statement = QCborMap{{QStringLiteral("alg"), -7}, {QStringLiteral("sig"), stranger.sign(data)}};
    }
    attestation.insert(QStringLiteral("attStmt"), statement);
    // The original finish body is reused, with only the attestation object swapped. It is posted
    // again with the demo token.
    QJsonObject body = f().service.requests(QLatin1String(Fixture::registerFinishPath)).last().json();
    QJsonObject response = body.value(QStringLiteral("response")).toObject();
    response.insert(QStringLiteral("attestationObject"),
                    QString::fromLatin1(attestation.toCborValue().toCbor().toBase64(QByteArray::Base64UrlEncoding
                                                                                    | QByteArray::OmitTrailingEquals)));
    body.insert(QStringLiteral("response"), response);
    const QUrl url = RestCall::apiUrl(QLatin1String(Fixture::registerFinishPath));
    const auto answer = TestSupport::runTask(
        RestCall::postJson(&f().network, url, body, QString::fromLatin1(AuthEndpoints::demoToken)));
    QVERIFY(answer.value);
    QCOMPARE(answer.value->status, 400);
    QCOMPARE(QJsonDocument::fromJson(answer.value->body).object().value(QStringLiteral("error")).toString(), refusal);
}

void tst_SecurityKeyAuthenticator::relyingPartyOfTheWebSite_data()
{
    QTest::addColumn<QString>("named"); // by the service's options
    QTest::addColumn<QString>("relyingParty"); // whose hash the double expects
    QTest::addColumn<QString>("origin"); // the double expects
    QTest::addColumn<QString>("refusal"); // of the registration; empty when it goes through
    const QString site = QStringLiteral("https://app.orvella.dev");
    // The service may name the host or its registrable parent, and it may use capitals. The key
    // hashes the lowercase name the site uses: ORVELLA.dev is hashed as orvella.dev.
    QTest::newRow("the host") << "app.orvella.dev" << "app.orvella.dev" << site << "";
    QTest::newRow("registrable parent") << "orvella.dev" << "orvella.dev" << site << "";
    QTest::newRow("parent in the service's capitals") << "ORVELLA.dev" << "orvella.dev" << site << "";
    // In these rows the double expects a different origin or relying party hash than the key
    // produces, so registration fails with the double's reason after "Server error: ".
    QTest::newRow("double expects another port")
        << "orvella.dev" << "orvella.dev" << "https://app.orvella.dev:8443" << "Server error: Origin mismatch";
    QTest::newRow("double expects another scheme")
        << "orvella.dev" << "orvella.dev" << "http://app.orvella.dev" << "Server error: Origin mismatch";
    QTest::newRow("double expects the host's hash")
        << "orvella.dev" << "app.orvella.dev" << site << "Server error: Relying party mismatch";
}

// The web site is app.orvella.dev; the service names its relying party as it likes. The key
// makes the passkey for the site's spelling of it, which signs in again, and the double checks
// the origin and the relying party's hash.
void tst_SecurityKeyAuthenticator::relyingPartyOfTheWebSite()
{
    QFETCH(QString, named);
    QFETCH(QString, relyingParty);
    QFETCH(QString, origin);
    QFETCH(QString, refusal);
    // The site URL sets the origin the client data reports, whatever the double expects.
    qputenv("ORVELLA_WEB_BASE_URL", "https://app.orvella.dev");
    // The fields are the origin the double expects, the relying party whose hash it expects, and
    // the name its options give.
    AuthEndpoints::PasskeySite site{origin, relyingParty, named};
    AuthEndpoints::servePasskeysFor(f().service, site);
    PasskeyService passkeys = f().passkeys();
    auto registration = startTask(passkeys.registerPasskey(std::nullopt));
    QTRY_VERIFY_WITH_TIMEOUT(registration->finished, 10000);
    QCOMPARE(failure(registration->error), refusal);
    if (refusal.isEmpty())
        QVERIFY(f().signIn());
}

// This runs the tests with a non-GUI application object. The moc include is needed because the
// Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(tst_SecurityKeyAuthenticator)
#include "tst_SecurityKeyAuthenticator.moc"
