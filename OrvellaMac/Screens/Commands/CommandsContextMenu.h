#pragma once

#include "Stores/Commands/CommandDetail.h"
#include "Stores/Commands/CommandRecords.h"
#include "UI/TokenizedSearchState.h"

#include <QObject>
#include <QUrl>

#include <optional>
#include <vector>

class QMenu;

// The items of the commands table's context menu for the rows it applies to: copying the
// command lines (and a row's original), filtering by a row's program, host, shell or exit
// status, changing the rows' visibility, and copying or opening a row's web page. It copies by
// itself and asks the screen for everything else through its signals. It belongs to the menu.
class CommandsContextMenu : public QObject
{
    Q_OBJECT

public:
    // Adds the items for `rows` (in table order) to the menu; nothing for no rows. `webURL` is
    // the one row's web page, if any; `siteHost` the web site's host name, as "Open on <host>"
    // names it.
    CommandsContextMenu(QMenu &menu, const std::vector<CommandListItem> &rows, const std::optional<QUrl> &webURL,
                        const QString &siteHost);

Q_SIGNALS:
    void addTokenRequested(const SearchToken &token);
    void visibilityRequested(ShareLevel level, const QList<qint64> &ids);
    void openUrlRequested(const QUrl &url);

private:
    void addFilterItems(QMenu &menu, const CommandListItem &row);
};
