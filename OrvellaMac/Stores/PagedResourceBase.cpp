/*
 * Implements the type-independent half of a paged resource: the total count, the next-page flag
 * and error, and the steps around each kind of page. A first page runs beginLoad,
 * applyFirstPageSuccess once it is stored, then finishLoad. A next page runs beginMorePage,
 * applyMorePageFailure on an error, then finishMorePage. Both end steps act only while their
 * generation is current. canLoadMore reads both loading flags.
 */
#include "PagedResourceBase.h"

#include "ResourceSupport.h"

#include "Core/PropertyChange.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcPagedResource, "PagedResource")

PagedResourceBase::PagedResourceBase(QString itemTypeName, QObject *parent)
    : LoadableResourceBase(itemTypeName, &lcPagedResource, itemTypeName + QStringLiteral(" page"), parent)
{
}

PagedResourceBase::~PagedResourceBase() = default;

void PagedResourceBase::setTotalCount(std::optional<qint64> totalCount)
{
    assignProperty(this, m_totalCount, totalCount, &PagedResourceBase::totalCountChanged);
}

void PagedResourceBase::setIsLoadingMore(bool loadingMore)
{
    assignProperty(this, m_isLoadingMore, loadingMore, &PagedResourceBase::isLoadingMoreChanged);
}

void PagedResourceBase::setLoadMoreError(std::optional<StoreError> error)
{
    assignProperty(this, m_loadMoreError, std::move(error), &PagedResourceBase::loadMoreErrorChanged);
}

void PagedResourceBase::reset()
{
    cancelLoad();
    setStateLoading();
    setTotalCount(std::nullopt);
    setIsRefreshing(false);
    setIsLoadingMore(false);
    setLastUpdated(std::nullopt);
    setLoadError(std::nullopt);
    setRefreshError(std::nullopt);
    setLoadMoreError(std::nullopt);
    clearNextCursor();
    // These two fields have no notify signal, so they are assigned directly rather than through
    // assignProperty.
    m_pagePolicy = FetchPolicy::Cached;
    m_isLoadingFirstPage = false;
}

bool PagedResourceBase::canLoadMore() const
{
    // Example: once a first page with a cursor is shown, this is true. From beginLoad until the
    // current finishLoad, m_isLoadingFirstPage makes it false, so this check never allows a next
    // page during a refresh.
    return !m_isLoadingFirstPage && !m_isLoadingMore && hasValue() && hasNextCursor();
}

void PagedResourceBase::beginLoad(FetchPolicy policy)
{
    LoadableResourceBase::beginLoad(policy);
    // A next page that was loading has just been cancelled by this load's generation.
    setIsLoadingMore(false);
    // This stays true until finishLoad sees this same generation, so the end of a superseded load
    // cannot clear it for a newer one.
    m_isLoadingFirstPage = true;
}

void PagedResourceBase::applyFirstPageSuccess(FetchPolicy policy)
{
    // This is set only on success, so a failed refresh leaves next pages fetched with the policy
    // of the page still shown.
    m_pagePolicy = policy;
    applySuccess();
    // A next-page error belonged to the list just replaced, so it is dropped along with it.
    setLoadMoreError(std::nullopt);
}

void PagedResourceBase::finishLoad(qint64 generation)
{
    LoadableResourceBase::finishLoad(generation);
    // A stale generation must not clear the flag, because a newer first page set it and is still
    // running.
    if (isCurrent(generation))
        m_isLoadingFirstPage = false;
}

void PagedResourceBase::beginMorePage()
{
    // The error of an earlier attempt is cleared as the new one starts, so the two are never shown
    // together.
    setIsLoadingMore(true);
    setLoadMoreError(std::nullopt);
}

void PagedResourceBase::applyMorePageFailure(const std::exception_ptr &error, qint64 generation,
                                             const std::stop_token &stop)
{
    // Only a failure that failureToReport turns into a StoreError is stored. Otherwise the
    // previous error value stays.
    if (std::optional<StoreError> storeError = failureToReport(error, generation, stop))
        setLoadMoreError(std::move(storeError));
}

void PagedResourceBase::finishMorePage(qint64 generation)
{
    // A stale next page must not clear the flag of a newer one that started after it.
    if (isCurrent(generation))
        setIsLoadingMore(false);
}

#include "moc_PagedResourceBase.cpp"
