#pragma once

#include "DevicesTableModel.h"

#include <QString>

#include <optional>
#include <vector>

// One comparator of the devices table's sort order: a column and a direction.
struct DeviceSortKey
{
    DevicesTableModel::Column column = DevicesTableModel::Column::lastUsed;
    bool ascending = false;

    friend bool operator==(const DeviceSortKey &, const DeviceSortKey &) = default;
};

// The rows a section shows: those whose country equals the filter ignoring letter case (all
// without a filter), in their order, then sorted by the keys, the first deciding and the later
// ones breaking ties.
std::vector<DeviceListItem> visibleDeviceRows(const std::vector<DeviceListItem> &rows,
                                              const std::optional<QString> &countryFilter,
                                              const std::vector<DeviceSortKey> &sortOrder);

// "5 devices · 3 active" ("1 device · 1 active").
QString deviceCountSummary(qsizetype devices, qsizetype active);
