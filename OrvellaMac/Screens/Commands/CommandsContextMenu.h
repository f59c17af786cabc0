#pragma once

#include "Stores/Commands/CommandDetail.h"
#include "Stores/Commands/CommandRecords.h"
#include "UI/TokenizedSearchState.h"

#include <QUrl>

#include <functional>
#include <optional>
#include <vector>

class QMenu;

// The items of the commands table's context menu for the rows it applies to: copying the
// command lines (and a row's original), filtering by a row's program, host, shell or exit
// status, changing the rows' visibility, and copying or opening a row's web page. It copies by
// itself and hands everything else to the screen.
namespace CommandsContextMenu {

struct Actions
{
    std::function<std::optional<QUrl>(qint64 id)> webURL;
    std::function<void(const SearchToken &token)> addToken;
    std::function<void(ShareLevel level, const QList<qint64> &ids)> setVisibility;
    std::function<void(const QUrl &url)> openURL;
    // The web site's host name, as "Open on <host>" names it.
    QString siteHost;
};

// Adds the items for `rows` (in table order) to the menu; nothing for no rows.
void populate(QMenu &menu, const std::vector<CommandListItem> &rows, const Actions &actions);

} // namespace CommandsContextMenu
