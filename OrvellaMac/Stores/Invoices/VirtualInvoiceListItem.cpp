/*
 * Derives per-invoice values from the service's invoice node: activity kinds and their raw names,
 * the three activity shares, the personal share of compensation, and dates in local time for the
 * period and month labels. The list's row lookup and the date helpers work on the node's getters
 * alone.
 */
#include "VirtualInvoiceListItem.h"

#include "Core/DateTimeFormat.h"
#include "Core/EnumFromText.h"

#include <array>
#include <cmath>

QString VirtualInvoiceActivity::rawValue(Kind kind)
{
    switch (kind) {
    case Kind::commands:
        return QStringLiteral("commands");
    case Kind::aiCoding:
        return QStringLiteral("aiCoding");
    case Kind::manualCoding:
        return QStringLiteral("manualCoding");
    }
    // Reached only for a value outside the three enumerators; gives an empty string.
    return {};
}

std::optional<VirtualInvoiceActivity::Kind> VirtualInvoiceActivity::kindFromRawValue(const QString &raw)
{
    // Matches against the strings rawValue writes, so a new kind must be added to both this array
    // and the switch above.
    return enumFromText(std::array{Kind::commands, Kind::aiCoding, Kind::manualCoding},
                        [](Kind kind) { return rawValue(kind); }, raw);
}

std::array<VirtualInvoiceActivity, 3> VirtualInvoiceListItem::activities() const
{
    using Kind = VirtualInvoiceActivity::Kind;
    // Each brace follows the member order of VirtualInvoiceActivity: kind, ratio, work seconds,
    // personal seconds, personal compensation.
    return {{
        {Kind::commands, invoice.commandRatio(), invoice.workCommandSeconds(), invoice.personalCommandSeconds(),
         invoice.personalCommandCompensation()},
        {Kind::aiCoding, invoice.aiCodingRatio(), invoice.workingAICodingDurationSeconds(),
         invoice.personalAICodingDurationSeconds(), invoice.personalAICodingCompensation()},
        {Kind::manualCoding, invoice.manualCodingRatio(), invoice.workingManualCodingDurationSeconds(),
         invoice.personalManualCodingDurationSeconds(), invoice.personalManualCodingCompensation()},
    }};
}

std::optional<double> VirtualInvoiceListItem::personalShare() const
{
    const double sum = invoice.workCompensation() + invoice.personalCompensation();
    // A NaN sum fails this test too.
    if (!(sum > 0))
        return std::nullopt;
    // For example, work 300 and personal 100 sum to 400, giving 0.25.
    return invoice.personalCompensation() / sum;
}

const VirtualInvoiceListItem *VirtualInvoicesList::row(qint64 id) const
{
    for (const VirtualInvoiceListItem &item : rows) {
        if (item.id() == id)
            return &item;
    }
    return nullptr;
}

QDateTime invoiceDate(double secondsSince1970)
{
    // Seconds that are not finite fall back to the epoch; 1.5 seconds becomes 1500 milliseconds,
    // rounded to the nearest millisecond.
    const double milliseconds = std::isfinite(secondsSince1970) ? secondsSince1970 * 1000.0 : 0.0;
    // Read as UTC and then shown in local time, so day and month follow the user's zone.
    return QDateTime::fromMSecsSinceEpoch(qint64(std::llround(milliseconds)), Qt::UTC).toLocalTime();
}

QString invoicePeriodText(const VirtualInvoiceNode &invoice, const QLocale &locale)
{
    const QDate start = invoiceDate(invoice.startDate()).date();
    // An end earlier than the start is clamped to the start, giving a one-day range.
    const QDate end = std::max(start, invoiceDate(invoice.endDate()).date());
    return DateTimeFormat::formatDayRange(start, end, DateTimeFormat::Kind::mediumDate, locale);
}

QString invoiceMonthText(const VirtualInvoiceNode &invoice, const QLocale &locale)
{
    const QDate start = invoiceDate(invoice.startDate()).date();
    return DateTimeFormat::formatDay(start, DateTimeFormat::Kind::monthYear, locale);
}
