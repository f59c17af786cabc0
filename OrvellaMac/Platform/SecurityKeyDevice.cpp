/*
 * Drives one opened libfido2 device through the two passkey ceremonies. open() creates the device,
 * lets the device source prepare it, and opens it at a path. getAssertion and makeCredential each
 * build a fresh libfido2 request object: relying party, client-data hash, credential lists and
 * verification option. They apply the timeout, call the key, and copy its answer into the passkey
 * types. Registration tries the requested algorithms in turn through makeCredentialWith. A failure
 * comes back in Outcome as a status with an empty value.
 */
#include "SecurityKeyDevice.h"

#include "SecurityKeyDevices.h"

#include <QCborMap>
#include <QCborValue>

#include "Fido2Library.h"

#include <cstring>

namespace {

// The COSE algorithms libfido2 can ask a key for.
constexpr int supportedAlgorithms[] = {COSE_ES256, COSE_EDDSA, COSE_ES384, COSE_RS256};
// What a relying party that names no algorithm accepts, in WebAuthn's order.
const QList<qint64> defaultAlgorithms = {COSE_ES256, COSE_RS256};

// A null pointer from libfido2, as for a field the key did not send, gives an empty array instead
// of a read from null; the length is then ignored.
QByteArray bytes(const unsigned char *data, size_t length)
{
    return data ? QByteArray(reinterpret_cast<const char *>(data), qsizetype(length)) : QByteArray();
}

// The pointer stays valid only while the QByteArray lives unchanged.
const unsigned char *data(const QByteArray &bytes)
{
    return reinterpret_cast<const unsigned char *>(bytes.constData());
}

// The typed PIN as libfido2 takes it, UTF-8 in a buffer of its own that is overwritten when it
// goes, so that no copy of the PIN stays behind in freed memory.
class PinText
{
public:
    // m_given is kept apart from the bytes, so get() gives libfido2 a null PIN only when none was
    // given at all.
    explicit PinText(const std::optional<QString> &pin)
        : m_given(pin.has_value()), m_bytes(pin ? pin->toUtf8() : QByteArray())
    {
    }
    ~PinText()
    {
        if (!m_bytes.isEmpty())
            explicit_bzero(m_bytes.data(), size_t(m_bytes.size()));
    }
    // Copying is deleted so that no second PinText holds the PIN's bytes without wiping them.
    PinText(const PinText &) = delete;
    PinText &operator=(const PinText &) = delete;

    // Null when no PIN was typed: libfido2 then asks the key without one.
    const char *get() const { return m_given ? m_bytes.constData() : nullptr; }

private:
    bool m_given;
    QByteArray m_bytes;
};

// libfido2 hands out the assertion's authenticator data as the CBOR byte string the key sent.
QByteArray unwrapByteString(const QByteArray &cbor)
{
    return QCborValue::fromCbor(cbor).toByteArray();
}

// The attestation object as a browser hands it to a relying party: the key's format, statement
// and authenticator data in one CBOR map.
QByteArray attestationObject(const char *format, const QByteArray &statement, const QByteArray &authenticatorData)
{
    QCborMap object;
    object.insert(QStringLiteral("fmt"), QString::fromUtf8(format ? format : "none"));
    // An empty statement becomes an empty CBOR map, the statement a none attestation carries.
    object.insert(QStringLiteral("attStmt"), statement.isEmpty() ? QCborValue(QCborMap()) : QCborValue::fromCbor(statement));
    object.insert(QStringLiteral("authData"), authenticatorData);
    return object.toCborValue().toCbor();
}

// Deleter for the unique_ptrs below: libfido2's free functions take the address of the pointer,
// and the member pointer picks which one is called through fido2().
template<typename T, auto Fido2Library::*Free>
struct FidoFreed
{
    void operator()(T *object) const { (fido2().*Free)(&object); }
};
using Assertion = std::unique_ptr<fido_assert_t, FidoFreed<fido_assert_t, &Fido2Library::fido_assert_free>>;
using Credential = std::unique_ptr<fido_cred_t, FidoFreed<fido_cred_t, &Fido2Library::fido_cred_free>>;

} // namespace

