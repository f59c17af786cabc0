#pragma once

#include <QString>
#include <QUrl>

// Where the service lives: the API base URL and the web site's base URL. Both are build
// settings; ORVELLA_API_BASE_URL and ORVELLA_WEB_BASE_URL override them at run time, but an
// override that is not HTTPS is accepted only for a loopback host (so a build can be pointed
// at a local service double, never at a plain-HTTP remote host).
namespace ServiceConfiguration {

QUrl apiBaseUrl();
QUrl webBaseUrl();

// The build's own defaults, before any override.
QUrl defaultApiBaseUrl();
QUrl defaultWebBaseUrl();

// The base URL an override gives: the override when it is a valid absolute https URL, or an
// http URL of a loopback host; the fallback otherwise (also for an empty override). The result
// never ends with a slash.
QUrl resolveBaseUrl(const QString &override, const QUrl &fallback);

bool isLoopbackHost(const QString &host);

// The base URL with a path appended: "api/v2/graphql" or "/api/v1/beacon" alike give
// "<base>/api/v2/graphql" and "<base>/api/v1/beacon".
QUrl appendingPath(const QUrl &base, QStringView path);

} // namespace ServiceConfiguration
