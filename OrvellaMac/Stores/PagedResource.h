#pragma once

#include "Page.h"
#include "PagedResourceBase.h"
#include "ResourceSupport.h"
#include "TypedResource.h"

#include <QHashFunctions>
#include <QSet>

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace PagedResourceDetail {

// An item's identifier: its `id` member, its id() accessor, or the `id` member or id() accessor
// of the item it points to.
template<typename Item>
decltype(auto) itemId(const Item &item)
{
    if constexpr (requires { item.id(); })
        return item.id();
    else if constexpr (requires { item->id(); })
        return item->id();
    else if constexpr (requires { item->id; })
        return (item->id); // a shared item (std::shared_ptr<const T>)
    else
        return (item.id);
}

// The hash an item's id is remembered by (qHash with a fixed seed, so it is the same for every
// resource and run).
template<typename Item>
std::size_t itemIdHash(const Item &item)
{
    return qHash(itemId(item), std::size_t(0));
}

} // namespace PagedResourceDetail

// The observable holder of a list that the service delivers in pages, each page naming the
// cursor of the next. Owned by a store, which supplies the page fetch; never starts a load by
// itself.
//
// A first page (loadCached, refresh, loadIfNeeded) replaces the list and its cursor and count;
// loadMore() asks for the page after `nextCursor` and appends only items whose id is new (the
// first occurrence wins). A next page without items ends the paging; a failed next page keeps
// the list and the cursor, so the same page is asked for again. Superseded answers are dropped
// and cancellations are never errors, as for LoadableResource.
template<typename Item, typename Cursor>
class PagedResource : public TypedResource<PagedResourceBase, std::vector<Item>>
{
public:
    using Items = std::vector<Item>;
    using PageType = Page<Item, Cursor>;
    // Fetches one page: no cursor asks for the first. Gets the load's own stop token.
    using Fetch = std::function<QCoro::Task<PageType>(std::optional<Cursor> cursor, FetchPolicy policy,
                                                      std::stop_token stop)>;

    PagedResource(QString itemTypeName, Fetch fetch, QObject *parent = nullptr)
        : TypedResource<PagedResourceBase, Items>(std::move(itemTypeName), parent)
        , m_fetch(std::move(fetch))
    {
    }

    std::optional<Cursor> nextCursor() const { return m_nextCursor; }
    // Announced on every write.
    void setNextCursor(std::optional<Cursor> cursor)
    {
        m_nextCursor = std::move(cursor);
        Q_EMIT this->nextCursorChanged();
    }

    bool hasNextCursor() const override { return m_nextCursor.has_value(); }

    // Loads the page after `nextCursor`, with the policy of the last stored first page, when no
    // first page and no next page is loading, a page is shown and a cursor is left; otherwise
    // ends at once. Never throws.
    QCoro::Task<> loadMore(std::stop_token stop = {})
    {
        if (!this->canLoadMore())
            return ResourceSupport::nothingToDo();
        const Cursor cursor = *m_nextCursor;
        const FetchPolicy policy = this->pagePolicy();
        return startMorePage(cursor, policy, std::move(stop));
    }

    // Marks the loaded items with these ids read or unread in place (an optimistic edit and
    // its undo); the order, the length and the total count stay. Nothing when no page is shown.
    template<typename IdSet>
        requires requires(Item &item, const IdSet &ids) {
            item.isRead = true;
            { ids.contains(PagedResourceDetail::itemId(item)) } -> std::convertible_to<bool>;
        }
    void setReadFlagForNotifications(const IdSet &ids, bool isRead)
    {
        if (!this->state().hasValue())
            return;
        Items items = *this->state().value();
        for (Item &item : items) {
            if (ids.contains(PagedResourceDetail::itemId(item)))
                item.isRead = isRead;
        }
        this->setState(items.empty() ? PageState<Items>::empty() : PageState<Items>::loaded(std::move(items)));
    }

protected:
    QCoro::Task<> load(FetchPolicy policy, qint64 generation, std::stop_token stop) override
    {
        QPointer<PagedResourceBase> guard(this);
        this->beginLoad(policy);

        const Fetch fetch = m_fetch; // outlives the resource while the fetch runs
        auto fetched = co_await ResourceSupport::settle(fetch(std::nullopt, policy, stop));
        if (!guard)
            co_return;

        if (fetched.error) {
            this->applyFailure(fetched.error, generation, stop);
            co_return;
        }
        if (this->isCurrent(generation)) {
            PageType &page = *fetched.value;
            this->setNextCursor(std::move(page.nextCursor));
            this->setTotalCount(page.totalCount);
            // A first page is kept exactly as delivered, repeated ids included.
            this->setState(page.items.empty() ? PageState<Items>::empty()
                                              : PageState<Items>::loaded(std::move(page.items)));
            this->applyFirstPageSuccess(policy);
        }
        this->finishLoad(generation);
    }

