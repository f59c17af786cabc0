/*
 * Negotiates a session key with the Secret Service, then seals and opens secrets with it, calling
 * libcrypto through a CryptoLibrary table. generateKeyPair() makes a Diffie-Hellman pair in the
 * fixed group, and publicKey() exports our public value. agree() derives the shared secret from
 * the service's value, expands it with HKDF-SHA256 into a 16-byte AES key, and frees the private
 * key. seal() and open() then use AES-128-CBC with a random IV per secret, or pass values through
 * unchanged in plain mode. The shared secret is cleansed once the key is derived, and the key is
 * cleansed when it is replaced or the cipher ends.
 */
#include "SecretServiceCipher.h"

#include "CryptoLibrary.h"

#include <openssl/core_names.h>

#include <memory>
#include <utility>

namespace {

// The 1024-bit MODP group's prime (generator 2), as the session's algorithm fixes it.
constexpr char kPrime[] =
    "FFFFFFFFFFFFFFFFC90FDAA22168C234C4C6628B80DC1CD129024E088A67CC74020BBEA63B139B22514A08798E3404DD"
    "EF9519B3CD3A431B302B0A6DF25F14374FE1356D6D51C245E485B576625E7EC6F44C42E9A637ED6B0BFF5CB6F406B7ED"
    "EE386BFB5A899FA5AE9F24117C4B1FE649286651ECE65381FFFFFFFFFFFFFFFF";
// Byte length of the prime: 1024 bits / 8 = 128.
constexpr int kPrimeBytes = 128;
// The AES-128 key and the AES block (also the IV) are both 16 bytes.
constexpr int kKeyBytes = 16;
constexpr int kBlockBytes = 16;

// Frees through the library that made the object.
template<typename T, auto Free>
struct Freed
{
    // Each wrapper keeps the library pointer because the free functions are members of its table;
    // unique_ptr does not call the deleter on null, so a failed allocation frees nothing.
    const CryptoLibrary *crypto = nullptr;
    void operator()(T *pointer) const { (crypto->*Free)(pointer); }
};
using BigNumber = std::unique_ptr<BIGNUM, Freed<BIGNUM, &CryptoLibrary::BN_free>>;
using Key = std::unique_ptr<EVP_PKEY, Freed<EVP_PKEY, &CryptoLibrary::EVP_PKEY_free>>;
using KeyContext = std::unique_ptr<EVP_PKEY_CTX, Freed<EVP_PKEY_CTX, &CryptoLibrary::EVP_PKEY_CTX_free>>;
using ParamBuilder = std::unique_ptr<OSSL_PARAM_BLD, Freed<OSSL_PARAM_BLD, &CryptoLibrary::OSSL_PARAM_BLD_free>>;
using Params = std::unique_ptr<OSSL_PARAM, Freed<OSSL_PARAM, &CryptoLibrary::OSSL_PARAM_free>>;
using Kdf = std::unique_ptr<EVP_KDF, Freed<EVP_KDF, &CryptoLibrary::EVP_KDF_free>>;
using KdfContext = std::unique_ptr<EVP_KDF_CTX, Freed<EVP_KDF_CTX, &CryptoLibrary::EVP_KDF_CTX_free>>;
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, Freed<EVP_CIPHER_CTX, &CryptoLibrary::EVP_CIPHER_CTX_free>>;

// A key of the group: its parameters only, or with a peer's public value.
Key groupKey(const CryptoLibrary &c, const BIGNUM *publicValue)
{
    // BN_hex2bn allocates the number into prime, and p takes ownership right after, so it is freed
    // on every path.
    BIGNUM *prime = nullptr;
    c.BN_hex2bn(&prime, kPrime);
    const BigNumber p(prime, {&c});
    const BigNumber g(c.BN_new(), {&c});
    const ParamBuilder builder(c.OSSL_PARAM_BLD_new(), {&c});
    // Any failed allocation or parameter push gives a null key; g is set to the generator 2 here.
    if (!p || !g || !builder || !c.BN_set_word(g.get(), 2)
        || !c.OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_FFC_P, p.get())
        || !c.OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_FFC_G, g.get())
        || (publicValue && !c.OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_PUB_KEY, publicValue)))
        return Key(nullptr, {&c});
    const Params params(c.OSSL_PARAM_BLD_to_param(builder.get()), {&c});
    const KeyContext context(c.EVP_PKEY_CTX_new_from_name(nullptr, "DH", nullptr), {&c});
    EVP_PKEY *key = nullptr;
    // With a public value the data form a peer's public key; without one, only the domain
    // parameters used to generate our pair.
    if (!params || !context || c.EVP_PKEY_fromdata_init(context.get()) <= 0
        || c.EVP_PKEY_fromdata(context.get(), &key, publicValue ? EVP_PKEY_PUBLIC_KEY : EVP_PKEY_KEY_PARAMETERS,
                               params.get())
               <= 0)
        return Key(nullptr, {&c});
    return Key(key, {&c});
}

