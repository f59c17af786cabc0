/*
 * Classifies a link. Links from other origins are ignored, and the scheme's auth host counts as a
 * callback only when a path component is "callback". Every other link goes through
 * DeepLinkRouter::parse.
 */
#include "IncomingURL.h"

#include "DeepLinkRouter.h"
#include "Stores/WebLinks.h"

bool IncomingURL::isAccepted(const QUrl &url)
{
    if (url.scheme() == QLatin1String("orvella"))
        return true;
    const QUrl site = WebLinks::webSiteBaseURL();
    // Site links must match the scheme, host and port of the base URL; the path is not compared.
    return url.scheme() == site.scheme() && url.host() == site.host() && url.port() == site.port();
}

IncomingURL IncomingURL::classify(const QUrl &url)
{
    if (!isAccepted(url))
        return {Ignored{}};
    if (url.scheme() == QLatin1String("orvella") && url.host() == QLatin1String("auth")) {
        if (DeepLinkRouter::pathComponents(url).contains(QStringLiteral("callback")))
            return {AuthCallback{url}};
        return {Ignored{}};
    }
    if (const auto destination = DeepLinkRouter::parse(url))
        return {*destination};
    return {Ignored{}};
}
