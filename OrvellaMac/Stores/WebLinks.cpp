/*
 * Builds web-site URLs by appending percent-encoded segments to the configured base. User pages
 * hang off users/<login>, and none is built for an empty login.
 */
#include "WebLinks.h"

#include "Core/ServiceConfiguration.h"
#include "Stores/ReportPeriod.h"

namespace WebLinks {

namespace {

// Joins an already encoded tail onto the base path with one slash between them. The path is read
// fully encoded so existing escapes survive, and it is set in tolerant mode so they are not
// encoded a second time.
QUrl withEncodedSegments(const QUrl &base, const QString &encodedTail)
{
    QUrl url = base;
    QString path = base.path(QUrl::FullyEncoded);
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    path += encodedTail;
    url.setPath(path, QUrl::TolerantMode);
    return url;
}

QString encodedSegment(const QString &segment)
{
    // Only unreserved characters stay as they are, so "a b" becomes "a%20b" and "/" becomes "%2F".
    return QString::fromLatin1(QUrl::toPercentEncoding(segment));
}

} // namespace

QUrl webSiteBaseURL()
{
    return ServiceConfiguration::webBaseUrl();
}

QUrl billingPortalURL()
{
    return QUrl(QStringLiteral(ORVELLA_BILLING_PORTAL_URL));
}

QUrl appendingPath(const QUrl &base, const QString &text)
{
    // Empty text returns the base unchanged, without the trailing slash that withEncodedSegments
    // would add.
    if (text.isEmpty())
        return base;
    // Each slash-separated piece is encoded on its own and the slashes are kept: "a b/c" becomes
    // "a%20b/c". Empty pieces stay too, so "a//b" keeps its double slash.
    QStringList segments = text.split(QLatin1Char('/'));
    for (QString &segment : segments)
        segment = encodedSegment(segment);
    return withEncodedSegments(base, segments.join(QLatin1Char('/')));
}

QUrl appendingComponent(const QUrl &base, const QString &text)
{
    return withEncodedSegments(base, encodedSegment(text));
}

QUrl plansWebURL()
{
    return appendingPath(webSiteBaseURL(), QStringLiteral("plans"));
}

std::optional<QUrl> publicProfileWebURL(const QString &login)
{
    if (login.isEmpty())
        return std::nullopt;
    // The login is appended as one segment, so a slash inside it cannot add path levels.
    return appendingComponent(appendingPath(webSiteBaseURL(), QStringLiteral("users")), login);
}

std::optional<QUrl> userWebURL(const QString &login, const QString &path)
{
    const auto profile = publicProfileWebURL(login);
    if (!profile)
        return std::nullopt;
    return appendingPath(*profile, path);
}

std::optional<QUrl> sessionWebURL(const QString &login, const QString &sessionId)
{
    const auto sessions = userWebURL(login, QStringLiteral("coding-agent/session"));
    if (!sessions)
        return std::nullopt;
    return appendingComponent(*sessions, sessionId);
}

std::optional<QUrl> aiQueryHistoryWebURL(const QString &login, qint64 queryId)
{
    return userWebURL(login, QStringLiteral("settings/ai-query-history/") + QString::number(queryId));
}

std::optional<QUrl> reportWebURL(const QString &login, const ReportPeriod &period)
{
    // Any kind other than Week becomes "m"; week 7 of a year gives report/<year>/w/7.
    const QString kind = period.kind == ReportPeriod::Kind::Week ? QStringLiteral("w") : QStringLiteral("m");
    return userWebURL(login, QStringLiteral("report/%1/%2/%3").arg(period.year).arg(kind).arg(period.number));
}

} // namespace WebLinks
