/*
 * Emulates a FIDO2 USB HID authenticator in memory for libfido2. devices() hands out a
 * SecurityKeyDevices whose path holds this object's address and whose prepare installs the static
 * io functions, so libfido2 reads and writes 64-byte HID reports straight into this object. write
 * reassembles reports into messages and handle answers them; CBOR requests go through ctap to
 * getInfo, clientPin, makeCredential or getAssertion, and send splits each reply into reports
 * queued in m_outgoing for read. Requests that need a touch wait in m_pending until touch, a
 * cancel or the Touch setting lets read answer them, with keep-alives meanwhile. The test thread
 * and libfido2's thread share every field under m_mutex, and m_changed wakes read.
 */
#include "SoftwareSecurityKey.h"

#include "AttestationCertificate.h"
#include "Platform/SecurityKeyDevices.h"

#include <QCborArray>
#include <QCborMap>
#include <QList>
#include <QCborValue>
#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QtEndian>

#include <fido.h>
#include <openssl/evp.h>

#include <chrono>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr qsizetype reportSize = 64;
// An initial report spends 7 bytes on channel, command and length, leaving 57 for payload.
constexpr qsizetype initPayload = reportSize - 7;
// A continuation report spends 5 bytes on channel and sequence, leaving 59.
constexpr qsizetype continuationPayload = reportSize - 5;
// An Init on this channel is given a fresh channel from m_nextChannel.
constexpr quint32 broadcastChannel = 0xffffffff;
// A correct PIN sets the retry counter back to this.
constexpr int initialPinRetries = 8;
// While a request waits for a touch, read queues a keep-alive this often.
constexpr auto keepAliveInterval = 50ms;

// Command bytes without the top bit; send sets it on initial reports.
enum Command : quint8 { Ping = 0x01, Init = 0x06, Cbor = 0x10, Cancel = 0x11, KeepAlive = 0x3b, Error = 0x3f };
enum Ctap : quint8 { MakeCredential = 0x01, GetAssertion = 0x02, GetInfo = 0x04, ClientPin = 0x06 };
enum Status : quint8 {
    Ok = 0x00,
    InvalidCommand = 0x01,
    InvalidParameter = 0x02,
    CredentialExcluded = 0x19,
    UnsupportedAlgorithm = 0x26,
    UnsupportedOption = 0x2b,
    KeepAliveCancel = 0x2d,
    NoCredentials = 0x2e,
    PinInvalid = 0x31,
    PinBlocked = 0x32,
    PinAuthInvalid = 0x33,
    PinNotSet = 0x35,
    PinRequired = 0x36,
    InvalidSubcommand = 0x3e,
};

// Sent in getInfo, put in each credential's attested data and given to the batch certificate.
const QByteArray aaguid = QByteArray::fromHex("6f7276656c6c612d736f66742d6b6579");

// The permissions of a CTAP 2.1 PIN token.
constexpr int makeCredentialPermission = 0x01;
// A getPinToken token gets both permissions combined.
constexpr int getAssertionPermission = 0x02;

QByteArray randomBytes(qsizetype count)
{
    QByteArray bytes(count, '\0');
    for (char &byte : bytes)
        byte = char(QRandomGenerator::global()->bounded(256));
    return bytes;
}

QByteArray sha256(const QByteArray &data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256);
}

QByteArray bigEndian(quint32 value, int size)
{
    // Writes four big-endian bytes and keeps the last size of them: 0x0102 with size 2 gives 01
    // 02.
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes.right(size);
}

QByteArray answer(quint8 status, const QCborMap &body = {})
{
    // An empty map is left out, so an error reply is just its status byte.
    return QByteArray(1, char(status)) + (body.isEmpty() ? QByteArray() : body.toCborValue().toCbor());
}

