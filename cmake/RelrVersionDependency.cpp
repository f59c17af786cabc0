// glibc's loader (2.36 and later) applies packed relative relocations (DT_RELR) only in a binary
// that depends on the symbol version GLIBC_ABI_DT_RELR, which GNU ld adds when it packs them and
// lld 14 does not: the executable refers to the symbol the C library defines under that version,
// and so depends on it.
extern "C" char GLIBC_ABI_DT_RELR;

namespace {
[[maybe_unused]] __attribute__((used)) const void *const relrVersionDependency = &GLIBC_ABI_DT_RELR;
}
