#include "SecretServiceCipher.h"

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/crypto.h>
#include <openssl/dh.h>
#include <openssl/evp.h>
#include <openssl/kdf.h>
#include <openssl/param_build.h>
#include <openssl/rand.h>

#include <memory>
#include <utility>

namespace {

// The 1024-bit MODP group's prime (generator 2), as the session's algorithm fixes it.
constexpr char kPrime[] =
    "FFFFFFFFFFFFFFFFC90FDAA22168C234C4C6628B80DC1CD129024E088A67CC74020BBEA63B139B22514A08798E3404DD"
    "EF9519B3CD3A431B302B0A6DF25F14374FE1356D6D51C245E485B576625E7EC6F44C42E9A637ED6B0BFF5CB6F406B7ED"
    "EE386BFB5A899FA5AE9F24117C4B1FE649286651ECE65381FFFFFFFFFFFFFFFF";
constexpr int kPrimeBytes = 128;
constexpr int kKeyBytes = 16;
constexpr int kBlockBytes = 16;

template<typename T, void (*Free)(T *)>
struct Deleter
{
    void operator()(T *pointer) const { Free(pointer); }
};
using BigNumber = std::unique_ptr<BIGNUM, Deleter<BIGNUM, BN_free>>;
using Key = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY, EVP_PKEY_free>>;
using KeyContext = std::unique_ptr<EVP_PKEY_CTX, Deleter<EVP_PKEY_CTX, EVP_PKEY_CTX_free>>;
using ParamBuilder = std::unique_ptr<OSSL_PARAM_BLD, Deleter<OSSL_PARAM_BLD, OSSL_PARAM_BLD_free>>;
using Params = std::unique_ptr<OSSL_PARAM, Deleter<OSSL_PARAM, OSSL_PARAM_free>>;
using Kdf = std::unique_ptr<EVP_KDF, Deleter<EVP_KDF, EVP_KDF_free>>;
using KdfContext = std::unique_ptr<EVP_KDF_CTX, Deleter<EVP_KDF_CTX, EVP_KDF_CTX_free>>;
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, Deleter<EVP_CIPHER_CTX, EVP_CIPHER_CTX_free>>;

// A key of the group: its parameters only, or with a peer's public value.
Key groupKey(const BIGNUM *publicValue)
{
    BIGNUM *prime = nullptr;
    BN_hex2bn(&prime, kPrime);
    const BigNumber p(prime);
    const BigNumber g(BN_new());
    const ParamBuilder builder(OSSL_PARAM_BLD_new());
    if (!p || !g || !builder || !BN_set_word(g.get(), 2) || !OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_FFC_P, p.get())
        || !OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_FFC_G, g.get())
        || (publicValue && !OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_PUB_KEY, publicValue)))
        return nullptr;
    const Params params(OSSL_PARAM_BLD_to_param(builder.get()));
    const KeyContext context(EVP_PKEY_CTX_new_from_name(nullptr, "DH", nullptr));
    EVP_PKEY *key = nullptr;
    if (!params || !context || EVP_PKEY_fromdata_init(context.get()) <= 0
        || EVP_PKEY_fromdata(context.get(), &key, publicValue ? EVP_PKEY_PUBLIC_KEY : EVP_PKEY_KEY_PARAMETERS, params.get()) <= 0)
        return nullptr;
    return Key(key);
}

// The shared secret with the peer, padded to the prime's length; empty on failure.
QByteArray sharedSecret(EVP_PKEY *ours, EVP_PKEY *peer)
{
    const KeyContext context(EVP_PKEY_CTX_new_from_pkey(nullptr, ours, nullptr));
    size_t length = kPrimeBytes;
    QByteArray secret(kPrimeBytes, Qt::Uninitialized);
    // Setting the peer checks its public value against the group.
    if (!context || EVP_PKEY_derive_init(context.get()) <= 0 || EVP_PKEY_CTX_set_dh_pad(context.get(), 1) <= 0
        || EVP_PKEY_derive_set_peer(context.get(), peer) <= 0
        || EVP_PKEY_derive(context.get(), reinterpret_cast<unsigned char *>(secret.data()), &length) <= 0
        || length != kPrimeBytes) {
        OPENSSL_cleanse(secret.data(), secret.size());
        return {};
    }
    return secret;
}

// HKDF-SHA256 with empty salt and info; empty on failure.
QByteArray expandKey(QByteArray &secret)
{
    const Kdf kdf(EVP_KDF_fetch(nullptr, "HKDF", nullptr));
    const KdfContext context(kdf ? EVP_KDF_CTX_new(kdf.get()) : nullptr);
    char digest[] = "SHA256";
    const OSSL_PARAM params[] = {
        OSSL_PARAM_construct_utf8_string(OSSL_KDF_PARAM_DIGEST, digest, 0),
        OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_KEY, secret.data(), size_t(secret.size())),
        OSSL_PARAM_construct_end(),
    };
    QByteArray key(kKeyBytes, Qt::Uninitialized);
    const bool derived = context && EVP_KDF_derive(context.get(), reinterpret_cast<unsigned char *>(key.data()), size_t(key.size()), params) > 0;
    OPENSSL_cleanse(secret.data(), secret.size());
    if (!derived) {
        OPENSSL_cleanse(key.data(), key.size());
        return {};
    }
    return key;
}

