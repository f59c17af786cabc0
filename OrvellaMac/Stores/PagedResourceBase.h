#pragma once

#include "LoadableResourceBase.h"

#include <optional>

// The part of PagedResource<Item, Cursor> that depends on neither type: the total count, the
// next-page flag and error, the policy next pages are fetched with, and the writes around a
// first page and a next page. A first page is this resource's load (loadCached, refresh,
// loadIfNeeded); loadMore() lives in the template, which knows the cursor. Owned by a store.
//
// Change rule: stateChanged() and nextCursorChanged() are emitted on every write; the others
// only on a real change.
class PagedResourceBase : public LoadableResourceBase
{
    Q_OBJECT
    Q_PROPERTY(bool isLoadingMore READ isLoadingMore NOTIFY isLoadingMoreChanged)

public:
    ~PagedResourceBase() override;

    std::optional<qint64> totalCount() const { return m_totalCount; }
    bool isLoadingMore() const { return m_isLoadingMore; }
    std::optional<StoreError> loadMoreError() const { return m_loadMoreError; }
    virtual bool hasNextCursor() const = 0;
    // The policy of the last stored first page; next pages are fetched with it.
    FetchPolicy pagePolicy() const { return m_pagePolicy; }
    // From the start of a first page until its end, while that load is current.
    bool isLoadingFirstPage() const { return m_isLoadingFirstPage; }
    // How many items the list held before the last write of the state when that write appended
    // a page behind them (those items unchanged, in place); -1 when it replaced the list. Views
    // read it while stateChanged() is announced, to insert only the new items.
    qsizetype appendedFrom() const { return m_appendedFrom; }

    void setTotalCount(std::optional<qint64> totalCount);
    void setIsLoadingMore(bool loadingMore);
    void setLoadMoreError(std::optional<StoreError> error);

    // Back to the initial state: the running load is cancelled, every field at its start value
    // (state loading, no cursor, no count, no flags, no errors, pagePolicy cached).
    void reset() override;

Q_SIGNALS:
    void totalCountChanged();
    void isLoadingMoreChanged();
    void loadMoreErrorChanged();
    void nextCursorChanged();

protected:
    explicit PagedResourceBase(QString itemTypeName, QObject *parent);

    virtual void clearNextCursor() = 0;

    // Whether a next page may start: no first page and no next page loading, a page shown,
    // and a next cursor.
    bool canLoadMore() const;

    void beginLoad(FetchPolicy policy) override;
    // After a current first page was stored: its policy is kept, the date set, errors cleared.
    void applyFirstPageSuccess(FetchPolicy policy);
    void finishLoad(qint64 generation) override;

    // Called by the typed state on each replacing write.
    void stateReplaced() { m_appendedFrom = -1; }
    void setAppendedFrom(qsizetype count) { m_appendedFrom = count; }

    void beginMorePage();
    void applyMorePageFailure(const std::exception_ptr &error, qint64 generation, const std::stop_token &stop);
    void finishMorePage(qint64 generation);

private:
    std::optional<qint64> m_totalCount;
    bool m_isLoadingMore = false;
    std::optional<StoreError> m_loadMoreError;
    FetchPolicy m_pagePolicy = FetchPolicy::Cached;
    bool m_isLoadingFirstPage = false;
    qsizetype m_appendedFrom = -1;
};
