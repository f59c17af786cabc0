/*
 * Builds and checks self-signed X.509 attestation certificates with OpenSSL. issue fills a new
 * certificate with a fixed subject that doubles as issuer, the key's public half, a non-authority
 * basic constraints extension and the model extension, signs it with SHA-256 by that same key and
 * returns the DER bytes. read parses DER back, applies the version, unit, authority and model
 * checks, and hands out the P-256 key or a refusal text. The helpers wrap OpenSSL objects in
 * unique_ptrs with their matching free function, so each early return releases what was allocated.
 */
#include "AttestationCertificate.h"

#include <openssl/evp.h>
#include <openssl/objects.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <memory>

namespace {

// The free function is bound at compile time, so the aliases below hold no extra function pointer
// per object.
template<typename T, void (*Free)(T *)>
struct CertificateFreed
{
    void operator()(T *object) const { Free(object); }
};
using Certificate = std::unique_ptr<X509, CertificateFreed<X509, X509_free>>;
using Extension = std::unique_ptr<X509_EXTENSION, CertificateFreed<X509_EXTENSION, X509_EXTENSION_free>>;
using Object = std::unique_ptr<ASN1_OBJECT, CertificateFreed<ASN1_OBJECT, ASN1_OBJECT_free>>;
using OctetString = std::unique_ptr<ASN1_OCTET_STRING, CertificateFreed<ASN1_OCTET_STRING, ASN1_OCTET_STRING_free>>;
using Constraints = std::unique_ptr<BASIC_CONSTRAINTS, CertificateFreed<BASIC_CONSTRAINTS, BASIC_CONSTRAINTS_free>>;

// id-fido-gen-ce-aaguid: the authenticator model, an OCTET STRING inside the extension's value.
constexpr char aaguidExtension[] = "1.3.6.1.4.1.45724.1.1.4";

Object aaguidObject()
{
    // The argument 1 makes OpenSSL accept only the dotted numeric form of the identifier, never a
    // short or long name.
    return Object(OBJ_txt2obj(aaguidExtension, 1));
}

bool addName(X509_NAME *name, const char *field, const char *value)
{
    // Length -1 lets OpenSSL take the string's own length; position -1 appends and set 0 starts a
    // new entry, so issue's four calls give four entries in call order.
    return X509_NAME_add_entry_by_txt(name, field, MBSTRING_UTF8, reinterpret_cast<const unsigned char *>(value), -1, -1, 0)
           == 1;
}

bool addAaguid(X509 *certificate, const QByteArray &aaguid)
{
    // The extension value is itself DER: the aaguid goes into an inner OCTET STRING, which is
    // encoded and becomes the content of the outer OCTET STRING the extension holds. aaguidOf
    // unwraps the same two layers.
    OctetString inner(ASN1_OCTET_STRING_new());
    ASN1_OCTET_STRING_set(inner.get(), reinterpret_cast<const unsigned char *>(aaguid.constData()), int(aaguid.size()));
    unsigned char *encoded = nullptr;
    // With a null output pointer OpenSSL allocates the encoding itself, hence the OPENSSL_free
    // once the bytes are copied into value.
    const int length = i2d_ASN1_OCTET_STRING(inner.get(), &encoded);
    if (length <= 0)
        return false;
    OctetString value(ASN1_OCTET_STRING_new());
    ASN1_OCTET_STRING_set(value.get(), encoded, length);
    OPENSSL_free(encoded);
    const Object object = aaguidObject();
    // Critical flag 0 marks the extension as non-critical; X509_add_ext stores a copy, so the
    // local owner frees its own.
    Extension extension(X509_EXTENSION_create_by_OBJ(nullptr, object.get(), 0, value.get()));
    return extension && X509_add_ext(certificate, extension.get(), -1) == 1;
}

// The model in the certificate's FIDO extension; empty when it has none, "?" when unreadable.
QByteArray aaguidOf(const X509 *certificate)
{
    const Object object = aaguidObject();
    // Position -1 searches from the first extension, so only the first occurrence is read.
    const int index = X509_get_ext_by_OBJ(certificate, object.get(), -1);
    if (index < 0)
        return {};
    const ASN1_OCTET_STRING *value = X509_EXTENSION_get_data(X509_get_ext(certificate, index));
    const unsigned char *bytes = ASN1_STRING_get0_data(value);
    // Parses the inner OCTET STRING out of the outer one's bytes. A parse failure gives "?", which
    // read then treats as naming another model unless the expected aaguid is "?" as well.
    OctetString inner(d2i_ASN1_OCTET_STRING(nullptr, &bytes, ASN1_STRING_length(value)));
    if (!inner)
        return QByteArrayLiteral("?");
    return QByteArray(reinterpret_cast<const char *>(ASN1_STRING_get0_data(inner.get())), ASN1_STRING_length(inner.get()));
}

QString organisationalUnit(const X509 *certificate)
{
    char unit[128] = {};
    // A subject without an organisational unit gives a negative result and an empty string, which
    // fails read's comparison.
    if (X509_NAME_get_text_by_NID(X509_get_subject_name(certificate), NID_organizationalUnitName, unit, sizeof unit) < 0)
        return {};
    return QString::fromUtf8(unit);
}

} // namespace

