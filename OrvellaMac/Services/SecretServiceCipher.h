#pragma once

#include <QByteArray>

#include <optional>

typedef struct evp_pkey_st EVP_PKEY;

// The encryption of the secrets exchanged in one Secret Service session, owned by that session:
// either none ("plain"), or AES-128-CBC under a key agreed by Diffie-Hellman over the 1024-bit
// MODP group ("dh-ietf1024-sha256-aes128-cbc-pkcs7").
class SecretServiceCipher
{
public:
    // A secret as it travels: the parameters (the IV, or nothing) and the value.
    struct Sealed
    {
        QByteArray parameters;
        QByteArray value;
    };

    static constexpr char plainAlgorithm[] = "plain";
    static constexpr char dhAlgorithm[] = "dh-ietf1024-sha256-aes128-cbc-pkcs7";

    // A cipher that passes secrets unchanged.
    SecretServiceCipher() = default;
    ~SecretServiceCipher();
    SecretServiceCipher(const SecretServiceCipher &) = delete;
    SecretServiceCipher &operator=(const SecretServiceCipher &) = delete;

    // Makes our key pair for the exchange; false when that fails. From here on nothing passes
    // unencrypted: sealing and opening fail until agree() succeeds.
    bool generateKeyPair();
    // Our public key as a big-endian integer, sent with the session's opening.
    QByteArray publicKey() const;
    // Derives the session key from the Secret Service's public key; false when the key is unusable.
    bool agree(const QByteArray &servicePublicKey);

    bool isPlain() const { return m_plain; }
    // None when encryption fails.
    std::optional<Sealed> seal(const QByteArray &secret) const;
    // None when the value does not decrypt under the session key.
    std::optional<QByteArray> open(const Sealed &sealed) const;

private:
    void wipeKey();

    EVP_PKEY *m_keyPair = nullptr;
    QByteArray m_key;
    bool m_plain = true;
};
