#pragma once

#include "Stores/Overview/OverviewStore.h"

#include <QString>
#include <QWidget>

#include <optional>

// The cards that the overview and the coding-activity screen share, built from the answers of
// the activity queries with the view kit's grids and charts (and `TopCommandsCard`).
namespace ActivityCards {

// The parsed day of a "yyyy-MM-dd" key, at the start of that local day.
std::optional<QDateTime> dayStart(const QString &key);

QWidget *codingActivityCard(const CodingActivityData &data, QWidget *parent);
QWidget *codingAgentsCard(const OrvellaAPI::FetchActivityCodingAgentsQuery::Data &data, QWidget *parent);

} // namespace ActivityCards
