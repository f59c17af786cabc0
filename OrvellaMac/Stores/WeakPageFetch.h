#pragma once

#include "Core/Cancellation.h"
#include "Stores/FetchPolicy.h"

#include <QCoroTask>
#include <QPointer>

#include <optional>
#include <stop_token>

// Asks a store for a page of its paged list, as the list's page fetch: the fetch holds the store
// weakly, so a pending fetch never keeps a dropped store alive, and one started after the store
// is gone ends as cancelled.
template<typename Store, typename Cursor>
auto fetchPageWeakly(QPointer<Store> store, std::optional<Cursor> cursor, FetchPolicy policy, std::stop_token stop)
    -> decltype(store->fetchPage(cursor, policy, std::move(stop)))
{
    if (!store)
        throw CancellationError();
    co_return co_await store->fetchPage(cursor, policy, std::move(stop));
}
