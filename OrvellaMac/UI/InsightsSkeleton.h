#pragma once

#include "UI/DashboardScroll.h"
#include "UI/FilterMenu.h"

// The loading placeholder of the insight dashboards: a grid of placeholder stat tiles, a pair
// of placeholder cards and one more card, for the load state view to show redacted.
class InsightsSkeleton : public DashboardScroll
{
    Q_OBJECT

public:
    explicit InsightsSkeleton(int tiles, QWidget *parent = nullptr);
};

// The day-range menu of the coding-activity and coding-agent dashboards: 7, 30 or 90 days.
class InsightsRangePicker : public RangePicker
{
    Q_OBJECT

public:
    explicit InsightsRangePicker(int days, QWidget *parent = nullptr);
};
