/*
 * Switches a stacked layout between a skeleton, an error view, an empty view and the content page
 * to match a loadable resource's state. It also shows a refresh-error banner above the content.
 * bindState routes each stateChanged through syncFromResource to setState, and each
 * refreshErrorChanged to updateBanner. The empty and error views are made lazily and replaced when
 * presets, retries or messages change. setResource shows the banner; followState never does.
 */
#include "LoadStateView.h"

#include "DetachedTask.h"
#include "ErrorBanner.h"
#include "ErrorStateView.h"
#include "Layouts.h"
#include "LoadingPlaceholder.h"
#include "RedactedView.h"
#include "Stores/LoadableResourceBase.h"

#include <QEvent>
#include <QStackedLayout>
#include <QVBoxLayout>

LoadStateView::LoadStateView(EmptyStatePreset empty, QWidget *content, QWidget *skeleton, QWidget *parent)
    : QWidget(parent)
    , m_emptyPreset(std::move(empty))
{
    setObjectName(QStringLiteral("loadStateView"));
    m_stack = new QStackedLayout(this);
    // A null skeleton falls back to a generic LoadingPlaceholder; the skeleton page stays current
    // until a state arrives.
    m_skeleton = new RedactedView(skeleton ? skeleton : new LoadingPlaceholder, this);
    // A stack is as wide as its widest page, shown or not: the skeleton gives way, so a
    // loading placeholder never holds a window wider than its loaded content needs.
    QSizePolicy skeletonPolicy = m_skeleton->sizePolicy();
    skeletonPolicy.setHorizontalPolicy(QSizePolicy::Ignored);
    m_skeleton->setSizePolicy(skeletonPolicy);
    m_stack->addWidget(m_skeleton);

    m_contentPage = new QWidget(this);
    m_contentPage->setObjectName(QStringLiteral("contentPage"));
    m_contentLayout = Layouts::column(m_contentPage, 0);
    // The refresh banner sits above the content, inset 24 at the sides and 12 at the top.
    m_bannerInset = new QWidget(m_contentPage);
    Layouts::column(m_bannerInset, -1, QMargins(24, 12, 24, 0));
    m_bannerInset->hide();
    m_contentLayout->addWidget(m_bannerInset);
    m_contentLayout->addWidget(content, 1);
    m_stack->addWidget(m_contentPage);
    m_stack->setCurrentWidget(m_skeleton);
}

QWidget *LoadStateView::currentView() const
{
    return m_stack->currentWidget();
}

void LoadStateView::setRetry(Retry retry)
{
    m_retry = std::move(retry);
    // An error view already on screen holds the old retry, so it is rebuilt with the current
    // message to take the new one.
    if (m_kind == PageStateKind::Error)
        showError(m_errorMessage);
}

void LoadStateView::setEmptyPreset(EmptyStatePreset empty)
{
    m_emptyPreset = std::move(empty);
    // Only a view built here from the preset is replaced; a screen's own view from setEmptyView
    // stays. With no view built yet, the new preset waits for the next Empty state.
    if (!m_emptyView || m_screenEmptyView)
        return;
    // The old view may be running its own reset action right now.
    m_stack->removeWidget(m_emptyView);
    m_emptyView->hide();
    m_emptyView->deleteLater();
    m_emptyView = nullptr;
    // Going through setState builds a fresh view from the new preset and shows it.
    if (m_kind == PageStateKind::Empty)
        setState(PageStateKind::Empty);
}

void LoadStateView::setEmptyView(QWidget *view)
{
    if (m_emptyView) {
        m_stack->removeWidget(m_emptyView);
        m_emptyView->hide();
        m_emptyView->deleteLater();
    }
    m_emptyView = view;
    m_screenEmptyView = true;
    m_stack->addWidget(view);
    if (m_kind == PageStateKind::Empty)
        m_stack->setCurrentWidget(view);
}

