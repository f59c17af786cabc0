#include "AccountPaging.h"

#include "Core/Narrowing.h"

#include <algorithm>

namespace OrvellaAPI::AccountPaging {

std::optional<qint32> nextCursorAfterLast(const QList<qint64> &ids, qint32 limit)
{
    if (ids.isEmpty() || ids.size() < limit)
        return std::nullopt;
    return narrowChecked<qint32>(ids.last());
}

std::optional<qint32> nextCursorAfterSmallest(const QList<qint64> &ids, qint32 limit)
{
    if (ids.isEmpty() || ids.size() < limit)
        return std::nullopt;
    return narrowChecked<qint32>(*std::min_element(ids.begin(), ids.end()));
}

NotificationFilter inboxFilter(bool unreadOnly, const std::optional<EnumValue<NotificationType>> &type)
{
    NotificationFilter filter;
    filter.unreadOnly = unreadOnly;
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