QCborMap coseKey(const Es256Key &key, int algorithm)
{
    // A COSE EC2 key on P-256: algorithm -25 for key agreement, -7 for credential keys.
    return QCborMap{{1, 2}, {3, algorithm}, {-1, 1}, {-2, key.x()}, {-3, key.y()}};
}

// AES-256-CBC without padding, as both PIN protocols use it.
QByteArray aes256Cbc(const QByteArray &key, const QByteArray &iv, const QByteArray &data, bool encrypt)
{
    // Padding is off, so data must be whole 16-byte blocks; anything else gives an empty result.
    if (key.size() != 32 || iv.size() != 16 || data.size() % 16 != 0)
        return {};
    EVP_CIPHER_CTX *context = EVP_CIPHER_CTX_new();
    // Room for one extra block; the final size is length plus last.
    QByteArray out(data.size() + 16, '\0');
    int length = 0;
    int last = 0;
    const auto *keyBytes = reinterpret_cast<const unsigned char *>(key.constData());
    const auto *ivBytes = reinterpret_cast<const unsigned char *>(iv.constData());
    auto *outBytes = reinterpret_cast<unsigned char *>(out.data());
    // Each step runs only if the one before succeeded, and the context is freed either way.
    const bool done = EVP_CipherInit_ex(context, EVP_aes_256_cbc(), nullptr, keyBytes, ivBytes, encrypt ? 1 : 0) == 1
                      && EVP_CIPHER_CTX_set_padding(context, 0) == 1
                      && EVP_CipherUpdate(context, outBytes, &length, reinterpret_cast<const unsigned char *>(data.constData()),
                                          int(data.size())) == 1
                      && EVP_CipherFinal_ex(context, outBytes + length, &last) == 1;
    EVP_CIPHER_CTX_free(context);
    return done ? out.left(length + last) : QByteArray();
}

QByteArray hmacSha256(const QByteArray &key, const QByteArray &message)
{
    return QMessageAuthenticationCode::hash(message, key, QCryptographicHash::Sha256);
}

// HKDF-SHA-256 with a zero salt, one block long: PIN protocol two's key derivation.
QByteArray hkdf(const QByteArray &secret, const char *info)
{
    // With a zero salt, the extracted key is the HMAC of the secret under 32 zero bytes; one
    // expand block, HMAC of info followed by 0x01, gives 32 bytes.
    const QByteArray pseudorandomKey = hmacSha256(QByteArray(32, '\0'), secret);
    return hmacSha256(pseudorandomKey, QByteArray(info) + '\x01');
}

// The three operations in which PIN protocols one and two differ.
struct PinProtocol
{
    // Only 1 takes protocol one's path; any other number follows protocol two's.
    int number;

    // The shared secret from the ECDH point's x coordinate: one key (one), or an HMAC key
    // followed by an AES key (two).
    QByteArray sharedSecret(const QByteArray &x) const
    {
        // Protocol two gives 64 bytes: the HMAC key, then the AES key that encrypt and decrypt
        // take with mid(32).
        return number == 1 ? sha256(x) : hkdf(x, "CTAP2 HMAC key") + hkdf(x, "CTAP2 AES key");
    }
    // One encrypts under a zero IV; two under a random IV it puts in front.
    QByteArray encrypt(const QByteArray &secret, const QByteArray &data) const
    {
        if (number == 1)
            return aes256Cbc(secret, QByteArray(16, '\0'), data, true);
        const QByteArray iv = randomBytes(16);
        // The result is IV then ciphertext; decrypt splits it back at 16 bytes.
        return iv + aes256Cbc(secret.mid(32), iv, data, true);
    }
    QByteArray decrypt(const QByteArray &secret, const QByteArray &data) const
    {
        if (number == 1)
            return aes256Cbc(secret, QByteArray(16, '\0'), data, false);
        return aes256Cbc(secret.mid(32), data.left(16), data.mid(16), false);
    }
    // One keeps the HMAC's first 16 bytes; two all of it, keyed with the first 32 bytes.
    QByteArray authenticate(const QByteArray &key, const QByteArray &message) const
    {
        // With a 32-byte PIN token, left(32) is the whole token.
        return number == 1 ? hmacSha256(key, message).left(16) : hmacSha256(key.left(32), message);
    }
};

