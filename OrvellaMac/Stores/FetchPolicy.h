#pragma once

#include "Services/GraphQLClient.h"

// Whether a load may be answered from the GraphQL client's cache (a first or passive load) or
// must ask the service (an explicit reload).
enum class FetchPolicy { Cached, Refresh };

constexpr CachePolicy cachePolicy(FetchPolicy policy)
{
    return policy == FetchPolicy::Cached ? CachePolicy::CacheFirst : CachePolicy::NetworkOnly;
}
