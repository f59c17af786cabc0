#include "IncomingURL.h"

#include "DeepLinkRouter.h"

IncomingURL IncomingURL::classify(const QUrl &url)
{
    if (url.scheme() == QLatin1String("orvella") && url.host() == QLatin1String("auth")) {
        if (DeepLinkRouter::pathComponents(url).contains(QStringLiteral("callback")))
            return {AuthCallback{url}};
        return {Ignored{}};
    }
    if (const auto destination = DeepLinkRouter::parse(url))
        return {*destination};
    return {Ignored{}};
}
