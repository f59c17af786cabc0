/*
 * Keeps at most one error banner in sync with a paged resource. setResource swaps the connections
 * to the resource's refresh and load-more error signals, and both signals trigger the same full
 * rebuild in sync. A refresh error wins while refresh failures are shown; otherwise a load-more
 * error is shown. Dismissing the banner clears that error on the resource. The name and margins
 * from setBannerStyle are applied to every banner sync builds.
 */
#include "PagedFailureBanner.h"

#include "DetachedTask.h"
#include "ErrorBanner.h"

#include "Stores/PagedResourceBase.h"

#include <QVBoxLayout>

#include <utility>

PagedFailureBanner::PagedFailureBanner(PagedResourceBase *resource, LoadMore loadMore, QWidget *parent)
    : QWidget(parent), m_layout(new QVBoxLayout(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    setResource(resource, std::move(loadMore));
}

PagedFailureBanner::~PagedFailureBanner() = default;

void PagedFailureBanner::setResource(PagedResourceBase *resource, LoadMore loadMore)
{
    m_resource = resource;
    m_loadMore = std::move(loadMore);
    m_connections.replace({
        connect(resource, &LoadableResourceBase::refreshErrorChanged, this, &PagedFailureBanner::sync),
        connect(resource, &PagedResourceBase::loadMoreErrorChanged, this, &PagedFailureBanner::sync),
    });
    sync();
}

ErrorBanner *PagedFailureBanner::banner() const
{
    return m_banner;
}

void PagedFailureBanner::setBannerStyle(const QString &objectName, const QMargins &margins)
{
    m_bannerName = objectName;
    m_bannerMargins = margins;
    if (m_banner) {
        m_banner->setObjectName(objectName);
        m_banner->setContentsMargins(margins);
    }
}

void PagedFailureBanner::setShowsRefreshFailure(bool shows)
{
    // std::exchange returns the old value, so sync runs only when the setting actually changes.
    if (std::exchange(m_showsRefreshFailure, shows) != shows)
        sync();
}

void PagedFailureBanner::sync()
{
    // The banner may be inside its own dismiss click: it goes once that has returned.
    if (m_banner) {
        m_layout->removeWidget(m_banner);
        m_banner->hide();
        m_banner->deleteLater();
        m_banner = nullptr;
    }
    if (!m_resource)
        return;
    // The dismiss lambdas hold a QPointer, so a dismiss after the resource is gone does nothing.
    QPointer<PagedResourceBase> resource = m_resource;
    // With refresh failures hidden this branch never fires, and a load-more error shows even while
    // a refresh error is set.
    if (const auto error = m_showsRefreshFailure ? resource->refreshError() : std::nullopt) {
        m_banner = new ErrorBanner(
            error->message(), refreshAction(*resource),
            [resource] {
                if (resource)
                    resource->setRefreshError(std::nullopt);
            });
    } else if (const auto error = resource->loadMoreError()) {
        // This banner's retry is the screen's load-more callback, not the resource's refresh.
        m_banner = new ErrorBanner(error->message(), m_loadMore, [resource] {
            if (resource)
                resource->setLoadMoreError(std::nullopt);
        });
    } else {
        return;
    }
    // An empty name leaves the banner's own object name in place, while the margins are always
    // applied.
    if (!m_bannerName.isEmpty())
        m_banner->setObjectName(m_bannerName);
    m_banner->setContentsMargins(m_bannerMargins);
    // The banner is built without a parent; adding it to the layout reparents it to this widget.
    m_layout->addWidget(m_banner);
}

#include "moc_PagedFailureBanner.cpp"
