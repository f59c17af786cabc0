/*
 * Drives PasskeyService's login and registration ceremonies against the fixture's service double
 * and a scripted authenticator. The authenticator records each request it is handed and answers
 * with a canned assertion, registration or error. Tests replace the begin or finish REST handler
 * to feed unusual options, then check three things: what the authenticator was asked (relying
 * party, challenge, allowed or excluded credentials, algorithms, preferences), what the finish
 * request carried (Authorization header, encoded query, base64url JSON body), and the user-facing
 * text of any error from userFacingErrorMessage. Base64Url's decode and encode rules are tested
 * directly first. Each test gets a fresh AuthFixture in init(), so handlers and recorded requests
 * never carry over.
 */
#include "AuthFixture.h"
#include "Core/ErrorMessages.h"
#include "LogCapture.h"
#include "Services/Base64Url.h"
#include "Services/PasskeyService.h"
#include "Services/ResponseDecodingError.h"
#include "TaskRunner.h"

#include <QJsonDocument>

using TestSupport::errorAs;
using TestSupport::runTask;

namespace {

// The login paths sit under /auth while the registration paths do not. Tests install handlers and
// read recorded requests by these exact strings, so they must match what the service calls.
constexpr char loginBegin[] = "/api/v1/auth/passkey/login/begin";
constexpr char loginFinish[] = "/api/v1/auth/passkey/login/finish";
constexpr char registerBegin[] = "/api/v1/passkey/register/begin";
constexpr char registerFinish[] = "/api/v1/passkey/register/finish";

// Returns a handler that ignores the request and always replies with the given status and body.
// The lambda captures both by value, so the handler stays valid after the caller's arguments are
// gone.
ServiceDouble::RestHandler answer(int status, const QByteArray &body)
{
    return [=](const ServiceDouble::RecordedRequest &) { return ServiceDouble::Reply{status, body}; };
}

// Wraps the given publicKey object with a fixed sessionId into compact JSON, the smallest login
// begin reply the service accepts. The "no session id" failure row shows that leaving sessionId
// out fails decoding.
QByteArray loginOptions(const QJsonObject &publicKey)
{
    return QJsonDocument(QJsonObject{{QStringLiteral("publicKey"), publicKey}, {QStringLiteral("sessionId"), QStringLiteral("s")}})
        .toJson(QJsonDocument::Compact);
}

} // namespace

Q_DECLARE_METATYPE(PasskeyError::Kind)

class tst_PasskeyService : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { m_fixture = std::make_unique<AuthFixture>(); }
    void cleanup() { m_fixture.reset(); }

    void base64UrlDecode_data();
    void base64UrlDecode();
    void base64UrlEncodeUsesUrlAlphabet();
    void loginSendsAssertion();
    void loginSendsUserHandleWhenPresent();
    void allowedCredentials_data();
    void allowedCredentials();
    void loginFailures_data();
    void loginFailures();
    void missingSignatureSendsNothing();
    void registration();
    void registrationWithoutNameOrAttestation();
    void registrationOptionsReachTheAuthenticator_data();
    void registrationOptionsReachTheAuthenticator();
    void registrationFailures_data();
    void registrationFailures();
    void authenticatorOutcomes_data();
    void authenticatorOutcomes();
    void relyingPartyHandedToTheKey_data();
    void relyingPartyHandedToTheKey();
    void attestationKeptOnlyWhenAskedFor_data();
    void attestationKeptOnlyWhenAskedFor();

private:
    AuthFixture &f() { return *m_fixture; }
    // Builds the service by value on the fixture's keychain, network and scripted authenticator.
    // It is used only within a test body, so it never outlives the fixture it points into.
    PasskeyService service() { return PasskeyService(f().keychain, f().network, &f().authenticator); }
    std::unique_ptr<AuthFixture> m_fixture;
};

// The input length modulo 4 decides padding: remainder 0 needs none, remainder 3 gets one '='
// restored and remainder 2 gets two. For example, "YWI" has 3 characters, so it is read as "YWI=",
// giving "ab". Remainder 1 cannot hold a whole byte and is rejected. "-_8" and "+/8" decode to the
// same bytes, so decoding accepts both alphabets, but any other character makes it fail.
void tst_PasskeyService::base64UrlDecode_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("valid");
    QTest::newRow("remainder 0") << "YWJj" << QByteArray("abc") << true;
    QTest::newRow("remainder 3: one pad") << "YWI" << QByteArray("ab") << true;
    QTest::newRow("remainder 2: two pads") << "YQ" << QByteArray("a") << true;
    QTest::newRow("remainder 1") << "YWJjZ" << QByteArray() << false;
    QTest::newRow("url alphabet") << "-_8" << QByteArray("\xfb\xff", 2) << true;
    QTest::newRow("standard alphabet") << "+/8" << QByteArray("\xfb\xff", 2) << true;
    QTest::newRow("foreign character") << "YW*j" << QByteArray() << false;
}

