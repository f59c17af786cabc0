/*
 * Builds the workspace's part factories from one shared copy of the facilities, so every lambda
 * reads the same opener, login and avatar callbacks. The view factories are always set; the share
 * menu and image commands are added only when a browser opener is present. Each workspace gets its
 * sharing object lazily, as a direct child, and detailChanged keeps it in step with the
 * workspace's session and web address.
 */
#include "SessionSummaryParts.h"

#include "SessionHeaderStrip.h"
#include "SessionInfoGrid.h"
#include "SessionSharing.h"
#include "SessionSummaryView.h"

#include "Screens/SessionWorkspace/SessionWorkspaceContent.h"
#include "ShareSessionImageSheet.h"
#include "UI/ShareMenu.h"

namespace SessionSummaryParts {

namespace {

// The workspace's one sharing object, made with its share menu and kept as its child.
SessionSharing *sharingOf(SessionWorkspaceContent &workspace, const std::shared_ptr<Facilities> &facilities)
{
    // Looking up a direct child of this type makes shareMenu, shareImage and saveImage all reach
    // the same object after the first call creates it.
    if (auto *existing = workspace.findChild<SessionSharing *>(QString(), Qt::FindDirectChildrenOnly))
        return existing;
    SessionShareServices services = facilities->share;
    // The avatar network session comes from the facilities and replaces whatever the share
    // services held in that field.
    services.avatarImages = facilities->avatarImages;
    auto *sharing = new SessionSharing(&workspace, *facilities->summary.opener, facilities->siteHost, services);
    QPointer<SessionWorkspaceContent> target(&workspace);
    const auto follow = [sharing, target, facilities] {
        // A guarded pointer: once the workspace is gone, follow does nothing.
        if (!target)
            return;
        const SessionDetailData *session = target->session();
        // The detail is copied into sharing. A null detail, while the session is still loading,
        // becomes none, and that disables the image items.
        sharing->setSession(session ? std::optional<SessionDetailData>(*session) : std::nullopt);
        sharing->setUser(facilities->login ? facilities->login() : QString(),
                         facilities->avatarUrl ? facilities->avatarUrl() : std::nullopt);
        sharing->setWebUrl(target->webURL());
    };
    QObject::connect(&workspace, &SessionWorkspaceContent::detailChanged, sharing, follow);
    // Runs once now, so a session that was already loaded before this first call is applied
    // without waiting for detailChanged.
    follow();
    return sharing;
}

} // namespace

SessionWorkspaceParts make(Facilities facilities)
{
    // Shared ownership keeps the facilities alive for as long as any of the returned lambdas is
    // held.
    auto shared = std::make_shared<Facilities>(std::move(facilities));
    SessionWorkspaceParts parts;
    parts.headerStrip = [](const SessionDetailData &session) -> QWidget * { return new SessionHeaderStrip(session); };
    parts.summary = [shared](const SessionDetailData &session,
                             std::function<void(const QString &promptId)> showInTimeline) -> QWidget * {
        // An empty showInTimeline function tells the view that prompts must not offer the
        // timeline, and then no connection is made.
        auto *view = new SessionSummaryView(session, bool(showInTimeline), shared->summary);
        if (showInTimeline)
            QObject::connect(view, &SessionSummaryView::showInTimelineRequested, view, std::move(showInTimeline));
        return view;
    };
    parts.updateSummary = [](QWidget &page, const SessionDetailData &session) {
        // A page that this factory did not create fails the qobject_cast and is left unchanged.
        if (auto *view = qobject_cast<SessionSummaryView *>(&page))
            view->setSession(session);
    };
    parts.infoGrid = [shared](const SessionDetailData &session) -> QWidget * {
        return new SessionInfoGrid(session, shared->summary);
    };
    if (!shared->summary.opener)
        return parts; // the share menu's link items need the browser opener
    parts.shareMenu = [shared](SessionWorkspaceContent &workspace) -> QWidget * {
        return sharingOf(workspace, shared)->shareMenu(&workspace);
    };
    parts.shareImage = [shared](SessionWorkspaceContent &workspace) {
        SessionSharing *sharing = sharingOf(workspace, shared);
        // The user is read again just before presenting, because the login or avatar may have
        // changed since the last detailChanged.
        sharing->setUser(shared->login ? shared->login() : QString(),
                         shared->avatarUrl ? shared->avatarUrl() : std::nullopt);
        sharing->shareImage();
    };
    parts.saveImage = [shared](SessionWorkspaceContent &workspace) {
        SessionSharing *sharing = sharingOf(workspace, shared);
        sharing->setUser(shared->login ? shared->login() : QString(),
                         shared->avatarUrl ? shared->avatarUrl() : std::nullopt);
        sharing->saveImage();
    };
    return parts;
}

} // namespace SessionSummaryParts
