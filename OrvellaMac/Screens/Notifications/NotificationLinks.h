#pragma once

#include "Stores/Navigation/DeepLinkDestination.h"
#include "Stores/Notifications/NotificationItem.h"

#include <QUrl>

#include <optional>
#include <variant>

// Where a notification's action leads: a place inside the application (a report period in the
// link, or a link of the application or the web site that the deep-link parser knows), or a
// link for the browser. Pure functions over the web site's base URL.
namespace NotificationLinks {

// A link of the application's scheme (exactly "orvella"), or a link whose host, ignoring
// letter case, is the web site's host or that host behind "www.".
bool isInAppLink(const QUrl &url, const QUrl &webSite);

// Nothing opens, a destination in the application, or a link for the browser opener.
using Target = std::variant<std::monostate, DeepLinkDestination, QUrl>;

// What opening the notification's action does.
Target openTarget(const NotificationItem &item, const QUrl &webSite);

// Whether opening the notification's action stays inside the application.
bool opensInApp(const NotificationItem &item, const QUrl &webSite);

} // namespace NotificationLinks