class SoftwareKeyDevices : public SecurityKeyDevices
{
public:
    SoftwareKeyDevices(QString path, std::function<bool()> present)
        : m_path(std::move(path)), m_present(std::move(present))
    {
    }

    // While absent, enumeration finds no device.
    QStringList paths() override { return m_present() ? QStringList{m_path} : QStringList(); }

    void prepare(fido_dev *device) override
    {
        const fido_dev_io_t io{SoftwareSecurityKey::ioOpen, SoftwareSecurityKey::ioClose, SoftwareSecurityKey::ioRead,
                               SoftwareSecurityKey::ioWrite};
        // From now on libfido2 calls the static functions, passing the handle that ioOpen
        // returned.
        fido_dev_set_io_functions(device, &io);
    }

private:
    QString m_path;
    std::function<bool()> m_present;
};

} // namespace

// The batch key and certificate serve basic attestation; the key agreement key is replaced after
// each wrong PIN.
SoftwareSecurityKey::SoftwareSecurityKey()
    : m_batchKey(Es256Key::generate()),
      m_batchCertificate(AttestationCertificate::issue(m_batchKey, aaguid)),
      m_keyAgreement(Es256Key::generate()),
      m_pinToken(randomBytes(32))
{
}

SoftwareSecurityKey::~SoftwareSecurityKey() = default;

std::unique_ptr<SecurityKeyDevices> SoftwareSecurityKey::devices()
{
    // The callback reads m_present under the lock through this pointer, so the devices object must
    // not outlive the key.
    return std::make_unique<SoftwareKeyDevices>(path(), [this] {
        std::lock_guard lock(m_mutex);
        return m_present;
    });
}

QString SoftwareSecurityKey::path() const
{
    // The address in hex, which ioOpen parses back into a pointer.
    return QStringLiteral("software-security-key:%1").arg(quintptr(this), 0, 16);
}

void SoftwareSecurityKey::setPresent(bool present)
{
    std::lock_guard lock(m_mutex);
    m_present = present;
}

void SoftwareSecurityKey::setTouch(Touch touch)
{
    std::lock_guard lock(m_mutex);
    m_touch = touch;
}

void SoftwareSecurityKey::setPin(const QString &pin, int retries)
{
    std::lock_guard lock(m_mutex);
    m_pin = pin;
    m_pinRetries = retries;
}

void SoftwareSecurityKey::setVersion(Version version)
{
    std::lock_guard lock(m_mutex);
    m_version = version;
}

void SoftwareSecurityKey::setAttestation(Attestation attestation)
{
    std::lock_guard lock(m_mutex);
    m_attestation = attestation;
}

QList<SoftwareSecurityKey::PinTokenRequest> SoftwareSecurityKey::pinTokenRequests() const
{
    std::lock_guard lock(m_mutex);
    return m_pinTokenRequests;
}

QByteArray SoftwareSecurityKey::batchCertificate() const
{
    return m_batchCertificate;
}

void SoftwareSecurityKey::touch()
{
    std::lock_guard lock(m_mutex);
    // Wakes read, which then answers the waiting request.
    m_touched = true;
    m_changed.notify_all();
}

bool SoftwareSecurityKey::isWaitingForTouch() const
{
    std::lock_guard lock(m_mutex);
    return m_pending && !m_touched;
}

int SoftwareSecurityKey::pinRetries() const
{
    std::lock_guard lock(m_mutex);
    return m_pinRetries;
}

int SoftwareSecurityKey::credentialCount() const
{
    std::lock_guard lock(m_mutex);
    return int(m_credentials.size());
}