// AES-128-CBC with PKCS#7 padding, one way or the other; none on failure (a wrong padding too).
std::optional<QByteArray> crypt(bool encrypt, const QByteArray &key, const QByteArray &iv, const QByteArray &input)
{
    const CipherContext context(EVP_CIPHER_CTX_new());
    const auto *keyBytes = reinterpret_cast<const unsigned char *>(key.constData());
    const auto *ivBytes = reinterpret_cast<const unsigned char *>(iv.constData());
    if (!context || EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, keyBytes, ivBytes, encrypt ? 1 : 0) <= 0)
        return std::nullopt;
    QByteArray output(input.size() + kBlockBytes, Qt::Uninitialized);
    auto *out = reinterpret_cast<unsigned char *>(output.data());
    int written = 0;
    int last = 0;
    if (EVP_CipherUpdate(context.get(), out, &written, reinterpret_cast<const unsigned char *>(input.constData()), int(input.size())) <= 0
        || EVP_CipherFinal_ex(context.get(), out + written, &last) <= 0) {
        OPENSSL_cleanse(output.data(), output.size());
        return std::nullopt;
    }
    output.truncate(written + last);
    return output;
}

} // namespace

SecretServiceCipher::~SecretServiceCipher()
{
    wipeKey();
    EVP_PKEY_free(m_keyPair);
}

bool SecretServiceCipher::generateKeyPair()
{
    const Key group = groupKey(nullptr);
    const KeyContext context(group ? EVP_PKEY_CTX_new_from_pkey(nullptr, group.get(), nullptr) : nullptr);
    EVP_PKEY *pair = nullptr;
    if (!context || EVP_PKEY_keygen_init(context.get()) <= 0 || EVP_PKEY_generate(context.get(), &pair) <= 0)
        return false;
    EVP_PKEY_free(m_keyPair);
    m_keyPair = pair;
    m_plain = false;
    return true;
}

QByteArray SecretServiceCipher::publicKey() const
{
    BIGNUM *value = nullptr;
    if (!m_keyPair || !EVP_PKEY_get_bn_param(m_keyPair, OSSL_PKEY_PARAM_PUB_KEY, &value))
        return {};
    const BigNumber owned(value);
    QByteArray bytes(BN_num_bytes(value), Qt::Uninitialized);
    BN_bn2bin(value, reinterpret_cast<unsigned char *>(bytes.data()));
    return bytes;
}

bool SecretServiceCipher::agree(const QByteArray &servicePublicKey)
{
    // An unsigned big-endian integer: leading zero bytes (a service that writes it as a signed
    // number adds one when the top bit is set) do not count towards its length.
    QByteArrayView digits(servicePublicKey);
    while (!digits.isEmpty() && digits.front() == '\0')
        digits = digits.sliced(1);
    if (!m_keyPair || digits.isEmpty() || digits.size() > kPrimeBytes)
        return false;
    const BigNumber value(BN_bin2bn(reinterpret_cast<const unsigned char *>(digits.data()), int(digits.size()), nullptr));
    const Key peer = value ? groupKey(value.get()) : nullptr;
    QByteArray secret = peer ? sharedSecret(m_keyPair, peer.get()) : QByteArray();
    if (secret.isEmpty())
        return false;
    wipeKey();
    m_key = expandKey(secret);
    // The private key has done its work.
    EVP_PKEY_free(std::exchange(m_keyPair, nullptr));
    return !m_key.isEmpty();
}

std::optional<SecretServiceCipher::Sealed> SecretServiceCipher::seal(const QByteArray &secret) const
{
    if (m_plain)
        return Sealed{{}, secret};
    if (m_key.isEmpty())
        return std::nullopt;
    QByteArray iv(kBlockBytes, Qt::Uninitialized);
    if (RAND_bytes(reinterpret_cast<unsigned char *>(iv.data()), int(iv.size())) != 1)
        return std::nullopt;
    std::optional<QByteArray> value = crypt(true, m_key, iv, secret);
    if (!value)
        return std::nullopt;
    return Sealed{iv, *value};
}

std::optional<QByteArray> SecretServiceCipher::open(const Sealed &sealed) const
{
    if (m_plain)
        return sealed.value;
    if (m_key.isEmpty() || sealed.parameters.size() != kBlockBytes || sealed.value.isEmpty() || sealed.value.size() % kBlockBytes != 0)
        return std::nullopt;
    return crypt(false, m_key, sealed.parameters, sealed.value);
}

void SecretServiceCipher::wipeKey()
{
    if (!m_key.isEmpty())
        OPENSSL_cleanse(m_key.data(), m_key.size());
    m_key.clear();
}