// An invalid row must give nullopt rather than an empty or partly decoded array.
void tst_PasskeyService::base64UrlDecode()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, valid);
    QCOMPARE(Base64Url::decode(text), valid ? std::optional<QByteArray>(bytes) : std::nullopt);
}

void tst_PasskeyService::base64UrlEncodeUsesUrlAlphabet()
{
    // Standard base64 of these bytes is "+/8=".
    QCOMPARE(Base64Url::encode(QByteArray("\xfb\xff", 2)), QStringLiteral("-_8"));
}

// No handler is replaced, so the default begin reply supplies the challenge, the "preferred" user
// verification and the 60000 ms timeout handed to the authenticator. That reply has no
// allowCredentials, which reaches the authenticator as nullopt, not as an empty list. Neither
// begin nor finish carries Authorization, because login runs before any token exists.
void tst_PasskeyService::loginSendsAssertion()
{
    PasskeyService passkeys = service();
    const auto outcome = runTask(passkeys.login());
    QVERIFY(!outcome.error);
    QCOMPARE(outcome.value->uid, AuthEndpoints::demoUserId);
    QCOMPARE(outcome.value->token, QLatin1String(AuthEndpoints::demoToken));

    const auto request = f().authenticator.assertionRequests().value(0);
    QCOMPARE(request.relyingPartyId, QStringLiteral("127.0.0.1"));
    QCOMPARE(request.challenge, QByteArray("demo-login-challenge"));
    QCOMPARE(request.allowedCredentials, std::nullopt);
    QCOMPARE(request.userVerification, QStringLiteral("preferred"));
    QCOMPARE(request.timeoutMs, std::optional<qint64>(60000));

    const auto finish = f().service.requests(QLatin1String(loginFinish)).value(0);
    QCOMPARE(finish.header("Authorization"), std::nullopt);
    QCOMPARE(f().service.requests(QLatin1String(loginBegin)).value(0).header("Authorization"), std::nullopt);
    // The session id's space and plus sign travel encoded.
    QCOMPARE(finish.query.toString(QUrl::FullyEncoded), QStringLiteral("sessionId=demo%20session%2B1"));
    const PasskeyAssertion sent = ScriptedPasskeyAuthenticator::sampleAssertion();
    const QJsonObject body = finish.json();
    // id and rawId are both the base64url of the authenticator's credential id, with no padding.
    QCOMPARE(body.value(QStringLiteral("id")).toString(), Base64Url::encode(sent.credentialId));
    QCOMPARE(body.value(QStringLiteral("rawId")), body.value(QStringLiteral("id")));
    QCOMPARE(body.value(QStringLiteral("type")).toString(), QStringLiteral("public-key"));
    const QJsonObject response = body.value(QStringLiteral("response")).toObject();
    // QJsonObject::keys() is sorted, so this checks the exact field set. userHandle must be absent
    // here because the sample assertion carries no user id, which the next test sets.
    QCOMPARE(response.keys(), (QStringList{QStringLiteral("authenticatorData"), QStringLiteral("clientDataJSON"),
                                           QStringLiteral("signature")}));
    QCOMPARE(response.value(QStringLiteral("signature")).toString(), Base64Url::encode(*sent.signature));
    QVERIFY(!response.value(QStringLiteral("signature")).toString().contains(u'='));
}

// Once the assertion carries user id bytes, the finish body gains response.userHandle holding
// their base64url.
void tst_PasskeyService::loginSendsUserHandleWhenPresent()
{
    PasskeyAssertion assertion = ScriptedPasskeyAuthenticator::sampleAssertion();
    assertion.userId = QByteArray("user-1");
    f().authenticator.setAssertionAnswer(assertion);
    PasskeyService passkeys = service();
    QVERIFY(!runTask(passkeys.login()).error);
    const QJsonObject response =
        f().service.requests(QLatin1String(loginFinish)).value(0).json().value(QStringLiteral("response")).toObject();
    QCOMPARE(response.value(QStringLiteral("userHandle")).toString(), Base64Url::encode("user-1"));
}

