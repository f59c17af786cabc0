#pragma once

#include <fido.h>

// The libfido2 functions the security-key code calls, resolved from the library the first time
// a ceremony needs them rather than linked: libfido2 and what it loads with it (libcbor, libudev)
// would otherwise be mapped and relocated at every start, before the first window, for a
// ceremony most launches never run. Each member has the type of the libfido2 function it names.
#define ORVELLA_FIDO2_FUNCTIONS(X)                                                                                     \
    X(fido_init) X(fido_strerr)                                                                                        \
    X(fido_dev_new) X(fido_dev_free) X(fido_dev_open) X(fido_dev_close) X(fido_dev_cancel) X(fido_dev_set_timeout)     \
    X(fido_dev_has_uv) X(fido_dev_has_pin) X(fido_dev_get_retry_count) X(fido_dev_get_assert) X(fido_dev_make_cred)   \
    X(fido_dev_info_new) X(fido_dev_info_free) X(fido_dev_info_manifest) X(fido_dev_info_ptr) X(fido_dev_info_path)   \
    X(fido_cred_new) X(fido_cred_free) X(fido_cred_set_type) X(fido_cred_set_rp) X(fido_cred_set_user)               \
    X(fido_cred_set_rk) X(fido_cred_set_uv) X(fido_cred_set_clientdata_hash) X(fido_cred_exclude) X(fido_cred_fmt)   \
    X(fido_cred_id_ptr) X(fido_cred_id_len) X(fido_cred_authdata_raw_ptr) X(fido_cred_authdata_raw_len)              \
    X(fido_cred_attstmt_ptr) X(fido_cred_attstmt_len)                                                                  \
    X(fido_assert_new) X(fido_assert_free) X(fido_assert_set_rp) X(fido_assert_set_uv)                                \
    X(fido_assert_set_clientdata_hash) X(fido_assert_allow_cred) X(fido_assert_count) X(fido_assert_id_ptr)          \
    X(fido_assert_id_len) X(fido_assert_authdata_ptr) X(fido_assert_authdata_len) X(fido_assert_sig_ptr)             \
    X(fido_assert_sig_len) X(fido_assert_user_id_ptr) X(fido_assert_user_id_len)

struct Fido2Library
{
#define ORVELLA_FIDO2_MEMBER(name) decltype(&::name) name = nullptr;
    ORVELLA_FIDO2_FUNCTIONS(ORVELLA_FIDO2_MEMBER)
#undef ORVELLA_FIDO2_MEMBER

    // The library, loaded and initialised on the first call from any thread; null when it is not
    // installed or lacks one of the functions.
    static const Fido2Library *get();
};

// The loaded library, for code that runs once a ceremony found it there (Fido2Library::get()).
inline const Fido2Library &fido2()
{
    return *Fido2Library::get();
}