// The handle is this key's address; another prefix or an unreadable number gives null, so the open
// fails.
void *SoftwareSecurityKey::ioOpen(const char *path)
{
    const QString text = QString::fromUtf8(path);
    const QString prefix = QStringLiteral("software-security-key:");
    if (!text.startsWith(prefix))
        return nullptr;
    bool ok = false;
    const quintptr address = text.mid(prefix.size()).toULongLong(&ok, 16);
    return ok ? reinterpret_cast<void *>(address) : nullptr;
}

// Nothing to release: the test owns the key.
void SoftwareSecurityKey::ioClose(void *)
{
}

int SoftwareSecurityKey::ioRead(void *handle, unsigned char *buffer, size_t length, int ms)
{
    return static_cast<SoftwareSecurityKey *>(handle)->read(buffer, length, ms);
}

int SoftwareSecurityKey::ioWrite(void *handle, const unsigned char *buffer, size_t length)
{
    // libfido2 writes a report number before the report, as hidraw wants it.
    if (length != size_t(reportSize + 1))
        return -1;
    // Only the 64 report bytes after the report number are passed on.
    static_cast<SoftwareSecurityKey *>(handle)->write(QByteArray(reinterpret_cast<const char *>(buffer) + 1, reportSize));
    return int(length);
}

int SoftwareSecurityKey::read(unsigned char *buffer, size_t length, int ms)
{
    std::unique_lock lock(m_mutex);
    // A negative timeout stands for 24 hours, in effect no bound.
    const auto deadline = Clock::now() + std::chrono::milliseconds(ms < 0 ? 24h : std::chrono::milliseconds(ms));
    for (;;) {
        // Queued reports come first, one per call, cut to the caller's buffer.
        if (!m_outgoing.empty()) {
            const QByteArray report = m_outgoing.front();
            m_outgoing.pop_front();
            const size_t size = std::min(length, size_t(report.size()));
            memcpy(buffer, report.constData(), size);
            return int(size);
        }
        // A waiting request under Touch::Silent is never answered here; read just waits for
        // something else or the deadline.
        if (m_pending && m_touch != Touch::Silent) {
            // Once answered, the loop goes round again to return the reply's first report.
            if (m_pendingCancelled || m_touched || m_touch == Touch::Immediately) {
                answerPending();
                continue;
            }
            // Sleeps for at most one keep-alive interval, waking early on any notify.
            if (m_changed.wait_until(lock, std::min(deadline, Clock::now() + keepAliveInterval)) == std::cv_status::timeout) {
                if (Clock::now() >= deadline)
                    return -1;
                // The queued keep-alive is returned on the next pass of the loop.
                send(m_pending->first, KeepAlive, QByteArray(1, '\x02')); // waiting for the user's presence
            }
            continue;
        }
        // Idle: waits for write, send or touch to notify, or for the deadline.
        if (m_changed.wait_until(lock, deadline) == std::cv_status::timeout)
            return -1;
    }
}

void SoftwareSecurityKey::write(const QByteArray &report)
{
    std::lock_guard lock(m_mutex);
    // The first four bytes are the channel; byte 4 is either a command with the top bit set or a
    // sequence number.
    const quint32 channel = qFromBigEndian<quint32>(report.constData());
    const quint8 first = quint8(report.at(4));
    if (first & 0x80) {
        // E.g. 0x01 0x2c announces 300 bytes: 57 in the initial report, then continuations 0 to 4
        // bring 116, 175, 234, 293 and 300.
        const qsizetype length = (quint8(report.at(5)) << 8) | quint8(report.at(6));
        // A new initial report drops any half-assembled message.
        m_incoming = Message{channel, quint8(first & 0x7f), length, report.mid(7, std::min(length, initPayload)), 0};
    } else if (m_incoming && m_incoming->channel == channel && first == m_incoming->sequence) {
        // Capped at what is still missing, so the zero padding of the last report is not appended.
        m_incoming->data += report.mid(5, std::min(m_incoming->expected - m_incoming->data.size(), continuationPayload));
        ++m_incoming->sequence;
    } else {
        return;
    }
    if (m_incoming->data.size() < m_incoming->expected)
        return;
    // The message is cleared before handling, so the next report starts afresh.
    const Message message = *std::exchange(m_incoming, std::nullopt);
    handle(message.channel, message.command, message.data);
    // Wakes read to deliver the reply, or to start waiting on a parked request.
    m_changed.notify_all();
}