// The shared secret with the peer, padded to the prime's length; empty on failure.
QByteArray sharedSecret(const CryptoLibrary &c, EVP_PKEY *ours, EVP_PKEY *peer)
{
    const KeyContext context(c.EVP_PKEY_CTX_new_from_pkey(nullptr, ours, nullptr), {&c});
    // length starts at the buffer's capacity and receives the derived size; with padding set,
    // derivation must fill all 128 bytes, so any other length counts as failure.
    size_t length = kPrimeBytes;
    QByteArray secret(kPrimeBytes, Qt::Uninitialized);
    // Setting the peer checks its public value against the group.
    if (!context || c.EVP_PKEY_derive_init(context.get()) <= 0 || c.EVP_PKEY_CTX_set_dh_pad(context.get(), 1) <= 0
        || c.EVP_PKEY_derive_set_peer(context.get(), peer) <= 0
        || c.EVP_PKEY_derive(context.get(), reinterpret_cast<unsigned char *>(secret.data()), &length) <= 0
        || length != kPrimeBytes) {
        // Cleansed before returning, so a partial secret does not linger in the discarded buffer.
        c.OPENSSL_cleanse(secret.data(), size_t(secret.size()));
        return {};
    }
    return secret;
}

// HKDF-SHA256 with empty salt and info; empty on failure.
QByteArray expandKey(const CryptoLibrary &c, QByteArray &secret)
{
    const Kdf kdf(c.EVP_KDF_fetch(nullptr, "HKDF", nullptr), {&c});
    const KdfContext context(kdf ? c.EVP_KDF_CTX_new(kdf.get()) : nullptr, {&c});
    // Kept in a mutable array because OSSL_PARAM_construct_utf8_string takes a non-const pointer;
    // a size of 0 lets it measure the string.
    char digest[] = "SHA256";
    const OSSL_PARAM params[] = {
        c.OSSL_PARAM_construct_utf8_string(OSSL_KDF_PARAM_DIGEST, digest, 0),
        c.OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_KEY, secret.data(), size_t(secret.size())),
        c.OSSL_PARAM_construct_end(),
    };
    QByteArray key(kKeyBytes, Qt::Uninitialized);
    const bool derived =
        context && c.EVP_KDF_derive(context.get(), reinterpret_cast<unsigned char *>(key.data()), size_t(key.size()), params) > 0;
    // Cleanses the caller's secret in place whether or not derivation succeeded, which is why the
    // parameter is a non-const reference.
    c.OPENSSL_cleanse(secret.data(), size_t(secret.size()));
    if (!derived) {
        c.OPENSSL_cleanse(key.data(), size_t(key.size()));
        return {};
    }
    return key;
}

// AES-128-CBC with PKCS#7 padding, one way or the other; none on failure (a wrong padding too).
std::optional<QByteArray> crypt(const CryptoLibrary &c, bool encrypt, const QByteArray &key, const QByteArray &iv,
                                const QByteArray &input)
{
    const CipherContext context(c.EVP_CIPHER_CTX_new(), {&c});
    const auto *keyBytes = reinterpret_cast<const unsigned char *>(key.constData());
    const auto *ivBytes = reinterpret_cast<const unsigned char *>(iv.constData());
    if (!context || c.EVP_CipherInit_ex(context.get(), c.EVP_aes_128_cbc(), nullptr, keyBytes, ivBytes, encrypt ? 1 : 0) <= 0)
        return std::nullopt;
    // PKCS#7 padding adds at most one block, so the input length plus 16 bytes always suffices: 20
    // bytes encrypt to 32 inside a 36-byte buffer.
    QByteArray output(input.size() + kBlockBytes, Qt::Uninitialized);
    auto *out = reinterpret_cast<unsigned char *>(output.data());
    int written = 0;
    int last = 0;
    if (c.EVP_CipherUpdate(context.get(), out, &written, reinterpret_cast<const unsigned char *>(input.constData()),
                           int(input.size()))
            <= 0
        || c.EVP_CipherFinal_ex(context.get(), out + written, &last) <= 0) {
        c.OPENSSL_cleanse(output.data(), size_t(output.size()));
        return std::nullopt;
    }
    // Keeps only what update and final wrote; decryption drops the padding this way, so 32
    // ciphertext bytes with 12 padding bytes give 20.
    output.truncate(written + last);
    return output;
}

} // namespace

// Marks the given library as chosen, so generateKeyPair() never looks up another one, even when
// this one is null.
SecretServiceCipher::SecretServiceCipher(const CryptoLibrary *crypto) : m_crypto(crypto), m_cryptoChosen(true) {}

SecretServiceCipher::~SecretServiceCipher()
{
    wipeKey();
    // Also frees a key pair that agree() has not yet consumed.
    if (m_keyPair)
        m_crypto->EVP_PKEY_free(m_keyPair);
}

