/*
 * Builds the account lists' paging inputs and filters. Both cursor functions reduce a page's ids
 * to a count and one chosen id, hand them to ActivityPaging::nextLastId, and narrow the 64-bit
 * result back to the 32-bit lastId. The filter and page helpers fill fixed values from the
 * header's constants.
 */
#include "AccountPaging.h"

#include "API/ActivityPaging.h"

#include "Core/Narrowing.h"

#include <algorithm>

namespace OrvellaAPI::AccountPaging {

namespace {

std::optional<qint32> nextCursor(qint32 lastId, qint64 received, qint32 limit, qint64 cursorId)
{
    const auto next = ActivityPaging::nextLastId(lastId, limit, received, cursorId);
    // A none from nextLastId stays none; only a real cursor is narrowed.
    return next ? narrowChecked<qint32>(*next) : std::nullopt;
}

} // namespace

std::optional<qint32> nextCursorAfterLast(qint32 lastId, const QList<qint64> &ids, qint32 limit)
{
    // Needed before ids.last() below, which must not be called on an empty list.
    if (ids.isEmpty())
        return std::nullopt;
    return nextCursor(lastId, ids.size(), limit, ids.last());
}

std::optional<qint32> nextCursorAfterSmallest(qint32 lastId, const QList<qint64> &ids, qint32 limit)
{
    if (ids.isEmpty())
        return std::nullopt;
    // Example: lastId 50, ids {40, 38, 41}, limit 3: the page is full and 38 differs from 50, so
    // the next lastId is 38.
    return nextCursor(lastId, ids.size(), limit, *std::min_element(ids.begin(), ids.end()));
}

NotificationFilter inboxFilter(bool unreadOnly, const std::optional<EnumValue<NotificationType>> &type)
{
    NotificationFilter filter;
    filter.unreadOnly = unreadOnly;
    // With no kind chosen the field is set to an explicit null rather than left unset.
    filter.type = type ? Nullable<EnumValue<NotificationType>>(*type) : Nullable<EnumValue<NotificationType>>(nullptr);
    return filter;
}

NotificationFilter unreadCountFilter()
{
    NotificationFilter filter;
    filter.unreadOnly = true;
    return filter;
}

ScheduledJobFilter quotaResetJobsFilter()
{
    return ScheduledJobFilter{ScheduledJobType::anthropicUsageReset};
}

OffsetPagination scheduledJobsPage()
{
    return OffsetPagination{scheduledJobsPageSize, 0};
}

VirtualInvoicePagination invoicesPage()
{
    return VirtualInvoicePagination{0, invoiceMonths};
}

} // namespace OrvellaAPI::AccountPaging