void SoftwareSecurityKey::handle(quint32 channel, quint8 command, const QByteArray &data)
{
    switch (command) {
    case Init: {
        // The reply goes on the channel the request came on, with the channel granted inside it
        // after the host's eight echoed bytes.
        const quint32 assigned = channel == broadcastChannel ? m_nextChannel++ : channel;
        // Protocol 2, version 1.0.0, capable of CBOR and without the U2F message command.
        send(channel, Init, data.left(8) + bigEndian(assigned, 4) + QByteArray::fromHex("020100000c"));
        return;
    }
    case Ping:
        send(channel, Ping, data);
        return;
    case Cancel:
        // read answers a cancelled request with KeepAliveCancel; under Touch::Silent a cancel has
        // no effect.
        if (m_pending && m_touch != Touch::Silent)
            m_pendingCancelled = true;
        return;
    case Cbor: {
        const quint8 ctapCommand = data.isEmpty() ? 0 : quint8(data.at(0));
        // Parking replaces any earlier waiting request and clears earlier touches and cancels, so
        // a touch given before the request does not count.
        if ((ctapCommand == MakeCredential || ctapCommand == GetAssertion) && m_touch != Touch::Immediately) {
            m_pending = std::make_pair(channel, data);
            m_pendingCancelled = false;
            m_touched = false;
            return;
        }
        // Every other CTAP command is answered at once.
        send(channel, Cbor, ctap(data));
        return;
    }
    default:
        // Any other HID command gets an error report with code 0x01.
        send(channel, Error, QByteArray(1, '\x01'));
    }
}

void SoftwareSecurityKey::answerPending()
{
    // Taking the request clears m_pending, so read's next pass sees no waiting request.
    const auto [channel, request] = *std::exchange(m_pending, std::nullopt);
    const bool cancelled = std::exchange(m_pendingCancelled, false);
    m_touched = false;
    // A cancelled request is never run, so no credential is made and the counter stays unchanged.
    send(channel, Cbor, cancelled ? answer(KeepAliveCancel) : ctap(request));
}

void SoftwareSecurityKey::send(quint32 channel, quint8 command, const QByteArray &data)
{
    // Channel, command with the top bit, two-byte length and up to 57 payload bytes, zero-padded
    // to 64.
    QByteArray report = bigEndian(channel, 4) + char(0x80 | command) + bigEndian(quint32(data.size()), 2)
                        + data.left(initPayload);
    m_outgoing.push_back(report.leftJustified(reportSize, '\0'));
    quint8 sequence = 0;
    for (qsizetype offset = initPayload; offset < data.size(); offset += continuationPayload) {
        // Continuation sequences count up from 0.
        report = bigEndian(channel, 4) + char(sequence++) + data.mid(offset, continuationPayload);
        m_outgoing.push_back(report.leftJustified(reportSize, '\0'));
    }
    m_changed.notify_all();
}

QByteArray SoftwareSecurityKey::ctap(const QByteArray &request)
{
    // The first byte is the CTAP command, the rest a CBOR map; anything that is not a map reads as
    // an empty one.
    const QCborMap parameters = QCborValue::fromCbor(request.mid(1)).toMap();
    switch (quint8(request.at(0))) {
    case GetInfo:
        return getInfo();
    case ClientPin:
        return clientPin(parameters);
    case MakeCredential:
        return makeCredential(parameters);
    case GetAssertion:
        return getAssertion(parameters);
    default:
        return answer(InvalidCommand);
    }
}

