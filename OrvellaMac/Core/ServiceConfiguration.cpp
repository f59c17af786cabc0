/*
 * Resolves the service's API and web base URLs. An environment variable may override each built-in
 * default, but only with an https URL, or an http URL to a loopback host, with a host and no user
 * info. A rejected override falls back to the default and logs a warning. Every result loses its
 * trailing slashes, so appendingPath joins with exactly one slash.
 */
#include "ServiceConfiguration.h"

#include "Logging.h"
#include "Core/LogCategory.h"

#include <QHostAddress>

Q_LOGGING_CATEGORY(lcConfiguration, "Configuration")

namespace ServiceConfiguration {
namespace {

QUrl withoutTrailingSlash(QUrl url)
{
    QString path = url.path();
    // Every trailing slash goes: "/api//" becomes "/api", and a bare "/" becomes empty.
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    url.setPath(path);
    return url;
}

bool isAcceptable(const QUrl &url)
{
    // A URL with no host, or one carrying user info, is refused whatever its scheme.
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty())
        return false;
    if (url.scheme() == QLatin1String("https"))
        return true;
    return url.scheme() == QLatin1String("http") && isLoopbackHost(url.host());
}

QUrl fromEnvironment(const char *variable, const QUrl &fallback)
{
    const QString value = qEnvironmentVariable(variable);
    const QUrl resolved = resolveBaseUrl(value, fallback);
    // A set value that still resolves to the fallback is taken as rejected.
    if (!value.isEmpty() && resolved == fallback)
        logWarning(lcConfiguration, "Ignoring %s: only https, or http to a loopback host, is accepted", variable);
    return resolved;
}

} // namespace

bool isLoopbackHost(const QString &host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

QUrl resolveBaseUrl(const QString &override, const QUrl &fallback)
{
    if (override.trimmed().isEmpty())
        return withoutTrailingSlash(fallback);
    // StrictMode makes malformed text an invalid URL rather than a repaired one.
    const QUrl url(override.trimmed(), QUrl::StrictMode);
    if (!isAcceptable(url))
        return withoutTrailingSlash(fallback);
    return withoutTrailingSlash(url);
}

QUrl defaultApiBaseUrl()
{
    return withoutTrailingSlash(QUrl(QStringLiteral(ORVELLA_DEFAULT_API_BASE_URL)));
}

QUrl defaultWebBaseUrl()
{
    return withoutTrailingSlash(QUrl(QStringLiteral(ORVELLA_DEFAULT_WEB_BASE_URL)));
}

QUrl apiBaseUrl()
{
    return fromEnvironment("ORVELLA_API_BASE_URL", defaultApiBaseUrl());
}

QUrl webBaseUrl()
{
    return fromEnvironment("ORVELLA_WEB_BASE_URL", defaultWebBaseUrl());
}

QUrl appendingPath(const QUrl &base, QStringView path)
{
    QUrl url = withoutTrailingSlash(base);
    QString tail = path.toString();
    // Leading slashes of the tail are removed, so a base path "/v1/" with "/usage" gives
    // "/v1/usage".
    while (tail.startsWith(QLatin1Char('/')))
        tail.remove(0, 1);
    url.setPath(url.path() + QLatin1Char('/') + tail);
    return url;
}

} // namespace ServiceConfiguration