void LoadStateView::setState(PageStateKind kind, const QString &errorMessage)
{
    // A repeat of the same error while a view exists keeps that view instead of resetting it. For
    // example, two stateChanged signals carrying one message rebuild nothing.
    const bool sameError = kind == PageStateKind::Error && m_kind == kind && errorMessage == m_errorMessage && m_errorView;
    m_kind = kind;
    m_errorMessage = errorMessage;
    switch (kind) {
    case PageStateKind::Loading:
        m_stack->setCurrentWidget(m_skeleton);
        break;
    case PageStateKind::Error:
        if (!sameError)
            showError(errorMessage);
        break;
    case PageStateKind::Empty:
        // The built view's set-up and docs requests are forwarded as this widget's signals, which
        // routeSetUpRequests connects to handlers.
        if (!m_emptyView) {
            auto *view = new EmptyStateView(m_emptyPreset, this);
            connect(view, &EmptyStateView::setUpThisMacRequested, this, &LoadStateView::setUpThisMacRequested);
            connect(view, &EmptyStateView::openDocsRequested, this, &LoadStateView::openDocsRequested);
            m_emptyView = view;
            m_stack->addWidget(m_emptyView);
        }
        m_stack->setCurrentWidget(m_emptyView);
        break;
    case PageStateKind::Loaded:
        m_stack->setCurrentWidget(m_contentPage);
        break;
    }
}

QString LoadStateView::errorTitle()
{
    return tr("Couldn't Load");
}

void LoadStateView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The message came from the store in the language of its failure; the title is this view's.
    if (event->type() == QEvent::LanguageChange && m_errorView)
        m_errorView->setTitle(errorTitle());
}

void LoadStateView::showError(const QString &message)
{
    // A fresh view each time, so its retrying flag starts cleared.
    if (m_errorView)
        m_errorView->deleteLater();
    m_errorView = new ErrorStateView(errorTitle(), message, m_retry, this);
    m_stack->addWidget(m_errorView);
    m_stack->setCurrentWidget(m_errorView);
}

void LoadStateView::bindState(LoadableResourceBase *resource)
{
    // Rebinding drops every connection from the previous resource to this view, so its later
    // signals no longer change the state.
    if (m_resource)
        disconnect(m_resource, nullptr, this, nullptr);
    m_resource = resource;
    // The retry defaults to the resource's refresh; retryWithCachedLoad can replace it afterwards.
    m_retry = refreshAction(*resource);
    connect(resource, &LoadableResourceBase::stateChanged, this, &LoadStateView::syncFromResource);
    connect(resource, &LoadableResourceBase::refreshErrorChanged, this, &LoadStateView::updateBanner);
    syncFromResource();
}

void LoadStateView::setResource(LoadableResourceBase *resource)
{
    m_showsBanner = true;
    bindState(resource);
    updateBanner();
}

void LoadStateView::followState(LoadableResourceBase *resource)
{
    m_showsBanner = false;
    bindState(resource);
    updateBanner();
}

void LoadStateView::routeSetUpRequests(std::function<void()> openSetUp, std::function<void()> openDocs)
{
    if (openSetUp)
        connect(this, &LoadStateView::setUpThisMacRequested, this, std::move(openSetUp));
    if (openDocs)
        connect(this, &LoadStateView::openDocsRequested, this, std::move(openDocs));
}

void LoadStateView::retryWithCachedLoad()
{
    setRetry(loadCachedAction(*m_resource));
}

void LoadStateView::syncFromResource()
{
    if (m_resource)
        setState(m_resource->stateKind(), m_resource->stateErrorMessage());
}

void LoadStateView::updateBanner()
{
    // With the banner off or no resource, the error counts as absent, so any banner goes and the
    // inset hides.
    const std::optional<StoreError> error = m_showsBanner && m_resource ? m_resource->refreshError() : std::nullopt;
    if (!error) {
        if (m_banner) {
            m_banner->deleteLater();
            m_banner = nullptr;
        }
        m_bannerInset->hide();
        return;
    }
    // An existing banner only takes the new message; its retry and dismiss stay as first built.
    if (m_banner) {
        m_banner->setMessage(error->message());
        return;
    }
    // The dismiss action holds a QPointer, so dismissing after the resource is gone does nothing.
    QPointer<LoadableResourceBase> weak(m_resource);
    // When m_refreshRetry is set, it replaces the resource's refresh as the banner's retry.
    m_banner = new ErrorBanner(
        error->message(), m_refreshRetry ? m_refreshRetry : refreshAction(*m_resource),
        [weak] {
            if (weak)
                weak->setRefreshError(std::nullopt);
        },
        m_bannerInset);
    m_bannerInset->layout()->addWidget(m_banner);
    m_bannerInset->show();
}

#include "moc_LoadStateView.cpp"
