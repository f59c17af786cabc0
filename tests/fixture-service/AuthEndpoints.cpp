/*
 * Registers the double's sign-in handlers on a ServiceDouble, each turning a recorded request into
 * a status and a compact JSON body. A fixed table of two accounts backs every lookup: by email and
 * the shared password, by the bearer token in the Authorization header, or by the user id a
 * verified passkey yields. Passkey ceremonies run begin then finish. Begin hands out a fixed
 * challenge, plus the fixed session id for sign-in, and finish checks the reply through a
 * PasskeyVerifier shared by the two finish handlers of one servePasskeysFor call, or only for its
 * form after acceptUncheckedPasskeys. A PasskeySite picks the origin and relying party used in
 * options and checks.
 */
#include "AuthEndpoints.h"

#include "PasskeyVerifier.h"
#include "ServiceDouble.h"

#include <QJsonDocument>

#include <memory>

namespace AuthEndpoints {

namespace {

using Reply = ServiceDouble::Reply;
using Request = ServiceDouble::RecordedRequest;

// The challenges are constants, so every ceremony of one kind gets the same one. Options carry the
// base64url form, and finish checks against the raw bytes in the Ceremony.
const QByteArray loginChallenge = QByteArrayLiteral("demo-login-challenge");
const QByteArray registrationChallenge = QByteArrayLiteral("demo-registration-challenge");

struct Account
{
    qint64 id;
    const char *login;
    const char *email;
    const char *token;
    const char *refreshToken;
    bool regulated;
};

// Order matters: uncheckedLoginFinish signs in as accounts[0], the demo user.
const Account accounts[] = {
    {demoUserId, "mchen", demoEmail, demoToken, demoRefreshToken, false},
    {regulatedUserId, "regulated", regulatedEmail, regulatedToken, "regulated-refresh-token", true},
};

Reply json(int status, const QJsonObject &body)
{
    return Reply{status, QJsonDocument(body).toJson(QJsonDocument::Compact)};
}

Reply error(int status, const QString &message)
{
    return json(status, {{QStringLiteral("error"), message}, {QStringLiteral("code"), status}});
}

const Account *accountWithToken(const Request &request)
{
    // A missing header compares as empty and matches no account.
    const QByteArray authorization = request.header("Authorization").value_or(QByteArray());
    for (const Account &account : accounts) {
        // Exact, case-sensitive match: "bearer demo-access-token" or an extra space finds no
        // account.
        if (authorization == QByteArray("Bearer ") + account.token)
            return &account;
    }
    return nullptr;
}

// The relying party is the host the client reached the double on.
QString requestHost(const Request &request)
{
    const QByteArray host = request.header("Host").value_or(QByteArrayLiteral("127.0.0.1"));
    // Cuts the port after the last colon, e.g. "localhost:8080" gives "localhost". A host with no
    // colon, or one whose only colon is at index 0, is kept whole.
    return QString::fromLatin1(host.left(host.lastIndexOf(':') > 0 ? host.lastIndexOf(':') : host.size()));
}

QString base64Url(const QByteArray &bytes)
{
    // Unpadded base64url, the form the WebAuthn options use for binary values.
    return QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

const Account *accountWithId(qint64 id)
{
    for (const Account &account : accounts) {
        if (account.id == id)
            return &account;
    }
    return nullptr;
}

Reply signedIn(const Account &account)
{
    return json(200, {{QStringLiteral("isNewUser"), false},
                      {QStringLiteral("token"), QLatin1String(account.token)},
                      {QStringLiteral("refreshToken"), QLatin1String(account.refreshToken)},
                      {QStringLiteral("user"), QJsonObject{{QStringLiteral("id"), account.id}}}});
}

Reply registered(const Request &request, const QJsonObject &body);

Reply passwordLogin(const Request &request)
{
    const QJsonObject body = request.json();
    const QString email = body.value(QStringLiteral("email")).toString();
    const QString password = body.value(QStringLiteral("password")).toString();
    for (const Account &account : accounts) {
        // Every account shares demoPassword, so the email alone picks the account.
        if (email == QLatin1String(account.email) && password == QLatin1String(demoPassword)) {
            const QJsonObject user{{QStringLiteral("id"), account.id},
                                   {QStringLiteral("login"), QLatin1String(account.login)},
                                   {QStringLiteral("email"), QLatin1String(account.email)},
                                   {QStringLiteral("avatar"), QJsonValue::Null}};
            return json(200, {{QStringLiteral("token"), QLatin1String(account.token)},
                              {QStringLiteral("refreshToken"), QLatin1String(account.refreshToken)},
                              {QStringLiteral("user"), user}});
        }
    }
    return error(401, QStringLiteral("Invalid email or password"));
}

// The origin and relying party a ceremony through request is checked against.
PasskeyVerifier::Ceremony ceremonyOf(const PasskeySite &site, const Request &request, const QByteArray &challenge)
{
    const QString origin = site.origin.isEmpty()
                               ? QStringLiteral("http://") + QString::fromLatin1(request.header("Host").value_or(QByteArray()))
                               : site.origin;
    const QString relyingParty = site.relyingPartyId.isEmpty() ? requestHost(request) : site.relyingPartyId;
    return {origin, relyingParty, challenge, site.attestation};
}

QString optionsRelyingParty(const PasskeySite &site, const Request &request)
{
    // optionsRelyingPartyId only changes what the client is told. ceremonyOf still checks against
    // relyingPartyId or the request host, so setting the two differently makes the named and the
    // checked parties disagree.
    if (!site.optionsRelyingPartyId.isEmpty())
        return site.optionsRelyingPartyId;
    return site.relyingPartyId.isEmpty() ? requestHost(request) : site.relyingPartyId;
}

Reply passkeyLoginBegin(const PasskeySite &site, const Request &request)
{
    QJsonObject publicKey{{QStringLiteral("challenge"), base64Url(loginChallenge)},
                          {QStringLiteral("timeout"), 60000},
                          {QStringLiteral("userVerification"), QStringLiteral("preferred")}};
    // Sign-in options carry rpId only when the site sets relyingPartyId; otherwise the member is
    // left out.
    if (!site.relyingPartyId.isEmpty())
        publicKey.insert(QStringLiteral("rpId"), optionsRelyingParty(site, request));
    return json(200, {{QStringLiteral("publicKey"), publicKey}, {QStringLiteral("sessionId"), QLatin1String(passkeySessionId)}});
}

Reply uncheckedLoginFinish(const Request &request)
{
    // The query value is compared after full percent-decoding against the constant, which contains
    // a space and a plus sign.
    if (request.query.queryItemValue(QStringLiteral("sessionId"), QUrl::FullyDecoded) != QLatin1String(passkeySessionId))
        return error(400, QStringLiteral("Unknown passkey session"));
    const QJsonObject body = request.json();
    const QJsonObject response = body.value(QStringLiteral("response")).toObject();
    // rawId must be the same string as id, and the three response members must be strings. Their
    // content is never decoded.
    const bool wellFormed = body.value(QStringLiteral("type")) == QLatin1String("public-key")
                            && !body.value(QStringLiteral("id")).toString().isEmpty()
                            && body.value(QStringLiteral("rawId")) == body.value(QStringLiteral("id"))
                            && response.value(QStringLiteral("authenticatorData")).isString()
                            && response.value(QStringLiteral("clientDataJSON")).isString()
                            && response.value(QStringLiteral("signature")).isString();
    if (!wellFormed)
        return error(400, QStringLiteral("Invalid passkey assertion"));
    // No signature is checked and no credential is looked up, so any well-formed assertion signs
    // in as the first account.
    return signedIn(accounts[0]);
}

Reply passkeyRegisterBegin(const PasskeySite &site, const Request &request)
{
    // Only a signed-in account can register. Its id, written as decimal text and then base64url,
    // becomes the user handle, e.g. 1842 → "1842" → "MTg0Mg".
    const Account *account = accountWithToken(request);
    if (!account)
        return error(401, QStringLiteral("Unauthorized"));
    QJsonObject publicKey{
        {QStringLiteral("challenge"), base64Url(registrationChallenge)},
        {QStringLiteral("rp"), QJsonObject{{QStringLiteral("id"), optionsRelyingParty(site, request)},
                                           {QStringLiteral("name"), QStringLiteral("Orvella")}}},
        {QStringLiteral("user"), QJsonObject{{QStringLiteral("id"), base64Url(QByteArray::number(account->id))},
                                             {QStringLiteral("name"), QLatin1String(account->email)},
                                             {QStringLiteral("displayName"), QLatin1String(account->login)}}},
        {QStringLiteral("pubKeyCredParams"), QJsonArray{QJsonObject{{QStringLiteral("type"), QStringLiteral("public-key")}, {QStringLiteral("alg"), -7}}}},
        {QStringLiteral("timeout"), 60000},
        // A passkey: the key keeps it, so a sign-in needs no user name.
        {QStringLiteral("authenticatorSelection"), QJsonObject{{QStringLiteral("residentKey"), QStringLiteral("required")},
                                                               {QStringLiteral("requireResidentKey"), true},
                                                               {QStringLiteral("userVerification"), QStringLiteral("preferred")}}}};
    // The site's default is "direct"; an empty value leaves the member out.
    if (!site.attestation.isEmpty())
        publicKey.insert(QStringLiteral("attestation"), site.attestation);
    return json(200, {{QStringLiteral("publicKey"), publicKey}});
}

Reply uncheckedRegisterFinish(const Request &request)
{
    if (!accountWithToken(request))
        return error(401, QStringLiteral("Unauthorized"));
    const QJsonObject body = request.json();
    const QJsonObject response = body.value(QStringLiteral("response")).toObject();
    // Only the type and a string clientDataJSON are checked; the attestation object is never read.
    if (body.value(QStringLiteral("type")) != QLatin1String("public-key") || !response.value(QStringLiteral("clientDataJSON")).isString())
        return error(400, QStringLiteral("Invalid passkey credential"));
    return registered(request, body);
}

Reply registered(const Request &request, const QJsonObject &body)
{
    // The reply does not depend on the account. The id is always 7, and the name falls back to
    // "Passkey" when the query has no name or an empty one.
    const QString name = request.query.queryItemValue(QStringLiteral("name"), QUrl::FullyDecoded);
    return json(200, {{QStringLiteral("id"), 7},
                      {QStringLiteral("name"), name.isEmpty() ? QStringLiteral("Passkey") : name},
                      {QStringLiteral("credentialId"), body.value(QStringLiteral("id")).toString()},
                      {QStringLiteral("transports"), QJsonArray{QStringLiteral("usb")}},
                      {QStringLiteral("createdAt"), QStringLiteral("2026-12-14T07:00:00Z")}});
}

// The finish calls that check what they are sent against the passkeys registered here.
Reply checkedLoginFinish(PasskeyVerifier &verifier, const PasskeySite &site, const Request &request)
{
    if (request.query.queryItemValue(QStringLiteral("sessionId"), QUrl::FullyDecoded) != QLatin1String(passkeySessionId))
        return error(400, QStringLiteral("Unknown passkey session"));
    // outcome holds either the refusal text or the user id of the matched passkey.
    const auto outcome = verifier.verifyAssertion(request.json(), ceremonyOf(site, request, loginChallenge));
    if (const QString *refusal = std::get_if<QString>(&outcome))
        return error(400, *refusal);
    const Account *account = accountWithId(std::get<qint64>(outcome));
    // A verified passkey whose user id is not in the table is refused with 400.
    return account ? signedIn(*account) : error(400, QStringLiteral("Unknown user"));
}

Reply checkedRegisterFinish(PasskeyVerifier &verifier, const PasskeySite &site, const Request &request)
{
    const Account *account = accountWithToken(request);
    if (!account)
        return error(401, QStringLiteral("Unauthorized"));
    const QJsonObject body = request.json();
    // An engaged result carries the refusal. Otherwise the same reply as the unchecked path is
    // sent.
    if (const auto refusal = verifier.registerCredential(body, ceremonyOf(site, request, registrationChallenge), account->id))
        return error(400, *refusal);
    return registered(request, body);
}

Reply beacon(const Request &request)
{
    const Account *account = accountWithToken(request);
    QJsonArray directives;
    // With no known token, or an account that is not regulated, directives is an empty array
    // rather than missing.
    if (account && account->regulated)
        directives.append(QJsonObject{{QStringLiteral("bdChallenge"), true}});
    return json(200, {{QStringLiteral("directives"), directives}});
}

// The password change: 401 without an envelope when no account's token is sent, 401 with the
// envelope for the current password "wrong-password", else 200.
Reply changePassword(const Request &request)
{
    if (!accountWithToken(request))
        return Reply{401, "Unauthorized", "text/plain"};
    if (request.json().value(QStringLiteral("currentPassword")).toString() == QLatin1String("wrong-password"))
        return error(401, QStringLiteral("Current password is incorrect"));
    return json(200, {{QStringLiteral("ok"), true}});
}

} // namespace

void registerOn(ServiceDouble &service)
{
    service.setRestHandler("POST", QStringLiteral("/api/v1/me/password"), changePassword);
    service.setRestHandler("POST", QStringLiteral("/api/v1/auth/password/login"), passwordLogin);
    service.setRestHandler("POST", QStringLiteral("/api/v1/auth/password/reset-request"),
                           [](const Request &) { return json(200, {{QStringLiteral("ok"), true}}); });
    // The default site: origin and relying party come from the Host header, and registration asks
    // for direct attestation.
    servePasskeysFor(service, PasskeySite());
    service.setRestHandler("POST", QStringLiteral("/api/v1/beacon"), beacon);
}

void servePasskeysFor(ServiceDouble &service, const PasskeySite &site)
{
    service.setRestHandler("POST", QStringLiteral("/api/v1/auth/passkey/login/begin"),
                           [site](const Request &request) { return passkeyLoginBegin(site, request); });
    service.setRestHandler("POST", QStringLiteral("/api/v1/passkey/register/begin"),
                           [site](const Request &request) { return passkeyRegisterBegin(site, request); });
    // One verifier per call, shared by both finish handlers, so a sign-in is checked against
    // passkeys registered through the same call. The shared_ptr keeps it alive after this function
    // returns, and a later call starts with a fresh, empty one.
    auto verifier = std::make_shared<PasskeyVerifier>();
    service.setRestHandler("POST", QStringLiteral("/api/v1/auth/passkey/login/finish"),
                           [verifier, site](const Request &request) { return checkedLoginFinish(*verifier, site, request); });
    service.setRestHandler("POST", QStringLiteral("/api/v1/passkey/register/finish"),
                           [verifier, site](const Request &request) { return checkedRegisterFinish(*verifier, site, request); });
}

void acceptUncheckedPasskeys(ServiceDouble &service)
{
    // Only the finish routes change; the begin handlers keep whatever site they were served for.
    service.setRestHandler("POST", QStringLiteral("/api/v1/auth/passkey/login/finish"), uncheckedLoginFinish);
    service.setRestHandler("POST", QStringLiteral("/api/v1/passkey/register/finish"), uncheckedRegisterFinish);
}

} // namespace AuthEndpoints
