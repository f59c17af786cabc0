#include "RelyingPartyScope.h"

#include <QHostAddress>
#include <QUrl>

#include <libpsl.h>

#include <memory>

namespace {

struct PslFreed
{
    void operator()(psl_ctx_t *context) const { psl_free(context); }
};

// Loaded once: the system's list where it is newer than the one libpsl was built with.
const psl_ctx_t *publicSuffixes()
{
    static const std::unique_ptr<psl_ctx_t, PslFreed> latest(psl_latest(nullptr));
    return latest ? latest.get() : psl_builtin();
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
    return ascii.isEmpty() || !list || psl_is_public_suffix(list, ascii.toLatin1().constData());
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
    const char *registrable = list ? psl_registrable_domain(list, siteBytes.constData()) : nullptr;
    if (!registrable)
        return std::nullopt;
    const QString siteDomain = QString::fromLatin1(registrable);
    if (candidate != siteDomain && !candidate.endsWith(u'.' + siteDomain))
        return std::nullopt;
    return site.right(candidate.size());
}

} // namespace RelyingPartyScope
