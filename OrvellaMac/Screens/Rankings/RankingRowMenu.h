#pragma once

#include "Stores/Rankings/RankingData.h"

#include <QString>

#include <functional>

class QMenu;
class QWidget;
class UrlOpener;

// The context menu of a leaderboard row (table row or podium card): the profile, its web link
// and the name for a person who shares a profile; a private note for an anonymous one; and
// "Copy Name" (disabled for anonymous people).
namespace RankingRowMenu {

struct Actions
{
    std::function<void(const QString &login)> openProfile;
    UrlOpener *opener = nullptr;
    QString siteHost; // "Open on <host>"
};

// Fills `menu` for the row.
void populate(QMenu &menu, const RankingRow &row, const Actions &actions);

} // namespace RankingRowMenu