QList<int> SoftwareSecurityKey::pinProtocols() const
{
    // In the key's order of preference.
    return m_version == Version::Ctap21 ? QList<int>{2, 1} : QList<int>{1};
}

QByteArray SoftwareSecurityKey::getInfo() const
{
    QCborMap options{{QStringLiteral("rk"), true},
                     {QStringLiteral("up"), true},
                     {QStringLiteral("plat"), false},
                     {QStringLiteral("clientPin"), m_pin.has_value()}};
    QCborArray versions{QStringLiteral("FIDO_2_0")};
    if (m_version == Version::Ctap21) {
        versions.append(QStringLiteral("FIDO_2_1"));
        options.insert(QStringLiteral("pinUvAuthToken"), true);
    }
    QCborArray protocols;
    for (const int protocol : pinProtocols())
        protocols.append(protocol);
    return answer(Ok, QCborMap{{1, versions}, {3, aaguid}, {4, options}, {5, 1200}, {6, protocols}});
}

QByteArray SoftwareSecurityKey::clientPin(const QCborMap &request)
{
    // Key 2 holds the subcommand, key 1 the PIN protocol.
    const int subCommand = int(request.value(2).toInteger());
    // getRetries names no protocol; every other subcommand one the key knows.
    if (subCommand != 1 && !pinProtocols().contains(int(request.value(1).toInteger())))
        return answer(InvalidParameter);
    switch (subCommand) {
    case 1: // getRetries
        return answer(Ok, QCborMap{{3, m_pinRetries}});
    case 2: // getKeyAgreement
        return answer(Ok, QCborMap{{1, coseKey(m_keyAgreement, -25)}});
    case 5: // getPinToken
        return pinToken(request, subCommand);
    case 9: // getPinUvAuthTokenUsingPinWithPermissions
        // The permissions subcommand exists only in version 2.1.
        if (m_version == Version::Ctap21)
            return pinToken(request, subCommand);
        return answer(InvalidSubcommand);
    default:
        return answer(InvalidSubcommand);
    }
}

QByteArray SoftwareSecurityKey::pinToken(const QCborMap &request, int subCommand)
{
    const PinProtocol protocol{int(request.value(1).toInteger())};
    // getPinToken carries no permissions; the token gets both below.
    const int permissions = subCommand == 9 ? int(request.value(9).toInteger()) : 0;
    const std::optional<QString> relyingParty =
        request.contains(0x0a) ? std::optional<QString>(request.value(0x0a).toString()) : std::nullopt;
    // Recorded before any check, so refused requests show up in pinTokenRequests too.
    m_pinTokenRequests.append({protocol.number, subCommand, permissions, relyingParty.value_or(QString())});
    if (subCommand == 9 && permissions == 0)
        return answer(InvalidParameter);
    if (!m_pin)
        return answer(PinNotSet);
    // A blocked PIN is refused before any attempt is counted.
    if (m_pinRetries == 0)
        return answer(PinBlocked);
    const QCborMap platformKey = request.value(3).toMap();
    const std::optional<Es256Key> peer = Es256Key::fromPoint(platformKey.value(-2).toByteArray(), platformKey.value(-3).toByteArray());
    // fromPoint gives nothing when the coordinates are not a valid point.
    if (!peer)
        return answer(InvalidParameter);
    const QByteArray shared = protocol.sharedSecret(m_keyAgreement.sharedSecret(*peer));
    // The attempt counts before the check: 8 becomes 7 and goes back to 8 on success, while a
    // wrong PIN with one retry left ends at 0 and PinBlocked.
    --m_pinRetries;
    // The platform sends the first 16 bytes of the PIN's SHA-256, encrypted under the shared
    // secret.
    if (protocol.decrypt(shared, request.value(6).toByteArray()) != sha256(m_pin->toUtf8()).left(16)) {
        // After a wrong PIN the old shared secret no longer works, so the platform must ask for
        // the key agreement key again.
        m_keyAgreement = Es256Key::generate();
        return answer(m_pinRetries == 0 ? PinBlocked : PinInvalid);
    }
    m_pinRetries = initialPinRetries;
    // Each token replaces the last; a getPinToken token may make and use credentials anywhere.
    m_pinToken = randomBytes(32);
    m_tokenProtocol = protocol.number;
    // The token is bound to its protocol, permissions and relying party, which checkPinAuth
    // checks.
    m_tokenPermissions = subCommand == 9 ? permissions : makeCredentialPermission | getAssertionPermission;
    m_tokenRelyingParty = relyingParty;
    return answer(Ok, QCborMap{{2, protocol.encrypt(shared, m_pinToken)}});
}

