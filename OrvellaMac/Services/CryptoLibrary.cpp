/*
 * Resolves each libcrypto function listed in ORVELLA_CRYPTO_FUNCTIONS by name from a library
 * loaded at run time, and keeps one such table for the process. load fails as a whole, so callers
 * get either every function or none.
 */
#include "CryptoLibrary.h"
#include "Core/LogCategory.h"

#include <QLibrary>

// Messages below warning level in this category are off by default.
Q_LOGGING_CATEGORY(lcCryptoLibrary, "Keychain.Crypto", QtWarningMsg)

std::unique_ptr<CryptoLibrary> CryptoLibrary::load(const QString &name)
{
    QLibrary library(name);
    if (!library.load()) {
        logWarning(lcCryptoLibrary, "The keyring's session can't be encrypted: %s", qPrintable(library.errorString()));
        return nullptr;
    }
    auto functions = std::make_unique<CryptoLibrary>();
    bool complete = true;
#define ORVELLA_CRYPTO_RESOLVE(function)                                                                               \
    functions->function = reinterpret_cast<decltype(&::function)>(library.resolve(#function));                        \
    complete = complete && functions->function;
    ORVELLA_CRYPTO_FUNCTIONS(ORVELLA_CRYPTO_RESOLVE)
#undef ORVELLA_CRYPTO_RESOLVE
    if (!complete) {
        logWarning(lcCryptoLibrary, "The keyring's session can't be encrypted: %s lacks functions this build calls",
                  qPrintable(name));
        return nullptr;
    }
    // QLibrary leaves the library loaded when the object goes, so the functions stay valid.
    return functions;
}

const CryptoLibrary *CryptoLibrary::get()
{
    // A function-local static is built once on the first call, thread-safely. A failed load stays
    // null for the process's lifetime without a retry.
    static const std::unique_ptr<CryptoLibrary> library = load(QStringLiteral(ORVELLA_CRYPTO_SONAME));
    return library.get();
}
