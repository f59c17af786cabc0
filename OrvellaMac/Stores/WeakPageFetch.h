#pragma once

#include "Core/Cancellation.h"
#include "Stores/FetchPolicy.h"

#include <QCoroTask>
#include <QPointer>
#include <QString>

#include <memory>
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

// The store's paged list, made with fetchPageWeakly on the store as its page fetch.
template<typename Resource, typename Store>
std::unique_ptr<Resource> weaklyFetchedPages(QString itemTypeName, Store *store)
{
    QPointer<Store> self(store);
    return std::make_unique<Resource>(std::move(itemTypeName),
                                      [self](auto cursor, FetchPolicy policy, std::stop_token stop) {
                                          return fetchPageWeakly(self, cursor, policy, std::move(stop));
                                      });
}
