#pragma once

#include <QByteArray>

#include <memory>
#include <optional>

struct evp_pkey_st;

// An ECDSA key on P-256 with SHA-256 (COSE algorithm -7), over OpenSSL: the public key the
// service double keeps for a registered passkey, and the key pairs of the software security key.
// A value type; copies share the key.
class Es256Key
{
public:
    static Es256Key generate();
    // The public key at the point (x, y), each 32 bytes; nothing when that is not a P-256 point.
    static std::optional<Es256Key> fromPoint(const QByteArray &x, const QByteArray &y);

    QByteArray x() const;
    QByteArray y() const;
    // An ASN.1 DER signature of message; needs the private key.
    QByteArray sign(const QByteArray &message) const;
    bool verify(const QByteArray &message, const QByteArray &derSignature) const;
    // The x coordinate of the ECDH shared point with peer's public key; needs the private key.
    QByteArray sharedSecret(const Es256Key &peer) const;

private:
    // Issues and reads certificates of these keys.
    friend class AttestationCertificate;

    explicit Es256Key(evp_pkey_st *key);
    QByteArray point() const;

    std::shared_ptr<evp_pkey_st> m_key;
};
