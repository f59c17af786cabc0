/*
 * Filters and orders the rows of one section of the devices table, and builds the "devices ·
 * active" summary. visibleDeviceRows copies the rows that match the country filter, then
 * stable-sorts them with a comparator that walks the sort keys. For each key it calls compare,
 * which dispatches per column either to a locale collator in numeric, case-blind mode or to a date
 * comparison, each returning a negative, zero or positive value.
 */
#include "DeviceRows.h"

#include "Core/Narrowing.h"

#include <QCollator>
#include <QCoreApplication>

#include <algorithm>

namespace {

// The order a file browser gives names: letter case ignored, digits read as numbers
// ("host-2" before "host-10"), the locale's alphabet.
const QCollator &fileBrowserCollator()
{
    // thread_local gives each thread its own collator, built once by the lambda on first use, so
    // none is shared across threads.
    thread_local QCollator collator = [] {
        QCollator made;
        made.setNumericMode(true);
        made.setCaseSensitivity(Qt::CaseInsensitive);
        return made;
    }();
    return collator;
}

int compareText(const QString &a, const QString &b)
{
    return fileBrowserCollator().compare(a, b);
}

int compareDates(const QDateTime &a, const QDateTime &b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

int compare(const DeviceListItem &a, const DeviceListItem &b, DevicesTableModel::Column column)
{
    using Column = DevicesTableModel::Column;
    switch (column) {
    case Column::device:
        return compareText(a.displayName(), b.displayName());
    case Column::lastUsed:
        return compareDates(a.lastUsed, b.lastUsed);
    case Column::lastIP:
        return compareText(a.lastIP, b.lastIP);
    case Column::country:
        return compareText(a.country, b.country);
    case Column::cliVersion:
        // Numeric mode reads digit runs as numbers, so "1.9" sorts before "1.10".
        return compareText(a.cliVersion, b.cliVersion);
    case Column::tags:
        return compareText(a.tagsText(), b.tagsText());
    case Column::added:
        return compareDates(a.createdAt, b.createdAt);
    }
    // Reached only for a value outside the listed columns; such rows compare as equal.
    return 0;
}

} // namespace

std::vector<DeviceListItem> visibleDeviceRows(const std::vector<DeviceListItem> &rows,
                                              const std::optional<QString> &countryFilter,
                                              const std::vector<DeviceSortKey> &sortOrder)
{
    std::vector<DeviceListItem> visible;
    for (const DeviceListItem &row : rows) {
        if (!countryFilter || row.country.compare(*countryFilter, Qt::CaseInsensitive) == 0)
            visible.push_back(row);
    }
    // A stable sort keeps the filtered order among rows that tie on every key; an empty sort order
    // leaves that order unchanged.
    std::stable_sort(visible.begin(), visible.end(), [&sortOrder](const DeviceListItem &a, const DeviceListItem &b) {
        for (const DeviceSortKey &key : sortOrder) {
            const int order = compare(a, b, key.column);
            if (order != 0)
                return key.ascending ? order < 0 : order > 0;
        }
        // A full tie answers false, so equal rows are never ordered against each other, as a
        // strict weak ordering requires.
        return false;
    });
    return visible;
}

QString deviceCountSummary(qsizetype devices, qsizetype active)
{
    // Named first: lupdate does not read a template call as translate()'s count.
    const int plural = countShown(devices);
    // Only the device count takes a plural form; the active count is inserted as a bare number.
    const QString count = devices == 1 ? QCoreApplication::translate("Devices", "%1 device").arg(devices)
                                       : QCoreApplication::translate("Devices", "%n devices", nullptr, plural);
    return QCoreApplication::translate("Devices", "%1 · %2 active").arg(count).arg(active);
}
