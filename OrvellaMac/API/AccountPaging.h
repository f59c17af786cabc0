#pragma once

#include "API/Schema/InputObjects.h"

#include <QList>

#include <optional>

// Page sizes, first-page markers and next cursors of the account lists. Keyset lists send a
// lastId and a limit; a full page continues from an id of its entries, a shorter page ends
// the list.
namespace OrvellaAPI::AccountPaging {

// Security log: from 2^29 (not the largest 32-bit value), 20 entries a page.
inline constexpr qint32 securityLogFirstLastId = 536870912;
inline constexpr qint32 securityLogPageSize = 20;
// Notification inbox: from 0, 50 a page; the unread count asks for one unread notification.
inline constexpr qint32 notificationsFirstLastId = 0;
inline constexpr qint32 notificationsPageSize = 50;
inline constexpr qint32 unreadCountPageSize = 1;
// Exports: from 2^30, 50 a page, continuing from the smallest id of the page.
inline constexpr qint32 downloadsFirstLastId = 1073741824;
inline constexpr qint32 downloadsPageSize = 50;
// Shell aliases and webhook deliveries: one page from 2^29.
inline constexpr qint32 shellAliasesFirstLastId = 536870912;
inline constexpr qint32 shellAliasesPageSize = 100;
inline constexpr qint32 webhookRecordsFirstLastId = 536870912;
inline constexpr qint32 webhookRecordsPageSize = 50;
// Virtual invoices: the twelve most recent months; scheduled alerts: the first ten.
inline constexpr qint32 invoiceMonths = 12;
inline constexpr qint32 scheduledJobsPageSize = 10;

// The first page of a keyset list.
inline InputPagination firstPage(qint32 firstLastId, qint32 limit)
{
    return InputPagination{firstLastId, limit};
}

// The next lastId after a page asked for with `lastId` that brought entries with these ids
// (answer order): the last id when the page is full, none when it is shorter or would ask for
// the same page again. An id outside the 32-bit range ends the list rather than sending a
// wrapped cursor.
std::optional<qint32> nextCursorAfterLast(qint32 lastId, const QList<qint64> &ids, qint32 limit);
// The same, continuing from the smallest id of a full page (the exports list).
std::optional<qint32> nextCursorAfterSmallest(qint32 lastId, const QList<qint64> &ids, qint32 limit);

// The inbox's filter: the unread-only switch always sent, the chosen kind or null.
NotificationFilter inboxFilter(bool unreadOnly, const std::optional<EnumValue<NotificationType>> &type);
// The unread count's filter: unread only, no kind.
NotificationFilter unreadCountFilter();
// The paired-phone list's scheduled alerts: quota resets only, first ten.
ScheduledJobFilter quotaResetJobsFilter();
OffsetPagination scheduledJobsPage();
VirtualInvoicePagination invoicesPage();

} // namespace OrvellaAPI::AccountPaging
