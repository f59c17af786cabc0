#pragma once

#include "EmptyStateView.h"

#include "Stores/PageState.h"

#include <QCoroTask>
#include <QPointer>
#include <QWidget>

#include <functional>

class ErrorBanner;
class ErrorStateView;
class LoadableResourceBase;
class QStackedLayout;
class QVBoxLayout;

// Shows a screen's data through its load state: a redacted skeleton while loading, the error
// state with "Retry" and "Copy Error", the empty state of the screen's preset, or the screen's
// content. When bound to a resource, a failed background refresh shows a dismissible banner
// above the content. The screen owns it and hands it its content and skeleton widgets.
class LoadStateView : public QWidget
{
    Q_OBJECT

public:
    using Retry = std::function<QCoro::Task<>()>;

    // Without a skeleton the generic LoadingPlaceholder is shown while loading.
    LoadStateView(EmptyStatePreset empty, QWidget *content, QWidget *skeleton = nullptr, QWidget *parent = nullptr);

    // Replaces the empty state's preset (a list that becomes filtered shows another one).
    void setEmptyPreset(EmptyStatePreset empty);
    // The screen's own empty view (one with its actions) instead of the preset's; taken over.
    void setEmptyView(QWidget *view);
    // Shows this state; the message is the error state's text.
    void setState(PageStateKind kind, const QString &errorMessage = {});
    // Offered by the error state's "Retry"; none leaves the button out.
    void setRetry(Retry retry);
    // The refresh banner's retry instead of the resource's own refresh (a store that adopts
    // what it loads).
    void setRefreshRetry(Retry retry) { m_refreshRetry = std::move(retry); }
    // Follows the resource's state, retries with its refresh and shows its refresh error above
    // the content.
    void setResource(LoadableResourceBase *resource);
    // Follows the resource's state and retries with its refresh, without a refresh banner (for
    // lists loaded in pages, whose load-more errors the screen shows itself).
    void followState(LoadableResourceBase *resource);
    // Retries with the followed resource's cached load instead of its refresh: the load the
    // screen started with, which the cache may already answer.
    void retryWithCachedLoad();
    // Runs the screen's own actions for the set-up-needed empty state's requests; an empty one
    // leaves its request unanswered.
    void routeSetUpRequests(std::function<void()> openSetUp, std::function<void()> openDocs);

    PageStateKind stateKind() const { return m_kind; }
    QWidget *currentView() const;
    ErrorBanner *refreshBanner() const { return m_banner; }

Q_SIGNALS:
    // From the set-up-needed empty state; the screen routes them (routeSetUpRequests).
    void setUpThisMacRequested();
    void openDocsRequested();

protected:
    void changeEvent(QEvent *event) override;

private:
    void bindState(LoadableResourceBase *resource);
    void syncFromResource();
    void updateBanner();
    void showError(const QString &message);
    static QString errorTitle();

    EmptyStatePreset m_emptyPreset;
    QStackedLayout *m_stack;
    QWidget *m_skeleton;
    QWidget *m_contentPage;
    QVBoxLayout *m_contentLayout;
    QWidget *m_emptyView = nullptr;
    bool m_screenEmptyView = false;
    ErrorStateView *m_errorView = nullptr;
    QWidget *m_bannerInset;
    ErrorBanner *m_banner = nullptr;
    Retry m_retry;
    Retry m_refreshRetry;
    QPointer<LoadableResourceBase> m_resource;
    bool m_showsBanner = false;
    PageStateKind m_kind = PageStateKind::Loading;
    QString m_errorMessage;
};
