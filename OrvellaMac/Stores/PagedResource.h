#pragma once

#include "IdHashSet.h"
#include "Page.h"
#include "PagedResourceBase.h"
#include "ResourceSupport.h"
#include "TypedResource.h"

#include <QHashFunctions>

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <type_traits>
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
//
// `ItemList` holds the loaded items: a std::vector, or for a list that grows long a std::deque,
// which appends a page without moving the items it holds. The ids loaded are remembered by
// their hashes, each page's as it is stored, so a page costs the same however long the list is.
template<typename Item, typename Cursor, typename ItemList = std::vector<Item>>
class PagedResource : public TypedResource<PagedResourceBase, ItemList>
{
public:
    using Items = ItemList;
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
        // The same ids: the hashes remembered stay those of the list, if they were.
        m_writingHashedList = m_knownIdsCurrent;
        this->setState(items.empty() ? PageState<Items>::empty() : PageState<Items>::loaded(std::move(items)));
        m_writingHashedList = false;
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
            storeFirstPage(std::move(page.items));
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

        if (!fetched.error && this->isCurrent(generation) && this->state().hasValue() && !m_knownIdsCurrent
            && this->state().value()->size() >= WorkerRelease::kOnWorkerFrom) {
            auto rehash = rehashOnWorker();
            co_await std::move(rehash);
            if (!guard)
                co_return;
        }
        if (fetched.error)
            this->applyMorePageFailure(fetched.error, generation, stop);
        else if (this->isCurrent(generation) && this->state().hasValue())
            appendPage(std::move(*fetched.value));
        this->finishMorePage(generation);
    }

    // A first page is kept exactly as delivered, repeated ids included; its ids are hashed as
    // it is stored, so the next page finds them remembered.
    void storeFirstPage(std::vector<Item> &&items)
    {
        IdHashSet hashes;
        for (const Item &item : items)
            hashes.add(PagedResourceDetail::itemIdHash(item));
        replaceKnownIds(std::move(hashes));
        m_writingHashedList = true;
        this->setState(items.empty() ? PageState<Items>::empty() : PageState<Items>::loaded(toItems(std::move(items))));
        m_writingHashedList = false;
    }

    static Items toItems(std::vector<Item> &&items)
    {
        if constexpr (std::is_same_v<Items, std::vector<Item>>) {
            return std::move(items);
        } else {
            Items list(std::make_move_iterator(items.begin()), std::make_move_iterator(items.end()));
            makeRoomToAppend(list);
            return list;
        }
    }

    // A std::deque made from a range keeps its blocks' addresses in a map with no room left, so
    // the first page appended would copy that map into a new one (megabytes of fresh pages at a
    // million items, 6-10 ms) within the frame that shows the page. A few items appended and
    // dropped here grow the map once, to the room a list grown page by page has.
    static void makeRoomToAppend(Items &list)
    {
        if constexpr (requires { list.emplace_back(); list.pop_back(); }) {
            if (list.size() < WorkerRelease::kOnWorkerFrom)
                return;
            // More items than one block of a std::deque holds (512 bytes in libstdc++).
            constexpr std::size_t kBeyondOneBlock = 64;
            for (std::size_t i = 0; i < kBeyondOneBlock; ++i)
                list.emplace_back();
            list.erase(list.end() - std::ptrdiff_t(kBeyondOneBlock), list.end());
        }
    }

    // The list's hashes again after a write this resource did not make itself (a store's
    // setState, a listener's write): the ids are read here, in one pass, and put into a set on
    // a worker, which was most of the time (64-95 ms at a million items). A write meanwhile
    // leaves the hashes stale, and the page's append hashes that list here.
    QCoro::Task<> rehashOnWorker()
    {
        QPointer<PagedResourceBase> guard(this);
        std::vector<std::size_t> hashes;
        const Items &items = *this->state().value();
        hashes.reserve(items.size());
        for (const Item &item : items)
            hashes.push_back(PagedResourceDetail::itemIdHash(item));
        const quint64 writes = m_writes;
        auto fill = IdHashSet::filledOnWorker(std::move(hashes));
        IdHashSet filled = co_await std::move(fill);
        if (!guard || m_writes != writes)
            co_return;
        replaceKnownIds(std::move(filled));
        m_knownIdsCurrent = true;
    }

    void appendPage(PageType page)
    {
        const bool pageWasEmpty = page.items.empty();
        // The items already shown stay where they are: only the page's new items are moved in,
        // and only their ids are hashed. The list is hashed whole again only after a write this
        // resource did not make itself, a long list's on a worker (rehashOnWorker).
        if (!m_knownIdsCurrent)
            rehashKnownIds();
        m_writingHashedList = true;
        this->editLoadedValue([this, &page](Items &items) {
            this->setAppendedFrom(qsizetype(items.size()));
            if constexpr (requires { items.capacity(); })
                reserveForPage(items, page.items.size(), page.totalCount);
            for (Item &item : page.items) {
                if (rememberNewId(items, item))
                    items.push_back(std::move(item));
            }
        });
        m_writingHashedList = false;
        // A page without items ends the paging even when it names a further cursor.
        this->setNextCursor(pageWasEmpty ? std::nullopt : std::move(page.nextCursor));
        if (page.totalCount)
            this->setTotalCount(page.totalCount);
    }

    // Whether the hashes follow the list: true after this resource's own writes (a first page,
    // an appended page, read flags), false after any other, including a listener's write made
    // while one of ours was announced.
    void stateWritten() override
    {
        ++m_writes;
        m_knownIdsCurrent = std::exchange(m_writingHashedList, false);
        if (!m_knownIdsCurrent)
            replaceKnownIds({});
    }

    void rehashKnownIds()
    {
        IdHashSet hashes;
        if (const Items *items = this->state().value()) {
            for (const Item &item : *items)
                hashes.add(PagedResourceDetail::itemIdHash(item));
        }
        replaceKnownIds(std::move(hashes));
        m_knownIdsCurrent = true;
    }

    // A long list's hashes are freed on a worker, as its items are.
    void replaceKnownIds(IdHashSet hashes)
    {
        IdHashSet replaced = std::exchange(m_knownIdHashes, std::move(hashes));
        if (replaced.segmentCount() > 1)
            WorkerRelease::release(std::make_shared<IdHashSet>(std::move(replaced)));
    }

    // Whether the item's id is not among `items`, remembering its hash when it is new. A hash
    // seen before is an id shown already (a repeat, most likely from the pages just appended, so
    // the items are searched from the end) or, rarely, another id that hashes alike.
    bool rememberNewId(const Items &items, const Item &item)
    {
        if (m_knownIdHashes.insert(PagedResourceDetail::itemIdHash(item)))
            return true;
        const auto &id = PagedResourceDetail::itemId(item);
        return std::none_of(items.rbegin(), items.rend(),
                            [&id](const Item &shown) { return PagedResourceDetail::itemId(shown) == id; });
    }

    // A list whose whole length the service reports grows by doubling only up to that length:
    // doubling past it would keep up to twice the items' room, and the last growth would hold
    // the old and the doubled buffer at once. Past a total the list already reaches (the count
    // reported is stale), it doubles again: growing by one page at a time would move every item
    // on every page.
    static void reserveForPage(Items &items, std::size_t pageSize, const std::optional<qint64> &totalCount)
    {
        const std::size_t needed = items.size() + pageSize;
        if (needed <= items.capacity() || !totalCount || *totalCount <= 0)
            return;
        const std::size_t total = std::size_t(*totalCount);
        if (total < needed)
            return;
        items.reserve(std::clamp(2 * items.capacity(), needed, total));
    }

    std::optional<Cursor> m_nextCursor;
    const Fetch m_fetch;
    // The hashes of the loaded items' ids while m_knownIdsCurrent: about 8 bytes an item, where
    // a set of the ids themselves held a node of about 48 bytes each.
    IdHashSet m_knownIdHashes;
    bool m_knownIdsCurrent = false;
    // Every write of the state counts here, so that hashes made meanwhile on a worker are known
    // to be stale.
    quint64 m_writes = 0;
    // Set around a write of ours whose hashes are in m_knownIdHashes; stateWritten() takes it.
    bool m_writingHashedList = false;
};