// "missing" and "empty" both give nullopt, so an empty allow list places no limit on the
// authenticator. An id that does not decode is skipped on its own ("Y" has length remainder 1)
// while "a" and "b" are kept. When every id is skipped, the result is an engaged empty list, which
// differs from nullopt.
void tst_PasskeyService::allowedCredentials_data()
{
    QTest::addColumn<QJsonValue>("allowCredentials");
    QTest::addColumn<std::optional<QList<QByteArray>>>("allowed");
    const auto descriptor = [](const QString &id) {
        return QJsonObject{{QStringLiteral("type"), QStringLiteral("public-key")}, {QStringLiteral("id"), id}};
    };
    QTest::newRow("missing") << QJsonValue() << std::optional<QList<QByteArray>>();
    QTest::newRow("empty") << QJsonValue(QJsonArray()) << std::optional<QList<QByteArray>>();
    QTest::newRow("undecodable id skipped")
        << QJsonValue(QJsonArray{descriptor(QStringLiteral("YQ")), descriptor(QStringLiteral("Y")), descriptor(QStringLiteral("Yg"))})
        << std::optional<QList<QByteArray>>(QList<QByteArray>{"a", "b"});
    QTest::newRow("every id skipped") << QJsonValue(QJsonArray{descriptor(QStringLiteral("!"))})
                                      << std::optional<QList<QByteArray>>(QList<QByteArray>{});
}

// The row's value is inserted only when defined, so "missing" leaves the key out while "empty"
// sends an empty array. Exactly one assertion request shows every row reached the authenticator.
void tst_PasskeyService::allowedCredentials()
{
    QFETCH(QJsonValue, allowCredentials);
    QFETCH(std::optional<QList<QByteArray>>, allowed);
    QJsonObject publicKey{{QStringLiteral("challenge"), QStringLiteral("YWJj")}};
    if (!allowCredentials.isUndefined())
        publicKey.insert(QStringLiteral("allowCredentials"), allowCredentials);
    f().service.setRestHandler("POST", QLatin1String(loginBegin), answer(200, loginOptions(publicKey)));
    PasskeyService passkeys = service();
    runTask(passkeys.login());
    QCOMPARE(f().authenticator.assertionRequests().size(), 1);
    QCOMPARE(f().authenticator.assertionRequests().at(0).allowedCredentials, allowed);
}

// A 201 reply with an error body still fails, and its message is shown after "Server error: ". A
// 500 text body follows "HTTP 500: ", while an empty body or a 513-byte body leaves only "HTTP
// 500", so a long body is not shown. A challenge of remainder 1 or a foreign rpId is refused as an
// invalid response before the authenticator is asked. A missing sessionId is a decoding failure
// with different wording.
void tst_PasskeyService::loginFailures_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("beginBody");
    QTest::addColumn<QString>("description");
    QTest::addColumn<bool>("reachesAuthenticator");
    const auto options = [](QJsonObject publicKey) { return loginOptions(publicKey); };
    QTest::newRow("201 with error body") << 201 << QByteArray(R"({"error":"Passkeys are off","code":201})")
                                         << "Server error: Passkeys are off" << false;
    QTest::newRow("500 plain text") << 500 << QByteArray("down") << "Server error: HTTP 500: down" << false;
    QTest::newRow("500 empty") << 500 << QByteArray() << "Server error: HTTP 500" << false;
    QTest::newRow("500 long body") << 500 << QByteArray(513, 'x') << "Server error: HTTP 500" << false;
    QTest::newRow("challenge remainder 1") << 200 << options({{QStringLiteral("challenge"), QStringLiteral("YWJjZ")}})
                                           << "Invalid response from server" << false;
    QTest::newRow("foreign relying party")
        << 200 << options({{QStringLiteral("challenge"), QStringLiteral("YWJj")}, {QStringLiteral("rpId"), QStringLiteral("evil.example")}})
        << "Invalid response from server" << false;
    QTest::newRow("no session id") << 200 << QByteArray(R"({"publicKey":{"challenge":"YWJj"}})")
                                   << "The server's response could not be read." << false;
}