bool SecretServiceCipher::generateKeyPair()
{
    // Asked for encryption, the cipher passes nothing unencrypted, even when libcrypto is missing.
    m_plain = false;
    // The library is looked up at most once; a null result stays and makes every later generation
    // fail.
    if (!m_cryptoChosen) {
        m_crypto = CryptoLibrary::get();
        m_cryptoChosen = true;
    }
    if (!m_crypto)
        return false;
    const CryptoLibrary &c = *m_crypto;
    const Key group = groupKey(c, nullptr);
    const KeyContext context(group ? c.EVP_PKEY_CTX_new_from_pkey(nullptr, group.get(), nullptr) : nullptr, {&c});
    EVP_PKEY *pair = nullptr;
    if (!context || c.EVP_PKEY_keygen_init(context.get()) <= 0 || c.EVP_PKEY_generate(context.get(), &pair) <= 0)
        return false;
    // A pair from an earlier call is freed only after the new one exists, so a failed generation
    // keeps the old pair.
    if (m_keyPair)
        c.EVP_PKEY_free(m_keyPair);
    m_keyPair = pair;
    return true;
}

QByteArray SecretServiceCipher::publicKey() const
{
    BIGNUM *value = nullptr;
    if (!m_keyPair || !m_crypto->EVP_PKEY_get_bn_param(m_keyPair, OSSL_PKEY_PARAM_PUB_KEY, &value))
        return {};
    const BigNumber owned(value, {m_crypto});
    // BN_num_bytes, which is a macro.
    QByteArray bytes((m_crypto->BN_num_bits(value) + 7) / 8, Qt::Uninitialized);
    m_crypto->BN_bn2bin(value, reinterpret_cast<unsigned char *>(bytes.data()));
    return bytes;
}

bool SecretServiceCipher::agree(const QByteArray &servicePublicKey)
{
    // An unsigned big-endian integer: leading zero bytes (a service that writes it as a signed
    // number adds one when the top bit is set) do not count towards its length.
    QByteArrayView digits(servicePublicKey);
    // For example, 129 bytes starting with a zero byte leave 128 digits, which pass the length
    // check.
    while (!digits.isEmpty() && digits.front() == '\0')
        digits = digits.sliced(1);
    // Needs a pair from generateKeyPair() that no earlier successful agreement has consumed.
    if (!m_keyPair || digits.isEmpty() || digits.size() > kPrimeBytes)
        return false;
    const CryptoLibrary &c = *m_crypto;
    const BigNumber value(c.BN_bin2bn(reinterpret_cast<const unsigned char *>(digits.data()), int(digits.size()), nullptr), {&c});
    const Key peer = value ? groupKey(c, value.get()) : Key(nullptr, {&c});
    QByteArray secret = peer ? sharedSecret(c, m_keyPair, peer.get()) : QByteArray();
    // On failure the pair is kept and the previous key is untouched, so agree() may be tried
    // again.
    if (secret.isEmpty())
        return false;
    // The old key is wiped before it is replaced; if expansion fails, the cipher has no key, and
    // seal() and open() then answer none.
    wipeKey();
    m_key = expandKey(c, secret);
    // The private key has done its work.
    c.EVP_PKEY_free(std::exchange(m_keyPair, nullptr));
    return !m_key.isEmpty();
}

std::optional<SecretServiceCipher::Sealed> SecretServiceCipher::seal(const QByteArray &secret) const
{
    // Plain mode returns the secret unchanged, with empty parameters.
    if (m_plain)
        return Sealed{{}, secret};
    if (m_key.isEmpty())
        return std::nullopt;
    // A fresh random IV for each secret, returned with the ciphertext as its parameters.
    QByteArray iv(kBlockBytes, Qt::Uninitialized);
    if (m_crypto->RAND_bytes(reinterpret_cast<unsigned char *>(iv.data()), int(iv.size())) != 1)
        return std::nullopt;
    std::optional<QByteArray> value = crypt(*m_crypto, true, m_key, iv, secret);
    if (!value)
        return std::nullopt;
    return Sealed{iv, *value};
}

std::optional<QByteArray> SecretServiceCipher::open(const Sealed &sealed) const
{
    if (m_plain)
        return sealed.value;
    // CBC ciphertext with padding is always whole blocks and at least one block long, so other
    // sizes are refused before decrypting.
    if (m_key.isEmpty() || sealed.parameters.size() != kBlockBytes || sealed.value.isEmpty()
        || sealed.value.size() % kBlockBytes != 0)
        return std::nullopt;
    return crypt(*m_crypto, false, m_key, sealed.parameters, sealed.value);
}

void SecretServiceCipher::wipeKey()
{
    // A key exists only where libcrypto made it.
    if (!m_key.isEmpty())
        m_crypto->OPENSSL_cleanse(m_key.data(), size_t(m_key.size()));
    m_key.clear();
}