QByteArray AttestationCertificate::issue(const Es256Key &key, const QByteArray &aaguid)
{
    Certificate certificate(X509_new());
    X509 *cert = certificate.get();
    X509_NAME *name = X509_get_subject_name(cert);
    const Constraints notAnAuthority(BASIC_CONSTRAINTS_new());
    // The chain stops at the first failing step and issue returns an empty array. Serial is 1,
    // validity runs from an hour before issuing to a day after, and the subject is copied as
    // issuer, which together with signing by key makes the certificate self-signed.
    const bool built = X509_set_version(cert, X509_VERSION_3) == 1
                       && ASN1_INTEGER_set(X509_get_serialNumber(cert), 1) == 1
                       && X509_gmtime_adj(X509_getm_notBefore(cert), -3600) && X509_gmtime_adj(X509_getm_notAfter(cert), 86400)
                       && addName(name, "C", "DE") && addName(name, "O", "Orvella Test Keys")
                       && addName(name, "OU", "Authenticator Attestation") && addName(name, "CN", "Orvella Software Key")
                       && X509_set_issuer_name(cert, name) == 1 && X509_set_pubkey(cert, key.m_key.get()) == 1
                       && X509_add1_ext_i2d(cert, NID_basic_constraints, notAnAuthority.get(), 1, X509V3_ADD_DEFAULT) == 1
                       && addAaguid(cert, aaguid) && X509_sign(cert, key.m_key.get(), EVP_sha256()) > 0;
    if (!built)
        return {};
    unsigned char *der = nullptr;
    const int length = i2d_X509(cert, &der);
    if (length <= 0)
        return {};
    const QByteArray result(reinterpret_cast<const char *>(der), length);
    OPENSSL_free(der);
    return result;
}

std::variant<Es256Key, QString> AttestationCertificate::read(const QByteArray &der, const QByteArray &aaguid)
{
    const auto *bytes = reinterpret_cast<const unsigned char *>(der.constData());
    const Certificate certificate(d2i_X509(nullptr, &bytes, long(der.size())));
    // Besides a parse failure, this refuses input where d2i stopped before the end of der, so
    // trailing bytes are rejected.
    if (!certificate || bytes != reinterpret_cast<const unsigned char *>(der.constData()) + der.size())
        return QStringLiteral("Unreadable attestation certificate");
    const X509 *cert = certificate.get();
    // X509_check_ca returns 0 only for a certificate that is not an authority. The const_cast is
    // needed because this call takes a non-const pointer.
    if (X509_get_version(cert) != X509_VERSION_3
        || organisationalUnit(cert) != QLatin1String("Authenticator Attestation")
        || X509_check_ca(const_cast<X509 *>(cert)) != 0)
        return QStringLiteral("Attestation certificate does not meet the requirements");
    const QByteArray model = aaguidOf(cert);
    // A certificate without the extension passes; one that has it must match aaguid byte for byte.
    if (!model.isEmpty() && model != aaguid)
        return QStringLiteral("Attestation certificate names another authenticator");
    // get0 borrows the key the certificate owns, and certificate frees it on return; the up-ref at
    // the end gives the returned Es256Key its own reference.
    EVP_PKEY *key = X509_get0_pubkey(cert);
    char group[32] = {};
    size_t groupLength = 0;
    if (!key || !EVP_PKEY_is_a(key, "EC")
        || EVP_PKEY_get_utf8_string_param(key, "group", group, sizeof group, &groupLength) != 1
        || qstrcmp(group, "prime256v1") != 0)
        return QStringLiteral("Unsupported attestation certificate key");
    EVP_PKEY_up_ref(key);
    return Es256Key(key);
}
