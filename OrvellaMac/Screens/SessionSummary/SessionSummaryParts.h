#pragma once

#include "SessionShareServices.h"
#include "SessionSummaryContext.h"

#include "Screens/SessionWorkspace/SessionWorkspaceContext.h"

#include <functional>
#include <optional>

class QNetworkAccessManager;

// Plugs the summary's views and the session's sharing into a session workspace: the header
// strip, the Summary tab's page, the inspector's info grid, the toolbar's share menu, and the
// "Share Image…" and "Save Image…" (File › Export…) commands. The shell fills the window's
// facilities once and puts the result into SessionWorkspaceContext::parts.
namespace SessionSummaryParts {

struct Facilities
{
    SessionSummaryContext summary;       // browser opener, file reveal, this machine's names
    QString siteHost;                    // "Open on <host>" of the share menu
    QNetworkAccessManager *avatarImages = nullptr; // the avatar image session
    // The signed-in user's login (empty without one) and avatar address (none without one),
    // read each time the session's picture is made.
    std::function<QString()> login;
    std::function<std::optional<QUrl>()> avatarUrl;
    // Everything else of sharing (renderer, save dialog, clock, share folder); the defaults
    // are the application's.
    SessionShareServices share;
};

SessionWorkspaceParts make(Facilities facilities);

} // namespace SessionSummaryParts
