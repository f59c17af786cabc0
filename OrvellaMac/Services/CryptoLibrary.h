#pragma once

#include <QString>

#include <openssl/bn.h>
#include <openssl/crypto.h>
#include <openssl/dh.h>
#include <openssl/evp.h>
#include <openssl/kdf.h>
#include <openssl/param_build.h>
#include <openssl/params.h>
#include <openssl/rand.h>

#include <memory>

// The libcrypto functions the keyring's session cipher calls, resolved from the library the first
// time a session is encrypted rather than linked: libcrypto is large, and mapping and relocating
// it at every start, before the first window, costs more than anything the first window shows.
// Each member has the type of the libcrypto function it names; only real functions are listed
// (BN_num_bytes, for one, is a macro over BN_num_bits).
#define ORVELLA_CRYPTO_FUNCTIONS(X)                                                                                    \
    X(BN_new) X(BN_free) X(BN_hex2bn) X(BN_set_word) X(BN_bin2bn) X(BN_bn2bin) X(BN_num_bits)                          \
    X(OSSL_PARAM_BLD_new) X(OSSL_PARAM_BLD_free) X(OSSL_PARAM_BLD_push_BN) X(OSSL_PARAM_BLD_to_param)                  \
    X(OSSL_PARAM_free) X(OSSL_PARAM_construct_utf8_string) X(OSSL_PARAM_construct_octet_string)                        \
    X(OSSL_PARAM_construct_end)                                                                                        \
    X(EVP_PKEY_free) X(EVP_PKEY_CTX_new_from_name) X(EVP_PKEY_CTX_new_from_pkey) X(EVP_PKEY_CTX_free)                  \
    X(EVP_PKEY_fromdata_init) X(EVP_PKEY_fromdata) X(EVP_PKEY_keygen_init) X(EVP_PKEY_generate)                        \
    X(EVP_PKEY_get_bn_param) X(EVP_PKEY_derive_init) X(EVP_PKEY_CTX_set_dh_pad) X(EVP_PKEY_derive_set_peer)            \
    X(EVP_PKEY_derive)                                                                                                 \
    X(EVP_KDF_fetch) X(EVP_KDF_free) X(EVP_KDF_CTX_new) X(EVP_KDF_CTX_free) X(EVP_KDF_derive)                          \
    X(EVP_CIPHER_CTX_new) X(EVP_CIPHER_CTX_free) X(EVP_aes_128_cbc) X(EVP_CipherInit_ex) X(EVP_CipherUpdate)           \
    X(EVP_CipherFinal_ex)                                                                                              \
    X(RAND_bytes) X(OPENSSL_cleanse)

struct CryptoLibrary
{
#define ORVELLA_CRYPTO_MEMBER(name) decltype(&::name) name = nullptr;
    ORVELLA_CRYPTO_FUNCTIONS(ORVELLA_CRYPTO_MEMBER)
#undef ORVELLA_CRYPTO_MEMBER

    // The library the build was made against, loaded on the first call from any thread and kept
    // for the process's lifetime; null when it is not installed or lacks one of the functions.
    static const CryptoLibrary *get();
    // The library of this name, or file path; null when it does not load or lacks a function.
    static std::unique_ptr<CryptoLibrary> load(const QString &name);
};
