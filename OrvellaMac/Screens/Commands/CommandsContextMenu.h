#pragma once

#include "Stores/Commands/CommandDetail.h"
#include "Stores/Commands/CommandRecords.h"
#include "UI/TokenizedSearchState.h"

#include <QObject>
#include <QUrl>

#include <optional>

class QMenu;

// The items of the commands table's context menu for the rows it applies to: copying the
// command lines (and a row's original), filtering by a row's program, host, shell or exit
// status, changing the rows' visibility, and copying or opening a row's web page. It copies by
// itself and asks the screen for everything else through its signals. It belongs to the menu.
class CommandsContextMenu : public QObject
{
    Q_OBJECT

public:
    // Adds the items for `count` commands to the menu; nothing for none. `row` is the command
    // when there is one, whose items the menu copies itself; several are the selection, which
    // may hold a million commands and which the screen copies and changes
    // (copySelectionRequested, visibilityRequested). `webURL` is the one row's web page, if any;
    // `siteHost` the web site's host name, as "Open on <host>" names it.
    CommandsContextMenu(QMenu &menu, qsizetype count, const CommandListItem *row, const std::optional<QUrl> &webURL,
                        const QString &siteHost);

Q_SIGNALS:
    void copySelectionRequested();
    void addTokenRequested(const SearchToken &token);
    // For the commands the menu is for.
    void visibilityRequested(ShareLevel level);
    void openUrlRequested(const QUrl &url);

private:
    void addFilterItems(QMenu &menu, const CommandListItem &row);
};
