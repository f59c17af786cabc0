#pragma once

#include "API/GraphQLOperation.h"
#include "API/SelectionSet.h"

#include <QCoroTask>
#include <QJsonObject>

#include <concepts>
#include <stop_token>

// How a query may be answered: from the normalized cache when it holds the whole answer (and
// the service's answer is then written to the cache), or always from the service, past the
// cache (only the parts of its answer that replace what the cache holds are written, so a
// later cached load never shows an older answer).
enum class CachePolicy { CacheFirst, NetworkOnly };

// The seam through which stores and loaders run GraphQL operations. NetworkService implements
// it over HTTP; tests give stores a fake. A cancelled stop token aborts the request, which then
// ends with CancellationError.
class GraphQLClient
{
public:
    virtual ~GraphQLClient() = default;

    // Runs a query; returns the answer's data, or throws (NetworkError, GraphQLError, a transfer
    // or decoding error, CancellationError).
    template<OrvellaAPI::QueryOperation Q>
    QCoro::Task<typename Q::Data> fetch(Q query, CachePolicy policy, std::stop_token stop = {})
    {
        QJsonObject data = co_await fetchData(OrvellaAPI::OperationRequest::of(query), policy, stop);
        co_return viewOf<typename Q::Data>(std::move(data));
    }

    // Performs a mutation; always sent to the service.
    template<OrvellaAPI::MutationOperation M>
    QCoro::Task<typename M::Data> perform(M mutation, std::stop_token stop = {})
    {
        QJsonObject data = co_await performData(OrvellaAPI::OperationRequest::of(mutation), stop);
        co_return viewOf<typename M::Data>(std::move(data));
    }

    // Whether the data the runners return has passed the answer check (an answer from the
    // service is checked before anything reads or caches it; a test's stand-in need not be).
    virtual OrvellaAPI::FieldData dataState() const { return OrvellaAPI::FieldData::Unchecked; }

    // Empties the normalized cache; never fails.
    virtual QCoro::Task<> clearCache() = 0;

    // The untyped runners behind fetch and perform: they return the root field dictionary.
    virtual QCoro::Task<QJsonObject> fetchData(OrvellaAPI::OperationRequest request, CachePolicy policy,
                                               std::stop_token stop) = 0;
    virtual QCoro::Task<QJsonObject> performData(OrvellaAPI::OperationRequest request, std::stop_token stop) = 0;

private:
    // The typed view of returned data; a hand-written view takes the data alone.
    template<typename View>
    View viewOf(QJsonObject data) const
    {
        if constexpr (std::constructible_from<View, QJsonObject, OrvellaAPI::FieldData>)
            return View(std::move(data), dataState());
        else
            return View(std::move(data));
    }
};