// Whatever the failure, no finish request may be sent.
void tst_PasskeyService::loginFailures()
{
    QFETCH(int, status);
    QFETCH(QByteArray, beginBody);
    QFETCH(QString, description);
    QFETCH(bool, reachesAuthenticator);
    f().service.setRestHandler("POST", QLatin1String(loginBegin), answer(status, beginBody));
    PasskeyService passkeys = service();
    const auto outcome = runTask(passkeys.login());
    QVERIFY(outcome.error);
    QCOMPARE(userFacingErrorMessage(outcome.error), description);
    QCOMPARE(!f().authenticator.assertionRequests().isEmpty(), reachesAuthenticator);
    QVERIFY(f().service.requests(QLatin1String(loginFinish)).isEmpty());
}

// An assertion without a signature is refused before finish is sent, and the refusal uses the
// "Server error" wording.
void tst_PasskeyService::missingSignatureSendsNothing()
{
    PasskeyAssertion assertion = ScriptedPasskeyAuthenticator::sampleAssertion();
    assertion.signature.reset();
    f().authenticator.setAssertionAnswer(assertion);
    PasskeyService passkeys = service();
    const auto outcome = runTask(passkeys.login());
    QCOMPARE(userFacingErrorMessage(outcome.error), QStringLiteral("Server error: Missing authenticator data or signature"));
    QVERIFY(f().service.requests(QLatin1String(loginFinish)).isEmpty());

    // A finish answer without a refresh token does not decode.
    f().authenticator.setAssertionAnswer(ScriptedPasskeyAuthenticator::sampleAssertion());
    f().service.setRestHandler("POST", QLatin1String(loginFinish),
                               answer(200, R"({"isNewUser":false,"token":"t","user":{"id":1}})"));
    QVERIFY(errorAs<ResponseDecodingError>(runTask(passkeys.login()).error));
}

// Registration needs a stored token, so one is saved first; begin and finish then carry the same
// Bearer header. The authenticator is handed the demo email as user name and the decimal text of
// the demo user id as user id bytes. The key name travels in the query, with the space as %20 and
// the '&' as %26 so it cannot split the query. The response holds exactly attestationObject and
// clientDataJSON, and the log line names the returned id 7.
void tst_PasskeyService::registration()
{
    f().keychain.saveToken(QLatin1String(AuthEndpoints::demoToken));
    PasskeyService passkeys = service();
    LogCapture log;
    const auto outcome = runTask(passkeys.registerPasskey(QStringLiteral("Work key & more")));
    QVERIFY(!outcome.error);
    QCOMPARE(outcome.value->id, 7);
    QCOMPARE(outcome.value->name, QStringLiteral("Work key & more"));
    QVERIFY(log.messages(QStringLiteral("PasskeyService")).contains(QStringLiteral("Passkey registered successfully: 7")));

    const auto request = f().authenticator.registrationRequests().value(0);
    QCOMPARE(request.relyingPartyId, QStringLiteral("127.0.0.1"));
    QCOMPARE(request.userName, QLatin1String(AuthEndpoints::demoEmail));
    QCOMPARE(request.userId, QByteArray::number(AuthEndpoints::demoUserId));

    const auto finish = f().service.requests(QLatin1String(registerFinish)).value(0);
    QCOMPARE(finish.header("Authorization"), std::optional<QByteArray>(QByteArray("Bearer ") + AuthEndpoints::demoToken));
    QCOMPARE(f().service.requests(QLatin1String(registerBegin)).value(0).header("Authorization"), finish.header("Authorization"));
    QCOMPARE(finish.query.toString(QUrl::FullyEncoded), QStringLiteral("name=Work%20key%20%26%20more"));
    const QJsonObject response = finish.json().value(QStringLiteral("response")).toObject();
    QCOMPARE(response.keys(), (QStringList{QStringLiteral("attestationObject"), QStringLiteral("clientDataJSON")}));
    QCOMPARE(response.value(QStringLiteral("attestationObject")).toString(), Base64Url::encode("attestation"));
}

// An empty name leaves the finish query empty instead of sending an empty name. A registration
// without a raw attestation object still sends attestationObject, as an empty string.
void tst_PasskeyService::registrationWithoutNameOrAttestation()
{
    f().keychain.saveToken(QLatin1String(AuthEndpoints::demoToken));
    PasskeyRegistration credential = ScriptedPasskeyAuthenticator::sampleRegistration();
    credential.rawAttestationObject.reset();
    f().authenticator.setRegistrationAnswer(credential);
    PasskeyService passkeys = service();
    QVERIFY(!runTask(passkeys.registerPasskey(QString())).error);
    const auto finish = f().service.requests(QLatin1String(registerFinish)).value(0);
    QVERIFY(finish.query.isEmpty());
    QCOMPARE(finish.json().value(QStringLiteral("response")).toObject().value(QStringLiteral("attestationObject")),
             QJsonValue(QString()));
}

