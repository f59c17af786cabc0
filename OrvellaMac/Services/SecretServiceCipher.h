#pragma once

#include <QByteArray>

#include <optional>

typedef struct evp_pkey_st EVP_PKEY;
struct CryptoLibrary;

// The encryption of the secrets exchanged in one Secret Service session, owned by that session:
// either none ("plain"), or AES-128-CBC under a key agreed by Diffie-Hellman over the 1024-bit
// MODP group ("dh-ietf1024-sha256-aes128-cbc-pkcs7"). libcrypto is loaded when the first key
// pair is made; without it no key pair can be made and nothing passes.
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

    // A cipher that passes secrets unchanged until it makes a key pair with the system's libcrypto.
    SecretServiceCipher() = default;
    // The same with these libcrypto functions, or none (as where libcrypto is not installed).
    explicit SecretServiceCipher(const CryptoLibrary *crypto);
    ~SecretServiceCipher();
    SecretServiceCipher(const SecretServiceCipher &) = delete;
    SecretServiceCipher &operator=(const SecretServiceCipher &) = delete;

    // Makes our key pair for the exchange; false when that fails (libcrypto missing included).
    // From here on nothing passes unencrypted, even after a failure: sealing and opening fail
    // until agree() succeeds.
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

    // Chosen at the first key pair, unless given; set wherever m_keyPair or m_key is.
    const CryptoLibrary *m_crypto = nullptr;
    bool m_cryptoChosen = false;
    EVP_PKEY *m_keyPair = nullptr;
    QByteArray m_key;
    bool m_plain = true;
};
