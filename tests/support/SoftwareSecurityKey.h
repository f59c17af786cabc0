#pragma once

#include "Es256Key.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

class QCborMap;
class SecurityKeyDevices;

// A FIDO2 security key in software, for tests: it speaks CTAPHID in 64-byte reports through
// libfido2's I/O hooks and answers the CTAP2 commands getInfo, makeCredential, getAssertion and
// clientPIN (key agreement, retries, PIN token), with ES256 credentials and packed attestation.
// As a CTAP 2.0 key it knows PIN protocol one and tokens good for every command; as a CTAP 2.1
// key also protocol two and tokens with permissions for one relying party, which it enforces.
// libfido2 calls it from the authenticator's worker threads (and a cancel from the GUI thread),
// so its state is behind one lock. The test owns it; devices() lends it to an authenticator.
class SoftwareSecurityKey
{
public:
    // How the key treats a request that needs the user's touch.
    enum class Touch {
        Immediately,  // touched at once
        WhenTouched,  // sends keep-alives until touch() or a cancel
        Silent,       // never answers, not even a cancel
    };

    enum class Version { Ctap20, Ctap21 };
    // How the key signs a new credential's packed attestation statement.
    enum class Attestation {
        Batch,  // with its batch key, whose certificate goes in the statement
        Self,   // with the new credential's own key
    };
    // One request for a PIN token the key answered: the PIN protocol, the clientPIN
    // subcommand (5: getPinToken, 9: with permissions) and, for 9, the permissions and
    // relying party asked for.
    struct PinTokenRequest
    {
        int protocol = 0;
        int subCommand = 0;
        int permissions = 0;
        QString relyingPartyId;
        bool operator==(const PinTokenRequest &) const = default;
    };

    SoftwareSecurityKey();
    ~SoftwareSecurityKey();

    // The key as the authenticator's source of devices; the key must outlive it.
    std::unique_ptr<SecurityKeyDevices> devices();

    void setPresent(bool present);
    void setTouch(Touch touch);
    // Sets the key's PIN, with the wrong attempts it allows before it blocks.
    void setPin(const QString &pin, int retries = 8);
    void touch();
    void setVersion(Version version);
    void setAttestation(Attestation attestation);

    bool isWaitingForTouch() const;
    int pinRetries() const;
    int credentialCount() const;
    QList<PinTokenRequest> pinTokenRequests() const;
    // The certificate of the key's batch attestation key.
    QByteArray batchCertificate() const;

    // libfido2's I/O hooks; the handle is a connection to this key.
    static void *ioOpen(const char *path);
    static void ioClose(void *handle);
    static int ioRead(void *handle, unsigned char *buffer, size_t length, int ms);
    static int ioWrite(void *handle, const unsigned char *buffer, size_t length);

private:
    struct Credential
    {
        QByteArray id;
        QString relyingPartyId;
        QByteArray userId;
        bool resident = false;
        Es256Key key;
    };
    struct Message
    {
        quint32 channel = 0;
        quint8 command = 0;
        qsizetype expected = 0;
        QByteArray data;
        quint8 sequence = 0;
    };

    QString path() const;
    int read(unsigned char *buffer, size_t length, int ms);
    void write(const QByteArray &report);
    void handle(quint32 channel, quint8 command, const QByteArray &data);
    void send(quint32 channel, quint8 command, const QByteArray &data);
    void answerPending();
    QByteArray ctap(const QByteArray &request);
    QByteArray getInfo() const;
    QByteArray clientPin(const QCborMap &request);
    QByteArray pinToken(const QCborMap &request, int subCommand);
    QByteArray makeCredential(const QCborMap &request);
    QByteArray getAssertion(const QCborMap &request);
    // Checks the request's PIN authentication (at authKey, its protocol at protocolKey) over the
    // client data hash, and on a CTAP 2.1 key the token's permission for the command and its
    // relying party; a refusal's status, or nothing with verified telling whether it verified.
    std::optional<quint8> checkPinAuth(const QCborMap &request, int authKey, int protocolKey,
                                       const QByteArray &clientDataHash, int permission,
                                       const QString &relyingPartyId, bool &verified);
    QList<int> pinProtocols() const;
    QCborMap attestationStatement(const QByteArray &signedData, const Es256Key &credentialKey) const;
    QByteArray authenticatorData(const QString &relyingPartyId, quint8 flags, const QByteArray &attested);

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_present = true;
    Touch m_touch = Touch::Immediately;
    bool m_touched = false;
    quint32 m_nextChannel = 1;
    std::optional<Message> m_incoming;
    std::deque<QByteArray> m_outgoing;
    // A CTAP2 request waiting for the user's touch, and the channel it came on.
    std::optional<std::pair<quint32, QByteArray>> m_pending;
    bool m_pendingCancelled = false;
    std::optional<QString> m_pin;
    int m_pinRetries = 8;
    Version m_version = Version::Ctap20;
    Attestation m_attestation = Attestation::Batch;
    Es256Key m_batchKey;
    QByteArray m_batchCertificate;
    Es256Key m_keyAgreement;
    // The PIN token last handed out, its protocol (0: none yet), permissions and relying party.
    QByteArray m_pinToken;
    int m_tokenProtocol = 0;
    int m_tokenPermissions = 0;
    std::optional<QString> m_tokenRelyingParty;
    QList<PinTokenRequest> m_pinTokenRequests;
    quint32 m_counter = 0;
    std::vector<Credential> m_credentials;
};