// Every row expects {-8, -7} from a base list of -8, an "other"-typed -257 and -7, so entries that
// are not public-key are dropped and the rest keep the service's order. Excluded ids follow the
// allow-list rule, so "Y" is skipped. An explicit residentKey wins over requireResidentKey, and
// requireResidentKey alone becomes "required". Unstated preferences reach the key as empty strings
// and no timeout.
void tst_PasskeyService::registrationOptionsReachTheAuthenticator_data()
{
    QTest::addColumn<QJsonObject>("extra");
    QTest::addColumn<QList<qint64>>("algorithms");
    QTest::addColumn<QList<QByteArray>>("excluded");
    QTest::addColumn<QString>("residentKey");
    QTest::addColumn<QString>("userVerification");
    QTest::addColumn<std::optional<qint64>>("timeout");
    const auto descriptor = [](const char *id) {
        return QJsonObject{{QStringLiteral("type"), QStringLiteral("public-key")}, {QStringLiteral("id"), QLatin1String(id)}};
    };
    QTest::newRow("none stated") << QJsonObject() << QList<qint64>{-8, -7} << QList<QByteArray>() << QString() << QString()
                                 << std::optional<qint64>();
    QTest::newRow("all stated")
        << QJsonObject{{QStringLiteral("excludeCredentials"), QJsonArray{descriptor("YQ"), descriptor("Y"), descriptor("Yg")}},
                       {QStringLiteral("authenticatorSelection"),
                        QJsonObject{{QStringLiteral("residentKey"), QStringLiteral("preferred")},
                                    {QStringLiteral("requireResidentKey"), true},
                                    {QStringLiteral("userVerification"), QStringLiteral("required")}}},
                       {QStringLiteral("timeout"), 30000}}
        << QList<qint64>{-8, -7} << QList<QByteArray>{"a", "b"} << "preferred" << "required" << std::optional<qint64>(30000);
    QTest::newRow("only the older resident-key flag")
        << QJsonObject{{QStringLiteral("authenticatorSelection"), QJsonObject{{QStringLiteral("requireResidentKey"), true}}}}
        << QList<qint64>{-8, -7} << QList<QByteArray>() << "required" << QString() << std::optional<qint64>();
}

// The key is asked for the service's algorithms in its order (only those of public-key
// credentials), leaves out credentials the account has, and keeps the service's preferences.
void tst_PasskeyService::registrationOptionsReachTheAuthenticator()
{
    QFETCH(QJsonObject, extra);
    QFETCH(QList<qint64>, algorithms);
    QFETCH(QList<QByteArray>, excluded);
    QFETCH(QString, residentKey);
    QFETCH(QString, userVerification);
    QFETCH(std::optional<qint64>, timeout);
    QJsonObject publicKey{
        {QStringLiteral("challenge"), QStringLiteral("YWJj")},
        {QStringLiteral("rp"), QJsonObject{{QStringLiteral("id"), QStringLiteral("127.0.0.1")}, {QStringLiteral("name"), QStringLiteral("Orvella")}}},
        {QStringLiteral("user"), QJsonObject{{QStringLiteral("id"), QStringLiteral("MQ")}, {QStringLiteral("name"), QStringLiteral("n")},
                                             {QStringLiteral("displayName"), QStringLiteral("d")}}},
        {QStringLiteral("pubKeyCredParams"),
         QJsonArray{QJsonObject{{QStringLiteral("type"), QStringLiteral("public-key")}, {QStringLiteral("alg"), -8}},
                    QJsonObject{{QStringLiteral("type"), QStringLiteral("other")}, {QStringLiteral("alg"), -257}},
                    QJsonObject{{QStringLiteral("type"), QStringLiteral("public-key")}, {QStringLiteral("alg"), -7}}}}};
    // The row's extra keys are merged over the base options, so a row can add or replace any
    // top-level field.
    for (auto it = extra.begin(); it != extra.end(); ++it)
        publicKey.insert(it.key(), it.value());
    f().service.setRestHandler("POST", QLatin1String(registerBegin),
                               answer(200, QJsonDocument(QJsonObject{{QStringLiteral("publicKey"), publicKey}}).toJson()));
    PasskeyService passkeys = service();
    runTask(passkeys.registerPasskey(std::nullopt));
    // Exactly one registration request shows the options were accepted and handed on.
    QCOMPARE(f().authenticator.registrationRequests().size(), 1);
    const PasskeyRegistrationRequest request = f().authenticator.registrationRequests().at(0);
    QCOMPARE(request.relyingPartyName, QStringLiteral("Orvella"));
    QCOMPARE(request.userDisplayName, QStringLiteral("d"));
    QCOMPARE(request.algorithms, algorithms);
    QCOMPARE(request.excludedCredentials, excluded);
    QCOMPARE(request.residentKey, residentKey);
    QCOMPARE(request.userVerification, userVerification);
    QCOMPARE(request.timeoutMs, timeout);
}