SecurityKeyDevice::Outcome<std::shared_ptr<SecurityKeyDevice>> SecurityKeyDevice::open(SecurityKeyDevices &devices,
                                                                                       const QString &path)
{
    fido_dev_t *device = fido2().fido_dev_new();
    if (!device)
        return {FIDO_ERR_INTERNAL, nullptr};
    // prepare runs on the fresh device before fido_dev_open, so a device source (a test's software
    // key) can set it up ahead of the open.
    devices.prepare(device);
    const int status = fido2().fido_dev_open(device, path.toUtf8().constData());
    if (status != FIDO_OK) {
        fido2().fido_dev_free(&device);
        return {status, nullptr};
    }
    return {FIDO_OK, std::shared_ptr<SecurityKeyDevice>(new SecurityKeyDevice(device))};
}

SecurityKeyDevice::SecurityKeyDevice(fido_dev *device)
    : m_device(device)
{
}

SecurityKeyDevice::~SecurityKeyDevice()
{
    // The lock keeps a cancel() from another thread off the device while it is closed and freed;
    // fido_dev_free also nulls m_device, which cancel() checks.
    std::lock_guard lock(m_cancelMutex);
    fido2().fido_dev_close(m_device);
    fido2().fido_dev_free(&m_device);
}

bool SecurityKeyDevice::hasPin() const
{
    return fido2().fido_dev_has_pin(m_device);
}

bool SecurityKeyDevice::hasBuiltInVerification() const
{
    return fido2().fido_dev_has_uv(m_device);
}

int SecurityKeyDevice::pinRetries()
{
    int retries = -1;
    return fido2().fido_dev_get_retry_count(m_device, &retries) == FIDO_OK ? retries : -1;
}

void SecurityKeyDevice::cancel()
{
    std::lock_guard lock(m_cancelMutex);
    if (m_device)
        fido2().fido_dev_cancel(m_device);
}

SecurityKeyDevice::Outcome<PasskeyAssertion>
SecurityKeyDevice::getAssertion(const PasskeyAssertionRequest &request, const QByteArray &clientDataHash, bool verify,
                                const std::optional<QString> &pin, int timeoutMs)
{
    Assertion assertion(fido2().fido_assert_new());
    if (!assertion)
        return {FIDO_ERR_INTERNAL, {}};
    fido2().fido_assert_set_rp(assertion.get(), request.relyingPartyId.toUtf8().constData());
    fido2().fido_assert_set_clientdata_hash(assertion.get(), data(clientDataHash), size_t(clientDataHash.size()));
    // An absent or empty allow list adds no credential, so the key may answer with any passkey it
    // keeps for the relying party.
    for (const QByteArray &id : request.allowedCredentials.value_or(QList<QByteArray>()))
        fido2().fido_assert_allow_cred(assertion.get(), data(id), size_t(id.size()));
    // When a PIN is given, libfido2 verifies the user through it; the key's own verification is
    // requested only when verify is set and no PIN came.
    if (verify && !pin)
        fido2().fido_assert_set_uv(assertion.get(), FIDO_OPT_TRUE);
    fido2().fido_dev_set_timeout(m_device, timeoutMs);
    // pinText outlives the blocking call that reads its buffer and is wiped when the function
    // returns.
    const PinText pinText(pin);
    const int status = fido2().fido_dev_get_assert(m_device, assertion.get(), pinText.get());
    if (status != FIDO_OK)
        return {status, {}};
    // A successful call with no answers is reported as no credentials, so index 0 below always
    // exists.
    if (fido2().fido_assert_count(assertion.get()) == 0)
        return {FIDO_ERR_NO_CREDENTIALS, {}};
    // Of several passkeys for the relying party on one key, the key's first answers.
    const fido_assert_t *answer = assertion.get();
    PasskeyAssertion result;
    result.credentialId = bytes(fido2().fido_assert_id_ptr(answer, 0), fido2().fido_assert_id_len(answer, 0));
    result.rawAuthenticatorData =
        unwrapByteString(bytes(fido2().fido_assert_authdata_ptr(answer, 0), fido2().fido_assert_authdata_len(answer, 0)));
    result.signature = bytes(fido2().fido_assert_sig_ptr(answer, 0), fido2().fido_assert_sig_len(answer, 0));
    // userId is set only when the key returned one; otherwise it keeps its default.
    if (fido2().fido_assert_user_id_len(answer, 0) > 0)
        result.userId = bytes(fido2().fido_assert_user_id_ptr(answer, 0), fido2().fido_assert_user_id_len(answer, 0));
    return {FIDO_OK, std::move(result)};
}

