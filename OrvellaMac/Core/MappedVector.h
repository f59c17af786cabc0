#pragma once

#include <functional>
#include <iterator>
#include <type_traits>
#include <vector>

// Each item of `items` through `map`, in order, into a vector allocated once: the rows a store
// makes from the entries of an answer.
template<typename Range, typename Map>
auto mappedVector(const Range &items, Map map)
{
    using Mapped = std::decay_t<std::invoke_result_t<Map &, decltype(*std::begin(items))>>;
    std::vector<Mapped> result;
    result.reserve(static_cast<std::size_t>(std::size(items)));
    for (const auto &item : items)
        result.push_back(std::invoke(map, item));
    return result;
}