// valid is the smallest begin reply that decodes. An empty pubKeyCredParams array is accepted, but
// leaving the field out fails decoding. The user id "M" has length remainder 1, so it is refused
// as invalid, and a foreign rp id is refused before the authenticator is asked. A finish reply
// without transports fails decoding only after the authenticator has already been used, so only
// that row reaches it.
void tst_PasskeyService::registrationFailures_data()
{
    QTest::addColumn<QByteArray>("beginBody");
    QTest::addColumn<QByteArray>("finishBody");
    QTest::addColumn<QString>("description");
    QTest::addColumn<bool>("reachesAuthenticator");
    const QByteArray valid =
        R"({"publicKey":{"challenge":"YWJj","rp":{"id":"127.0.0.1","name":"O"},"user":{"id":"MQ","name":"n","displayName":"d"},"pubKeyCredParams":[]}})";
    const QByteArray goodFinish = R"({"id":7,"name":"k","credentialId":"c","transports":[],"createdAt":"x"})";
    QTest::newRow("no pubKeyCredParams")
        << QByteArray(R"({"publicKey":{"challenge":"YWJj","rp":{"id":"127.0.0.1","name":"O"},"user":{"id":"MQ","name":"n","displayName":"d"}}})")
        << goodFinish << "The server's response could not be read." << false;
    QTest::newRow("user id not base64url")
        << QByteArray(valid).replace(R"("id":"MQ")", R"("id":"M")") << goodFinish << "Invalid response from server" << false;
    QTest::newRow("foreign relying party") << QByteArray(valid).replace("127.0.0.1", "evil.example") << goodFinish
                                           << "Invalid response from server" << false;
    QTest::newRow("finish without transports") << valid << QByteArray(R"({"id":7,"name":"k","credentialId":"c","createdAt":"x"})")
                                               << "The server's response could not be read." << true;
}

// Both handlers are installed for every row, so a row fails only where its data differs from the
// working case.
void tst_PasskeyService::registrationFailures()
{
    QFETCH(QByteArray, beginBody);
    QFETCH(QByteArray, finishBody);
    QFETCH(QString, description);
    QFETCH(bool, reachesAuthenticator);
    f().service.setRestHandler("POST", QLatin1String(registerBegin), answer(200, beginBody));
    f().service.setRestHandler("POST", QLatin1String(registerFinish), answer(200, finishBody));
    PasskeyService passkeys = service();
    const auto outcome = runTask(passkeys.registerPasskey(std::nullopt));
    QCOMPARE(userFacingErrorMessage(outcome.error), description);
    QCOMPARE(!f().authenticator.registrationRequests().isEmpty(), reachesAuthenticator);
}

// addRow formats one name per ceremony, giving six rows. For "none" the service gets no
// authenticator at all. A cancelled operation has its own wording, while a failure appends the
// authenticator's text after a colon.
void tst_PasskeyService::authenticatorOutcomes_data()
{
    QTest::addColumn<bool>("registering");
    QTest::addColumn<QString>("outcome"); // "none": no authenticator at all
    QTest::addColumn<QString>("description");
    for (const bool registering : {false, true}) {
        const char *ceremony = registering ? "registration" : "login";
        QTest::addRow("%s without an authenticator", ceremony)
            << registering << "none" << "Passkeys are not supported on this device";
        QTest::addRow("%s cancelled", ceremony) << registering << "cancelled" << "Passkey operation was cancelled";
        QTest::addRow("%s failed", ceremony) << registering << "failed" << "Passkey operation failed: key unplugged";
    }
}