SecurityKeyDevice::Outcome<PasskeyRegistration>
SecurityKeyDevice::makeCredential(const PasskeyRegistrationRequest &request, const QByteArray &clientDataHash,
                                  bool verify, const std::optional<QString> &pin, int timeoutMs)
{
    fido2().fido_dev_set_timeout(m_device, timeoutMs);
    // Starts as unsupported-algorithm, which is returned when no listed algorithm is tried or the
    // key refuses all of them. Example: with [COSE_RS256, COSE_ES256], RS256 is tried first; on
    // FIDO_ERR_UNSUPPORTED_ALGORITHM, ES256 is tried; any other status ends the loop.
    int status = FIDO_ERR_UNSUPPORTED_ALGORITHM;
    PasskeyRegistration registration;
    // The service's algorithms in its order; a key that refuses one is asked for the next.
    for (qint64 algorithm : request.algorithms.isEmpty() ? defaultAlgorithms : request.algorithms) {
        // Algorithms outside supportedAlgorithms are skipped without a call to the key.
        if (std::find(std::begin(supportedAlgorithms), std::end(supportedAlgorithms), algorithm)
            == std::end(supportedAlgorithms))
            continue;
        status = makeCredentialWith(request, clientDataHash, verify, pin, int(algorithm), registration);
        if (status != FIDO_ERR_UNSUPPORTED_ALGORITHM)
            break;
    }
    return {status, status == FIDO_OK ? std::move(registration) : PasskeyRegistration{}};
}

int SecurityKeyDevice::makeCredentialWith(const PasskeyRegistrationRequest &request, const QByteArray &clientDataHash,
                                          bool verify, const std::optional<QString> &pin, int algorithm,
                                          PasskeyRegistration &registration)
{
    Credential credential(fido2().fido_cred_new());
    if (!credential)
        return FIDO_ERR_INTERNAL;
    fido_cred_t *cred = credential.get();
    fido2().fido_cred_set_type(cred, algorithm);
    fido2().fido_cred_set_clientdata_hash(cred, data(clientDataHash), size_t(clientDataHash.size()));
    fido2().fido_cred_set_rp(cred, request.relyingPartyId.toUtf8().constData(), request.relyingPartyName.toUtf8().constData());
    fido2().fido_cred_set_user(cred, data(request.userId), size_t(request.userId.size()), request.userName.toUtf8().constData(),
                       request.userDisplayName.toUtf8().constData(), nullptr);
    for (const QByteArray &id : request.excludedCredentials)
        fido2().fido_cred_exclude(cred, data(id), size_t(id.size()));
    // Only required and preferred ask for a discoverable passkey; any other value, empty included,
    // omits the option.
    const bool residentKey = request.residentKey == QLatin1String("required") || request.residentKey == QLatin1String("preferred");
    fido2().fido_cred_set_rk(cred, residentKey ? FIDO_OPT_TRUE : FIDO_OPT_OMIT);
    if (verify && !pin)
        fido2().fido_cred_set_uv(cred, FIDO_OPT_TRUE);
    const PinText pinText(pin);
    int status = fido2().fido_dev_make_cred(m_device, cred, pinText.get());
    // A key that keeps no passkeys, or has no room left, still makes one when it is only preferred.
    if ((status == FIDO_ERR_UNSUPPORTED_OPTION || status == FIDO_ERR_KEY_STORE_FULL)
        && request.residentKey == QLatin1String("preferred")) {
        // The retry reuses the same credential object and PIN with the resident-key option
        // dropped; a required resident key never retries, so its failure is returned.
        fido2().fido_cred_set_rk(cred, FIDO_OPT_OMIT);
        status = fido2().fido_dev_make_cred(m_device, cred, pinText.get());
    }
    if (status != FIDO_OK)
        return status;
    registration.credentialId = bytes(fido2().fido_cred_id_ptr(cred), fido2().fido_cred_id_len(cred));
    const QByteArray authenticatorData = bytes(fido2().fido_cred_authdata_raw_ptr(cred), fido2().fido_cred_authdata_raw_len(cred));
    // Without keepAttestation, the key's format and statement are dropped, and a none attestation
    // is built around the same authenticator data.
    registration.rawAttestationObject =
        request.keepAttestation
            ? attestationObject(fido2().fido_cred_fmt(cred), bytes(fido2().fido_cred_attstmt_ptr(cred), fido2().fido_cred_attstmt_len(cred)),
                                authenticatorData)
            : attestationObject("none", QByteArray(), authenticatorData);
    return FIDO_OK;
}
