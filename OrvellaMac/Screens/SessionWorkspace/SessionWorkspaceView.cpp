/*
 * Hosts one session's workspace on top of StoreHostBase. `build` returns the builder that the host
 * runs each time it makes content, and so again after every rebuild. The builder fetches the
 * session's detail and timeline stores from the registry, hands them to a new
 * SessionWorkspaceContent and keeps them alive through `keepAlive`. A shared Resumption carries
 * the last shown tab and the locale choice from one content to the next. The view reconnects its
 * signals to each new content and publishes the selected session while shown.
 */
#include "SessionWorkspaceView.h"

#include "SessionWorkspaceContent.h"

#include "Stores/MacStoreRegistry.h"
#include "Stores/Sessions/SessionDetailStore.h"
#include "Stores/Timeline/SessionTimelineStore.h"
#include "UI/FocusedValues.h"

#include <utility>


namespace {

// What a rebuilt content (after a switch of language, say) starts from: the tab the person was
// on rather than the one the workspace opened with, no prompt to scroll to again, and the
// interface's locale of the moment when the workspace was given the interface's locale.
struct Resumption
{
    // The content's tab, updated on every tab change so that a rebuild reopens on the same tab.
    SessionTab tab;
    std::optional<QString> focusPromptId;
    bool followsInterfaceLocale;
};

StoreHostBase::Build build(MacStoreRegistry &registry, QString id, SessionTab tab, std::optional<QString> focusPromptId,
                           SessionWorkspaceContext context)
{
    // When the caller passed the interface's locale, each build takes QLocale() afresh, so a
    // rebuilt content follows a new language; otherwise the given locale is kept.
    const bool followsInterface = context.locale == QLocale();
    auto resumption = std::make_shared<Resumption>(Resumption {tab, std::move(focusPromptId), followsInterface});
    // The builder is `mutable` because it rewrites its own copy of `context.locale`. It captures
    // `registry` by reference, so the registry must outlive the host.
    return [&registry, id = std::move(id), resumption, context = std::move(context)](std::shared_ptr<void> &keepAlive) mutable
           -> QWidget * {
        if (resumption->followsInterfaceLocale)
            context.locale = QLocale();
        // The user id is read from the keychain when a store is made, not from the current user.
        auto userId = [&context] { return context.storedUserId ? context.storedUserId() : std::nullopt; };
        auto detail = registry.store<SessionDetailStore>(SessionDetailStore::registryKey(id), [&id, &context, &userId] {
            return new SessionDetailStore(id, *context.client, userId());
        });
        auto timeline = registry.store<SessionTimelineStore>(SessionTimelineStore::registryKey(id), [&id, &context, &userId] {
            return new SessionTimelineStore(*context.client, userId(), id);
        });
        // Gives the host shared ownership of both stores for as long as it keeps `keepAlive`,
        // apart from the content's own references.
        keepAlive = std::make_shared<std::pair<std::shared_ptr<SessionDetailStore>, std::shared_ptr<SessionTimelineStore>>>(
            detail, timeline);
        // `std::exchange` leaves the focus prompt empty after the first build, so a rebuilt
        // content does not scroll to that prompt again.
        auto *content = new SessionWorkspaceContent(std::move(detail), std::move(timeline), resumption->tab,
                                                    std::exchange(resumption->focusPromptId, std::nullopt), context);
        // Records the tab the content actually chose. `initialTab` forces the Timeline when a
        // prompt is focused, and a refused Timeline leaves another tab.
        resumption->tab = content->tab();
        // The content is the connection's context, so this update ends when that content is
        // destroyed.
        QObject::connect(content, &SessionWorkspaceContent::tabChanged, content,
                         [content, resumption] { resumption->tab = content->tab(); });
        return content;
    };
}

} // namespace

// `build` takes its own copy of `sessionId` while the base class is constructed, which happens
// before `m_sessionId` moves the string. Reordering these would hand `build` an emptied id.
SessionWorkspaceView::SessionWorkspaceView(MacStoreRegistry &registry, QString sessionId, SessionTab tab,
                                           std::optional<QString> focusPromptId, SessionWorkspaceContext context,
                                           QWidget *parent)
    : StoreHostBase(registry, build(registry, sessionId, tab, std::move(focusPromptId), std::move(context)), parent)
    , m_sessionId(std::move(sessionId))
{
    setObjectName(QStringLiteral("sessionWorkspaceView"));
    // Each replacement content gets its signals connected here. The call that follows covers the
    // content the base constructor made.
    connect(this, &StoreHostBase::contentReplaced, this, &SessionWorkspaceView::followContent);
    followContent();
}

SessionWorkspaceContent *SessionWorkspaceView::content() const
{
    return qobject_cast<SessionWorkspaceContent *>(StoreHostBase::content());
}

void SessionWorkspaceView::followContent()
{
    if (SessionWorkspaceContent *shown = content()) {
        connect(shown, &SessionWorkspaceContent::titleChanged, this, &SessionWorkspaceView::titleChanged);
        connect(shown, &SessionWorkspaceContent::openWindowRequested, this, &SessionWorkspaceView::openWindowRequested);
    }
    // Emitted even when no SessionWorkspaceContent is shown, so listeners always read the title
    // again after a replacement.
    Q_EMIT titleChanged();
}

void SessionWorkspaceView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The session id, not the loaded detail, is published, so it is on offer in every load state.
    FocusedValues::of(this)->publishSelectedSession(this, SelectedSessionValue{m_sessionId});
}

void SessionWorkspaceView::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // Withdraws exactly what `showEvent` published for this view.
    FocusedValues::of(this)->withdrawSelectedSession(this);
}

#include "moc_SessionWorkspaceView.cpp"
