#pragma once

#include "RankingRowMenu.h"

#include <QTableView>

#include <optional>

class RankingTableModel;

// One leaderboard's table: rank (with medals), user or team, members, value and cost columns as
// the board asks; single selection that the screen owns; double-click opens a person's public
// profile, which it asks its owner for; the row menu on right-click. Neither sortable nor
// customisable.
class RankingTable : public QTableView
{
    Q_OBJECT

public:
    RankingTable(const RankingBoard &board, std::vector<RankingRow> rows, std::optional<qint64> currentUserId,
                 RankingRowMenu::Actions actions, QWidget *parent = nullptr);

    RankingTableModel *rankingModel() const { return m_model; }
    // Shows the board's selected row without announcing it.
    void setSelectedRowId(std::optional<qint64> rowId);
    std::optional<qint64> selectedRowId() const;

    // The width at which every row reads whole: the other columns at their starting widths and
    // the user or team column as wide as its widest cell (the name with its star and capsules).
    int wholeRowsWidth() const;

    // The primary action for these row ids: a single shared person's profile opens.
    void performPrimaryAction(const QList<qint64> &rowIds);
    // The menu for these row ids (empty unless exactly one known row); the caller owns it.
    QMenu *contextMenu(const QList<qint64> &rowIds, QWidget *parent);

Q_SIGNALS:
    // The user selected a row (its id) or cleared the selection (none).
    void selectionWritten(std::optional<qint64> rowId);
    // A person's public profile to show (a shared profile only).
    void profileRequested(const QString &login);

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void fitHeight();

    RankingTableModel *m_model;
    RankingRowMenu::Actions m_actions;
    int m_subjectColumn = 1;
    int m_otherColumnsWidth = 0;
    bool m_applyingSelection = false;
};
