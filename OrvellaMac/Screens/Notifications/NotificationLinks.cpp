/*
 * Decides what opening a notification's action does, trying three things in order. First, a report
 * period anywhere in the raw link string. Then the resolved URL, checked against the web site's
 * host and passed to the deep-link parser. Otherwise the link goes to the browser. opensInApp runs
 * the same openTarget decision, so it cannot disagree with what opening does.
 */
#include "NotificationLinks.h"

#include "App/Links/DeepLinkRouter.h"
#include "Stores/ReportPeriod.h"

namespace NotificationLinks {

bool isInAppLink(const QUrl &url, const QUrl &webSite)
{
    if (url.scheme() == QLatin1String("orvella"))
        return true;
    const QString host = url.host(QUrl::FullyEncoded).toLower();
    // A link without a host, such as a relative path, is never in-app. This holds even when the
    // web site's host is also empty, so two empty hosts cannot match.
    if (host.isEmpty())
        return false;
    const QString siteHost = webSite.host(QUrl::FullyEncoded).toLower();
    return host == siteHost || host == QStringLiteral("www.") + siteHost;
}

Target openTarget(const NotificationItem &item, const QUrl &webSite)
{
    // A report period anywhere in the link opens that report, whatever the link's host.
    if (item.actionURLString) {
        if (const auto period = DeepLinkRouter::parseReportPeriod(*item.actionURLString)) {
            // Every period kind other than Week opens a monthly report.
            if (period->kind == ReportPeriod::Kind::Week)
                return DeepLinkDestination::weeklyReport(period->year, period->number);
            return DeepLinkDestination::monthlyReport(period->year, period->number);
        }
    }
    const std::optional<QUrl> url = item.actionURL(webSite);
    // The item has no usable link, so nothing opens.
    if (!url)
        return std::monostate{};
    if (isInAppLink(*url, webSite)) {
        // An in-app link that the parser does not recognise falls through to the browser rather
        // than being dropped.
        if (auto destination = DeepLinkRouter::parse(*url))
            return *destination;
    }
    return *url;
}

bool opensInApp(const NotificationItem &item, const QUrl &webSite)
{
    return std::holds_alternative<DeepLinkDestination>(openTarget(item, webSite));
}

} // namespace NotificationLinks
