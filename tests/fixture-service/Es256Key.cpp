/*
 * Wraps one OpenSSL EVP_PKEY reference on the P-256 curve, freed with EVP_PKEY_free when the last
 * copy of the handle goes. It offers key generation, a public key built from raw coordinates, the
 * uncompressed point and its halves, ECDSA signing and verifying over SHA-256, and ECDH. Failures
 * come back as an empty array, false or nullopt rather than exceptions.
 */
#include "Es256Key.h"

#include <openssl/core_names.h>
#include <openssl/ec.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>

namespace {

template<typename T, void (*Free)(T *)>
struct OpenSslFreed
{
    void operator()(T *object) const { Free(object); }
};
using Context = std::unique_ptr<EVP_PKEY_CTX, OpenSslFreed<EVP_PKEY_CTX, EVP_PKEY_CTX_free>>;
using DigestContext = std::unique_ptr<EVP_MD_CTX, OpenSslFreed<EVP_MD_CTX, EVP_MD_CTX_free>>;
using ParamBuilder = std::unique_ptr<OSSL_PARAM_BLD, OpenSslFreed<OSSL_PARAM_BLD, OSSL_PARAM_BLD_free>>;
using Params = std::unique_ptr<OSSL_PARAM, OpenSslFreed<OSSL_PARAM, OSSL_PARAM_free>>;

const unsigned char *keyBytes(const QByteArray &data)
{
    return reinterpret_cast<const unsigned char *>(data.constData());
}

} // namespace

// Takes over the caller's reference, so the caller must not free key afterwards.
Es256Key::Es256Key(evp_pkey_st *key)
    : m_key(key, EVP_PKEY_free)
{
}

Es256Key Es256Key::generate()
{
    return Es256Key(EVP_EC_gen("P-256"));
}

std::optional<Es256Key> Es256Key::fromPoint(const QByteArray &x, const QByteArray &y)
{
    // Each coordinate must be exactly 32 bytes; the 0x04 prefix marks the uncompressed form, 1 +
    // 32 + 32 = 65 bytes.
    if (x.size() != 32 || y.size() != 32)
        return std::nullopt;
    const QByteArray point = QByteArray(1, '\x04') + x + y;
    ParamBuilder builder(OSSL_PARAM_BLD_new());
    OSSL_PARAM_BLD_push_utf8_string(builder.get(), OSSL_PKEY_PARAM_GROUP_NAME, "prime256v1", 0);
    OSSL_PARAM_BLD_push_octet_string(builder.get(), OSSL_PKEY_PARAM_PUB_KEY, point.constData(), size_t(point.size()));
    Params params(OSSL_PARAM_BLD_to_param(builder.get()));
    Context context(EVP_PKEY_CTX_new_from_name(nullptr, "EC", nullptr));
    EVP_PKEY *key = nullptr;
    if (!params || EVP_PKEY_fromdata_init(context.get()) != 1
        || EVP_PKEY_fromdata(context.get(), &key, EVP_PKEY_PUBLIC_KEY, params.get()) != 1)
        return std::nullopt;
    Es256Key result(key);
    // public_check confirms the point is a valid public key on the curve. result already owns key,
    // so the early return frees it.
    Context check(EVP_PKEY_CTX_new(key, nullptr));
    if (EVP_PKEY_public_check(check.get()) != 1)
        return std::nullopt;
    return result;
}

QByteArray Es256Key::point() const
{
    // 65 bytes is the uncompressed point; any other length gives an empty array, and x and y are
    // then empty too.
    unsigned char buffer[65];
    size_t length = 0;
    if (EVP_PKEY_get_octet_string_param(m_key.get(), OSSL_PKEY_PARAM_ENCODED_PUBLIC_KEY, buffer, sizeof buffer, &length) != 1
        || length != sizeof buffer)
        return {};
    return QByteArray(reinterpret_cast<const char *>(buffer), sizeof buffer);
}

QByteArray Es256Key::x() const
{
    // Byte 0 is the 0x04 prefix, so x is bytes 1 to 32 and y bytes 33 to 64.
    return point().mid(1, 32);
}

QByteArray Es256Key::y() const
{
    return point().mid(33, 32);
}

QByteArray Es256Key::sign(const QByteArray &message) const
{
    DigestContext context(EVP_MD_CTX_new());
    size_t length = 0;
    // The first DigestSign with a null buffer only reports the largest possible DER signature
    // length. The second fills it, and resize trims to the real length, since DER signatures vary
    // in size.
    if (EVP_DigestSignInit(context.get(), nullptr, EVP_sha256(), nullptr, m_key.get()) != 1
        || EVP_DigestSign(context.get(), nullptr, &length, keyBytes(message), size_t(message.size())) != 1)
        return {};
    QByteArray signature(qsizetype(length), '\0');
    if (EVP_DigestSign(context.get(), reinterpret_cast<unsigned char *>(signature.data()), &length, keyBytes(message),
                       size_t(message.size()))
        != 1)
        return {};
    signature.resize(qsizetype(length));
    return signature;
}

bool Es256Key::verify(const QByteArray &message, const QByteArray &derSignature) const
{
    DigestContext context(EVP_MD_CTX_new());
    // Expects a DER-encoded ECDSA signature; a malformed one, like a wrong one, gives false.
    return EVP_DigestVerifyInit(context.get(), nullptr, EVP_sha256(), nullptr, m_key.get()) == 1
           && EVP_DigestVerify(context.get(), keyBytes(derSignature), size_t(derSignature.size()), keyBytes(message),
                               size_t(message.size()))
                  == 1;
}

QByteArray Es256Key::sharedSecret(const Es256Key &peer) const
{
    Context context(EVP_PKEY_CTX_new(m_key.get(), nullptr));
    size_t length = 0;
    // Same two-call pattern as sign. For P-256 the secret is the 32-byte x coordinate of the
    // shared point, and a peer on another curve makes the derivation fail with an empty result.
    if (EVP_PKEY_derive_init(context.get()) != 1 || EVP_PKEY_derive_set_peer(context.get(), peer.m_key.get()) != 1
        || EVP_PKEY_derive(context.get(), nullptr, &length) != 1)
        return {};
    QByteArray secret(qsizetype(length), '\0');
    if (EVP_PKEY_derive(context.get(), reinterpret_cast<unsigned char *>(secret.data()), &length) != 1)
        return {};
    return secret;
}
