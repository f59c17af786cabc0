#pragma once

#include "ScopedConnections.h"
#include "WhileAlive.h"

#include <QCoroTask>
#include <QPointer>
#include <QWidget>

#include <functional>

class ErrorBanner;
class PagedResourceBase;
class QVBoxLayout;

// The failure strip of a paged list: one banner at most, a failed refresh winning over a
// failed next page, with Retry (a refresh, or the next page again) and dismiss (clears that
// error). Follows the resource's errors by itself. A child of the screen's page.
class PagedFailureBanner : public QWidget
{
    Q_OBJECT

public:
    using LoadMore = std::function<QCoro::Task<>()>;

    PagedFailureBanner(PagedResourceBase *resource, LoadMore loadMore, QWidget *parent = nullptr);

    // For a PagedResource<Item, Cursor>, whose loadMore() the base does not know.
    template<typename Resource>
    explicit PagedFailureBanner(Resource *resource, QWidget *parent = nullptr)
        : PagedFailureBanner(resource, loadMoreAction(resource), parent)
    {
    }

    ~PagedFailureBanner() override;

    // Follows another resource from now on (a screen whose store replaces its resource when a
    // filter changes); the banner of the old one goes.
    void setResource(PagedResourceBase *resource, LoadMore loadMore);
    template<typename Resource>
    void setResource(Resource *resource)
    {
        setResource(resource, loadMoreAction(resource));
    }

    ErrorBanner *banner() const;
    // The object name (else the banner's own) and margins each new banner gets.
    void setBannerStyle(const QString &objectName, const QMargins &margins);
    // Off where the screen shows a failed refresh elsewhere (its load state's own banner).
    void setShowsRefreshFailure(bool shows);

private:
    void sync();

    QPointer<PagedResourceBase> m_resource;
    LoadMore m_loadMore;
    ScopedConnections m_connections;
    QVBoxLayout *m_layout;
    QPointer<ErrorBanner> m_banner;
    QString m_bannerName;
    QMargins m_bannerMargins;
    bool m_showsRefreshFailure = true;
};
