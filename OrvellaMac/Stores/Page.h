#pragma once

#include <QtGlobal>

#include <optional>
#include <vector>

// One page of a list as a paged fetch returns it.
template<typename Item, typename Cursor>
struct Page
{
    std::vector<Item> items;            // in the service's order
    std::optional<qint64> totalCount;   // across all pages, when the service reports it
    std::optional<Cursor> nextCursor;   // none on the last page
};
