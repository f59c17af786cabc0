#pragma once

#include "UI/DashboardCard.h"

#include <optional>

// A titled dashboard card that frames a chart at a fixed height, with an optional view in its
// header (a range picker, say).
class ChartCard : public DashboardCard
{
    Q_OBJECT

public:
    ChartCard(const QString &title, const std::optional<QString> &subtitle, int height, QWidget *trailing,
              QWidget *content, QWidget *parent = nullptr);
};