    void clearNextCursor() override { this->setNextCursor(std::nullopt); }

private:
    QCoro::Task<> startMorePage(Cursor cursor, FetchPolicy policy, std::stop_token stop)
    {
        return ResourceSupport::runWeakly(
            this->mutableCoordinator(), this,
            [cursor, policy](PagedResource &resource, qint64 generation, std::stop_token loadStop) {
                return resource.loadMorePage(cursor, policy, generation, std::move(loadStop));
            },
            std::move(stop));
    }

    QCoro::Task<> loadMorePage(Cursor cursor, FetchPolicy policy, qint64 generation, std::stop_token stop)
    {
        QPointer<PagedResourceBase> guard(this);
        this->beginMorePage();

        const Fetch fetch = m_fetch;
        auto fetched = co_await ResourceSupport::settle(fetch(cursor, policy, stop));
        if (!guard)
            co_return;

        if (fetched.error)
            this->applyMorePageFailure(fetched.error, generation, stop);
        else if (this->isCurrent(generation) && this->state().hasValue())
            appendPage(std::move(*fetched.value));
        this->finishMorePage(generation);
    }

    void appendPage(PageType page)
    {
        const bool pageWasEmpty = page.items.empty();
        // The items already shown stay where they are: only the page's new items are moved in.
        // The ids seen so far are kept from page to page while nothing else wrote the state, so
        // a long list is not hashed whole again for each page.
        const bool knownIdsCurrent = m_knownIdsWrites == this->stateWrites();
        this->editLoadedValue([this, &page, knownIdsCurrent](Items &items) {
            this->setAppendedFrom(qsizetype(items.size()));
            if (!knownIdsCurrent) {
                m_knownIdHashes.clear();
                m_knownIdHashes.reserve(qsizetype(items.size() + page.items.size()));
                for (const Item &item : items)
                    m_knownIdHashes.insert(PagedResourceDetail::itemIdHash(item));
            }
            reserveForPage(items, page.items.size(), page.totalCount);
            for (Item &item : page.items) {
                if (rememberNewId(items, item))
                    items.push_back(std::move(item));
            }
        });
        m_knownIdsWrites = this->stateWrites();
        // A page without items ends the paging even when it names a further cursor.
        this->setNextCursor(pageWasEmpty ? std::nullopt : std::move(page.nextCursor));
        if (page.totalCount)
            this->setTotalCount(page.totalCount);
    }

    // Whether the item's id is not among `items`, remembering its hash when it is new. A hash
    // seen before is an id shown already (a repeat, most likely from the pages just appended, so
    // the items are searched from the end) or, rarely, another id that hashes alike.
    bool rememberNewId(const Items &items, const Item &item)
    {
        const std::size_t hash = PagedResourceDetail::itemIdHash(item);
        if (!m_knownIdHashes.contains(hash)) {
            m_knownIdHashes.insert(hash);
            return true;
        }
        const auto &id = PagedResourceDetail::itemId(item);
        return std::none_of(items.rbegin(), items.rend(),
                            [&id](const Item &shown) { return PagedResourceDetail::itemId(shown) == id; });
    }

    // A list whose whole length the service reports grows by doubling only up to that length:
    // doubling past it would keep up to twice the items' room, and the last growth would hold
    // the old and the doubled buffer at once.
    static void reserveForPage(Items &items, std::size_t pageSize, const std::optional<qint64> &totalCount)
    {
        const std::size_t needed = items.size() + pageSize;
        if (needed <= items.capacity() || !totalCount || *totalCount <= 0)
            return;
        const std::size_t total = std::max(needed, std::size_t(*totalCount));
        items.reserve(std::clamp(2 * items.capacity(), needed, total));
    }

    std::optional<Cursor> m_nextCursor;
    const Fetch m_fetch;
    // The hashes of the loaded items' ids as of the state write numbered m_knownIdsWrites: 8
    // bytes an item, where a set of the ids themselves held a node of about 48 bytes each.
    QSet<std::size_t> m_knownIdHashes;
    quint64 m_knownIdsWrites = 0;
};