// Returns a refusal status, or nothing; nothing with verified left false means the request carried
// no PIN auth and the caller decides.
std::optional<quint8> SoftwareSecurityKey::checkPinAuth(const QCborMap &request, int authKey, int protocolKey,
                                                        const QByteArray &clientDataHash, int permission,
                                                        const QString &relyingPartyId, bool &verified)
{
    verified = false;
    if (!request.contains(authKey))
        return std::nullopt;
    if (!m_pin)
        return PinNotSet;
    const PinProtocol protocol{int(request.value(protocolKey).toInteger())};
    // A zero protocol means no token has been issued; a token also works only under the protocol
    // it was issued with.
    if (m_tokenProtocol == 0 || protocol.number != m_tokenProtocol)
        return PinAuthInvalid;
    // The auth must equal the token's HMAC over the client data hash: 16 bytes under protocol one,
    // 32 under two.
    if (request.value(authKey).toByteArray() != protocol.authenticate(m_pinToken, clientDataHash))
        return PinAuthInvalid;
    // Version 2.0 accepts any valid token; 2.1 also checks the permission and the relying party.
    if (m_version == Version::Ctap21) {
        if (!(m_tokenPermissions & permission) || (m_tokenRelyingParty && *m_tokenRelyingParty != relyingPartyId))
            return PinAuthInvalid;
        // A token asked for without a relying party serves the first one it is used for.
        m_tokenRelyingParty = relyingPartyId;
    }
    verified = true;
    return std::nullopt;
}

QCborMap SoftwareSecurityKey::attestationStatement(const QByteArray &signedData, const Es256Key &credentialKey) const
{
    // Self attestation signs with the credential's own key and sends no certificate.
    if (m_attestation == Attestation::Self)
        return QCborMap{{QStringLiteral("alg"), -7}, {QStringLiteral("sig"), credentialKey.sign(signedData)}};
    return QCborMap{{QStringLiteral("alg"), -7},
                    {QStringLiteral("sig"), m_batchKey.sign(signedData)},
                    {QStringLiteral("x5c"), QCborArray{m_batchCertificate}}};
}

QByteArray SoftwareSecurityKey::authenticatorData(const QString &relyingPartyId, quint8 flags, const QByteArray &attested)
{
    // Relying party hash (32 bytes), flags, then a four-byte counter shared by all credentials and
    // increased before use, so the first value is 1.
    return sha256(relyingPartyId.toUtf8()) + char(flags) + bigEndian(++m_counter, 4) + attested;
}