// Both ceremonies refuse without an authenticator and map its failures alike; neither then
// sends anything to finish.
void tst_PasskeyService::authenticatorOutcomes()
{
    QFETCH(bool, registering);
    QFETCH(QString, outcome);
    QFETCH(QString, description);
    using Kind = PasskeyAuthenticatorError::Kind;
    // Rows other than "cancelled" build a Failed error. For "none" it is never used, because the
    // service receives nullptr.
    const PasskeyAuthenticatorError failure(outcome == QLatin1String("cancelled") ? Kind::Cancelled : Kind::Failed,
                                            QStringLiteral("key unplugged"));
    f().authenticator.setAssertionAnswer(failure);
    f().authenticator.setRegistrationAnswer(failure);
    // A token is stored so registration rows fail for the authenticator's reason rather than for a
    // missing sign-in.
    f().keychain.saveToken(QLatin1String(AuthEndpoints::demoToken));
    PasskeyService passkeys(f().keychain, f().network,
                            outcome == QLatin1String("none") ? nullptr : &f().authenticator);

    const auto error = registering ? runTask(passkeys.registerPasskey(std::nullopt)).error
                                   : runTask(passkeys.login()).error;
    QVERIFY(error);
    QCOMPARE(userFacingErrorMessage(error), description);
    QVERIFY(f().service.requests(QLatin1String(registering ? registerFinish : loginFinish)).isEmpty());
}

// The web host is the first row's host; "-" leaves rpId out of the login options and puts the web
// host in the registration options. The rows show the accepted cases: the host itself and its
// registrable parent. The id is lowercased before it is handed on. A bare public suffix, a sibling
// host and an unrelated site are refused.
void tst_PasskeyService::relyingPartyHandedToTheKey_data()
{
    QTest::addColumn<QString>("named"); // by the options; "-" names none (a sign-in's default)
    QTest::addColumn<QString>("handed"); // to the key; empty: refused before the key is asked
    QTest::newRow("none named: the host") << "-" << "app.orvella.dev";
    QTest::newRow("the host") << "app.orvella.dev" << "app.orvella.dev";
    QTest::newRow("registrable parent") << "orvella.dev" << "orvella.dev";
    // The key hashes the id into the credential: it must be the web site's spelling.
    QTest::newRow("parent in the service's capitals") << "ORVELLA.dev" << "orvella.dev";
    QTest::newRow("host in the service's capitals") << "App.Orvella.DEV" << "app.orvella.dev";
    QTest::newRow("public suffix") << "dev" << "";
    QTest::newRow("sibling") << "api.orvella.dev" << "";
    QTest::newRow("another site") << "orvella.example" << "";
}

// The web site is app.orvella.dev while the service runs elsewhere: both ceremonies hand the key
// the relying party the site may use, or refuse before the key is asked.
void tst_PasskeyService::relyingPartyHandedToTheKey()
{
    QFETCH(QString, named);
    QFETCH(QString, handed);
    // The web base is set before the service is built, so the relying party is judged against the
    // web site rather than against the address the service double runs at.
    qputenv("ORVELLA_WEB_BASE_URL", "https://app.orvella.dev/");
    QJsonObject loginKey{{QStringLiteral("challenge"), QStringLiteral("YWJj")}};
    if (named != QLatin1String("-"))
        loginKey.insert(QStringLiteral("rpId"), named);
    const QJsonObject loginBody{{QStringLiteral("publicKey"), loginKey},
                                {QStringLiteral("sessionId"), QLatin1String(AuthEndpoints::passkeySessionId)}};
    f().service.setRestHandler("POST", QLatin1String(loginBegin), answer(200, QJsonDocument(loginBody).toJson()));
    const QJsonObject registrationKey{
        {QStringLiteral("challenge"), QStringLiteral("YWJj")},
        {QStringLiteral("rp"), QJsonObject{{QStringLiteral("id"), named == QLatin1String("-") ? QStringLiteral("app.orvella.dev") : named},
                                           {QStringLiteral("name"), QStringLiteral("Orvella")}}},
        {QStringLiteral("user"), QJsonObject{{QStringLiteral("id"), QStringLiteral("MQ")}, {QStringLiteral("name"), QStringLiteral("n")},
                                             {QStringLiteral("displayName"), QStringLiteral("d")}}},
        {QStringLiteral("pubKeyCredParams"), QJsonArray()}};
    f().service.setRestHandler("POST", QLatin1String(registerBegin),
                               answer(200, QJsonDocument(QJsonObject{{QStringLiteral("publicKey"), registrationKey}}).toJson()));
    f().keychain.saveToken(QLatin1String(AuthEndpoints::demoToken));
    PasskeyService passkeys = service();

    // Both ceremonies run on the same named id. asked gathers login requests first and then
    // registration ones, so an accepted row yields the handed id twice and a refused row yields
    // none.
    const auto login = runTask(passkeys.login());
    const auto registration = runTask(passkeys.registerPasskey(std::nullopt));
    QStringList asked;
    for (const PasskeyAssertionRequest &request : f().authenticator.assertionRequests())
        asked.append(request.relyingPartyId);
    for (const PasskeyRegistrationRequest &request : f().authenticator.registrationRequests())
        asked.append(request.relyingPartyId);
    const QStringList expected = handed.isEmpty() ? QStringList() : QStringList{handed, handed};
    QCOMPARE(asked, expected);
    // A refused id gives the same "Invalid response from server" text for both ceremonies, and an
    // accepted one gives no error at all.
    const QString refusal = handed.isEmpty() ? QStringLiteral("Invalid response from server") : QString();
    QCOMPARE(login.error ? userFacingErrorMessage(login.error) : QString(), refusal);
    QCOMPARE(registration.error ? userFacingErrorMessage(registration.error) : QString(), refusal);
}

