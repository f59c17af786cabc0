#pragma once

#include <QString>
#include <QUrl>

#include <optional>

struct ReportPeriod;

// Links to pages of the service's web site, built one way for every screen so that the same
// forms come back into the application as deep links. Pure functions; none opens anything.
namespace WebLinks {

// The site's origin (scheme and host, no path).
QUrl webSiteBaseURL();
// The hosted customer-portal sign-in page of the payment provider.
QUrl billingPortalURL();

// `text` appended as a path: "/" separates segments, other characters a path cannot hold are
// percent-encoded.
QUrl appendingPath(const QUrl &base, const QString &text);
// `text` appended as exactly one segment: a "/" inside it is percent-encoded as well.
QUrl appendingComponent(const QUrl &base, const QString &text);

QUrl plansWebURL();
std::optional<QUrl> userWebURL(const QString &login, const QString &path);
std::optional<QUrl> publicProfileWebURL(const QString &login);
std::optional<QUrl> sessionWebURL(const QString &login, const QString &sessionId);
std::optional<QUrl> aiQueryHistoryWebURL(const QString &login, qint64 queryId);
// The user's report page: users/<login>/report/<year>/w/<week> or .../m/<month>.
std::optional<QUrl> reportWebURL(const QString &login, const ReportPeriod &period);

} // namespace WebLinks
