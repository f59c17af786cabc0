#pragma once

#include "Stores/Rankings/RankingData.h"

#include <QString>

class QAction;
class QMenu;
class QWidget;
class UrlOpener;

// The context menu of a leaderboard row (table row or podium card): the profile, its web link
// and the name for a person who shares a profile; a private note for an anonymous one; and
// "Copy Name" (disabled for anonymous people). The menu's owner connects "View Profile".
namespace RankingRowMenu {

struct Actions
{
    UrlOpener *opener = nullptr;
    QString siteHost; // "Open on <host>"
};

// Fills `menu` for the row; returns its "View Profile" item, none when the row has no profile
// to show.
QAction *populate(QMenu &menu, const RankingRow &row, const Actions &actions);

} // namespace RankingRowMenu