QByteArray SoftwareSecurityKey::makeCredential(const QCborMap &request)
{
    const QByteArray clientDataHash = request.value(1).toByteArray();
    const QString relyingPartyId = request.value(2).toMap().value(QStringLiteral("id")).toString();
    const QCborMap options = request.value(7).toMap();
    bool verified = false;
    // Keys 8 and 9 carry the PIN auth and its protocol.
    if (const auto refusal = checkPinAuth(request, 8, 9, clientDataHash, makeCredentialPermission, relyingPartyId, verified))
        return answer(*refusal);
    // With a PIN set, making a credential needs a valid PIN auth; without one, it goes ahead
    // unverified.
    if (m_pin && !verified)
        return answer(PinRequired);
    if (options.value(QStringLiteral("uv")).toBool())
        return answer(UnsupportedOption);
    bool es256 = false;
    for (const QCborValue &parameter : request.value(4).toArray())
        es256 = es256 || parameter.toMap().value(QStringLiteral("alg")).toInteger() == -7;
    if (!es256)
        return answer(UnsupportedAlgorithm);
    for (const QCborValue &excluded : request.value(5).toArray()) {
        const QByteArray id = excluded.toMap().value(QStringLiteral("id")).toByteArray();
        for (const Credential &credential : m_credentials) {
            // A listed id excludes only a credential of the same relying party.
            if (credential.id == id && credential.relyingPartyId == relyingPartyId)
                return answer(CredentialExcluded);
        }
    }
    // A random 32-byte id, the user id, and resident when the rk option is true.
    Credential credential{randomBytes(32), relyingPartyId, request.value(3).toMap().value(QStringLiteral("id")).toByteArray(),
                          options.value(QStringLiteral("rk")).toBool(), Es256Key::generate()};
    // Attested data: the identifier, a two-byte id length, the id, then the COSE public key.
    const QByteArray attested = aaguid + bigEndian(quint32(credential.id.size()), 2) + credential.id
                                + coseKey(credential.key, -7).toCborValue().toCbor();
    // Flag 0x01 marks presence, 0x04 verification and 0x40 attested data.
    const QByteArray data = authenticatorData(relyingPartyId, 0x01 | (verified ? 0x04 : 0) | 0x40, attested);
    const QCborMap statement = attestationStatement(data + clientDataHash, credential.key);
    // Moved only after the statement has used its key.
    m_credentials.push_back(std::move(credential));
    return answer(Ok, QCborMap{{1, QStringLiteral("packed")}, {2, data}, {3, statement}});
}

QByteArray SoftwareSecurityKey::getAssertion(const QCborMap &request)
{
    const QString relyingPartyId = request.value(1).toString();
    const QByteArray clientDataHash = request.value(2).toByteArray();
    const QCborMap options = request.value(5).toMap();
    bool verified = false;
    if (const auto refusal = checkPinAuth(request, 6, 7, clientDataHash, getAssertionPermission, relyingPartyId, verified))
        return answer(*refusal);
    // Unlike makeCredential, a missing PIN auth is not refused here; the verified flag just stays
    // off.
    if (options.value(QStringLiteral("uv")).toBool())
        return answer(UnsupportedOption);
    QList<QByteArray> allowed;
    for (const QCborValue &descriptor : request.value(3).toArray())
        allowed.append(descriptor.toMap().value(QStringLiteral("id")).toByteArray());
    const Credential *found = nullptr;
    for (const Credential &credential : m_credentials) {
        // With an allow list only listed ids count, without one only resident credentials; the
        // first match in creation order wins.
        const bool listed = allowed.isEmpty() ? credential.resident : allowed.contains(credential.id);
        if (!found && listed && credential.relyingPartyId == relyingPartyId)
            found = &credential;
    }
    if (!found)
        return answer(NoCredentials);
    // Presence defaults to true; "up" set to false clears the presence flag.
    const bool present = !options.contains(QStringLiteral("up")) || options.value(QStringLiteral("up")).toBool();
    const QByteArray data = authenticatorData(relyingPartyId, (present ? 0x01 : 0) | (verified ? 0x04 : 0), {});
    QCborMap body{{1, QCborMap{{QStringLiteral("id"), found->id}, {QStringLiteral("type"), QStringLiteral("public-key")}}},
                  {2, data},
                  {3, found->key.sign(data + clientDataHash)}};
    // Only a resident credential returns its user id.
    if (found->resident)
        body.insert(4, QCborMap{{QStringLiteral("id"), found->userId}});
    return answer(Ok, body);
}
