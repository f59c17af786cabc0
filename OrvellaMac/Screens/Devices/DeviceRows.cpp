#include "DeviceRows.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

int compare(const DeviceListItem &a, const DeviceListItem &b, DevicesTableModel::Column column)
{
    using Column = DevicesTableModel::Column;
    // Names read as a user reads them: letter case does not order them.
    auto text = [](const QString &x, const QString &y) {
        const int folded = QString::localeAwareCompare(x.toCaseFolded(), y.toCaseFolded());
        return folded != 0 ? folded : QString::localeAwareCompare(x, y);
    };
    switch (column) {
    case Column::name:
        return text(a.displayName(), b.displayName());
    case Column::hostname:
        return text(a.hostname, b.hostname);
    case Column::lastUsed:
        return a.lastUsed < b.lastUsed ? -1 : (b.lastUsed < a.lastUsed ? 1 : 0);
    case Column::ip:
        return text(a.lastIP, b.lastIP);
    case Column::country:
        return text(a.country, b.country);
    case Column::cliVersion:
        return text(a.cliVersion, b.cliVersion);
    case Column::tags:
        return text(a.tagsText(), b.tagsText());
    }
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
    std::stable_sort(visible.begin(), visible.end(), [&sortOrder](const DeviceListItem &a, const DeviceListItem &b) {
        for (const DeviceSortKey &key : sortOrder) {
            const int order = compare(a, b, key.column);
            if (order != 0)
                return key.ascending ? order < 0 : order > 0;
        }
        return false;
    });
    return visible;
}

QString deviceCountSummary(qsizetype devices, qsizetype active)
{
    const QString count = devices == 1 ? QCoreApplication::translate("Devices", "%1 device").arg(devices)
                                       : QCoreApplication::translate("Devices", "%1 devices").arg(devices);
    return QCoreApplication::translate("Devices", "%1 · %2 active").arg(count).arg(active);
}
