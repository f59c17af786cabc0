#include "Fido2Library.h"
#include "Core/LogCategory.h"

#include <QLibrary>

Q_LOGGING_CATEGORY(lcFido2Library, "SecurityKey.Library", QtWarningMsg)

namespace {

// Loads libfido2 by the soname the build was made against, from the system's library folders.
std::unique_ptr<Fido2Library> load()
{
    QLibrary library(QStringLiteral(ORVELLA_FIDO2_SONAME));
    if (!library.load()) {
        logWarning(lcFido2Library, "Security keys can't be used: %s", qPrintable(library.errorString()));
        return nullptr;
    }
    auto functions = std::make_unique<Fido2Library>();
    bool complete = true;
#define ORVELLA_FIDO2_RESOLVE(name)                                                                                    \
    functions->name = reinterpret_cast<decltype(&::name)>(library.resolve(#name));                                    \
    complete = complete && functions->name;
    ORVELLA_FIDO2_FUNCTIONS(ORVELLA_FIDO2_RESOLVE)
#undef ORVELLA_FIDO2_RESOLVE
    if (!complete) {
        logWarning(lcFido2Library, "Security keys can't be used: %s lacks functions this build calls",
                  ORVELLA_FIDO2_SONAME);
        return nullptr;
    }
    // The library stays loaded for the process's lifetime: QLibrary leaves it so when the
    // object goes.
    functions->fido_init(0);
    return functions;
}

} // namespace

const Fido2Library *Fido2Library::get()
{
    static const std::unique_ptr<Fido2Library> library = load();
    return library.get();
}
