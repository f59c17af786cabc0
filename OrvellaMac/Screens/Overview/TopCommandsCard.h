#pragma once

#include "UI/DashboardCard.h"

#include <QString>

#include <utility>
#include <vector>

// The "Top Commands" card that the overview and the coding-activity screen share: the most used
// programs with their counts, one row each; pressing a row asks the screen to open its program.
class TopCommandsCard : public DashboardCard
{
    Q_OBJECT

public:
    TopCommandsCard(const std::vector<std::pair<QString, qint64>> &commands, QWidget *parent = nullptr);

Q_SIGNALS:
    void programRequested(const QString &program);

private:
    TopCommandsCard(const std::vector<std::pair<QString, qint64>> &commands, QWidget *list, QWidget *parent);
};