// Only the exact lower-case strings "indirect", "direct" and "enterprise" keep the attestation. A
// missing key, null, "none", an unrecognised value and the capitalised "Direct" all drop it.
void tst_PasskeyService::attestationKeptOnlyWhenAskedFor_data()
{
    QTest::addColumn<QJsonValue>("attestation"); // undefined: the options leave it out
    QTest::addColumn<bool>("kept");
    QTest::newRow("not stated") << QJsonValue(QJsonValue::Undefined) << false;
    QTest::newRow("null") << QJsonValue(QJsonValue::Null) << false;
    QTest::newRow("none") << QJsonValue(QStringLiteral("none")) << false;
    QTest::newRow("unknown value") << QJsonValue(QStringLiteral("full")) << false;
    QTest::newRow("other case") << QJsonValue(QStringLiteral("Direct")) << false;
    QTest::newRow("indirect") << QJsonValue(QStringLiteral("indirect")) << true;
    QTest::newRow("direct") << QJsonValue(QStringLiteral("direct")) << true;
    QTest::newRow("enterprise") << QJsonValue(QStringLiteral("enterprise")) << true;
}

// The key's attestation statement, which names its model and batch, reaches only a service that
// asks for it; an unknown preference counts as none, as in a browser.
void tst_PasskeyService::attestationKeptOnlyWhenAskedFor()
{
    // The value is inserted only when defined, so "not stated" omits the key while "null" sends
    // JSON null. Registration succeeds in every row, and only keepAttestation differs.
    QFETCH(QJsonValue, attestation);
    QFETCH(bool, kept);
    QJsonObject publicKey{
        {QStringLiteral("challenge"), QStringLiteral("YWJj")},
        {QStringLiteral("rp"), QJsonObject{{QStringLiteral("id"), QStringLiteral("127.0.0.1")}, {QStringLiteral("name"), QStringLiteral("O")}}},
        {QStringLiteral("user"), QJsonObject{{QStringLiteral("id"), QStringLiteral("MQ")}, {QStringLiteral("name"), QStringLiteral("n")},
                                             {QStringLiteral("displayName"), QStringLiteral("d")}}},
        {QStringLiteral("pubKeyCredParams"), QJsonArray()}};
    if (!attestation.isUndefined())
        publicKey.insert(QStringLiteral("attestation"), attestation);
    f().service.setRestHandler("POST", QLatin1String(registerBegin),
                               answer(200, QJsonDocument(QJsonObject{{QStringLiteral("publicKey"), publicKey}}).toJson()));
    f().keychain.saveToken(QLatin1String(AuthEndpoints::demoToken));
    PasskeyService passkeys = service();
    const auto outcome = runTask(passkeys.registerPasskey(std::nullopt));
    QVERIFY(!outcome.error);
    QCOMPARE(f().authenticator.registrationRequests().size(), 1);
    QCOMPARE(f().authenticator.registrationRequests().at(0).keepAttestation, kept);
}

QTEST_GUILESS_MAIN(tst_PasskeyService)
#include "tst_PasskeyService.moc"
