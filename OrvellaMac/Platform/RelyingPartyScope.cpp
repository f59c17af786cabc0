#include "RelyingPartyScope.h"
#include "Core/LogCategory.h"

#include <QHostAddress>
#include <QLibrary>
#include <QUrl>

#include <libpsl.h>

#include <memory>

Q_LOGGING_CATEGORY(lcPublicSuffixes, "Passkeys.PublicSuffixes", QtWarningMsg)

namespace {

// The libpsl functions the check calls, resolved the first time a relying party is checked
// rather than linked, so that libpsl and the libraries it loads (libidn2, libunistring) stay out
// of every start for a check most launches never make.
struct PublicSuffixLibrary
{
    decltype(&::psl_latest) latest = nullptr;
    decltype(&::psl_builtin) builtin = nullptr;
    decltype(&::psl_free) free = nullptr;
    decltype(&::psl_is_public_suffix) isPublicSuffix = nullptr;
    decltype(&::psl_registrable_domain) registrableDomain = nullptr;
};

// Null when libpsl is missing or incomplete.
std::unique_ptr<PublicSuffixLibrary> loadPublicSuffixLibrary()
{
    QLibrary library(QStringLiteral(ORVELLA_PSL_SONAME));
    if (!library.load()) {
        logWarning(lcPublicSuffixes, "No public-suffix list: %s", qPrintable(library.errorString()));
        return nullptr;
    }
    auto functions = std::make_unique<PublicSuffixLibrary>();
    functions->latest = reinterpret_cast<decltype(&::psl_latest)>(library.resolve("psl_latest"));
    functions->builtin = reinterpret_cast<decltype(&::psl_builtin)>(library.resolve("psl_builtin"));
    functions->free = reinterpret_cast<decltype(&::psl_free)>(library.resolve("psl_free"));
    functions->isPublicSuffix = reinterpret_cast<decltype(&::psl_is_public_suffix)>(library.resolve("psl_is_public_suffix"));
    functions->registrableDomain =
        reinterpret_cast<decltype(&::psl_registrable_domain)>(library.resolve("psl_registrable_domain"));
    if (!functions->latest || !functions->builtin || !functions->free || !functions->isPublicSuffix
        || !functions->registrableDomain) {
        logWarning(lcPublicSuffixes, "No public-suffix list: %s lacks functions this build calls", ORVELLA_PSL_SONAME);
        return nullptr;
    }
    return functions;
}

// Loaded once, and kept loaded for the process's lifetime.
const PublicSuffixLibrary *psl()
{
    static const std::unique_ptr<PublicSuffixLibrary> library = loadPublicSuffixLibrary();
    return library.get();
}

struct PslFreed
{
    void operator()(psl_ctx_t *context) const { psl()->free(context); }
};

// Loaded once: the system's list where it is newer than the one libpsl was built with. Null
// without libpsl, which every check then treats as a public suffix.
const psl_ctx_t *publicSuffixes()
{
    const PublicSuffixLibrary *library = psl();
    if (!library)
        return nullptr;
    static const std::unique_ptr<psl_ctx_t, PslFreed> latest(library->latest(nullptr));
    return latest ? latest.get() : library->builtin();
}

// The ASCII, lower-case spelling of a domain; empty when it is none (an empty label, a
// trailing dot, a character no host may hold).
QString asciiDomain(const QString &text)
{
    if (text.isEmpty() || text.startsWith(u'.') || text.endsWith(u'.') || text.contains(QLatin1String("..")))
        return {};
    const QString ascii = QString::fromLatin1(QUrl::toAce(text)).toLower();
    for (const QChar c : ascii) {
        const bool allowed = (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'-' || c == u'.';
        if (!allowed)
            return {};
    }
    return ascii;
}

bool isIpAddress(const QString &host)
{
    return !QHostAddress(host).isNull();
}

} // namespace

namespace RelyingPartyScope {

bool isPublicSuffix(const QString &domain)
{
    const QString ascii = asciiDomain(domain);
    const psl_ctx_t *list = publicSuffixes();
    // Without a list no suffix can be told apart from a registrable one: every one counts as public.
    return ascii.isEmpty() || !list || psl()->isPublicSuffix(list, ascii.toLatin1().constData());
}

std::optional<QString> relyingPartyFor(const QString &id, const QString &host)
{
    if (isIpAddress(host) || isIpAddress(id)) {
        // An address has no registrable suffixes: only the same address is the same site.
        const QHostAddress address(host);
        if (!address.isNull() && address.isEqual(QHostAddress(id)))
            return host;
        return std::nullopt;
    }
    const QString site = asciiDomain(host);
    const QString candidate = asciiDomain(id);
    if (site.isEmpty() || candidate.isEmpty())
        return std::nullopt;
    if (candidate == site)
        return site;
    if (!site.endsWith(u'.' + candidate) || isPublicSuffix(candidate))
        return std::nullopt;
    // The suffix must also keep the site's registrable domain whole: a wildcard rule of the list
    // can make a name public that the plain lookup above calls registrable.
    const psl_ctx_t *list = publicSuffixes();
    const QByteArray siteBytes = site.toLatin1();
    // Points into siteBytes.
    const char *registrable = list ? psl()->registrableDomain(list, siteBytes.constData()) : nullptr;
    if (!registrable)
        return std::nullopt;
    const QString siteDomain = QString::fromLatin1(registrable);
    if (candidate != siteDomain && !candidate.endsWith(u'.' + siteDomain))
        return std::nullopt;
    return site.right(candidate.size());
}

} // namespace RelyingPartyScope
