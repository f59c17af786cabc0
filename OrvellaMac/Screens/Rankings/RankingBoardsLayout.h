#pragma once

#include "RankingRowMenu.h"

#include "Stores/Rankings/RankingSelection.h"

#include <QWidget>

#include <optional>
#include <vector>

class QBoxLayout;
class QNetworkAccessManager;
class RankingPodium;
class RankingTable;

// One board on its platter: an optional heading (the agent, or "All Coding Agents" for time
// boards) over a rule, then the table, whose profile requests it passes on.
class RankingBoardView : public QWidget
{
    Q_OBJECT

public:
    RankingBoardView(const RankingBoard &board, std::vector<RankingRow> rows, bool showsHeading,
                     std::optional<qint64> currentUserId, RankingRowMenu::Actions actions, QWidget *parent = nullptr);

    RankingTable *table() const { return m_table; }
    QWidget *heading() const { return m_heading; }

Q_SIGNALS:
    // A person's public profile to show (a shared profile only).
    void profileRequested(const QString &login);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *m_heading = nullptr;
    RankingTable *m_table;
};

// The leaderboards of a category: a podium above the table of the other rows for a single board
// of four rows or more; otherwise one table per board, side by side from 640 points of width
// when there are several and each table there still shows its rows whole, else stacked. One row at most is selected across all boards.
// Passes on the profile requests of its podium and tables.
class RankingBoardsLayout : public QWidget
{
    Q_OBJECT

public:
    static constexpr int sideBySideWidth = 640;

    RankingBoardsLayout(std::vector<RankingBoard> boards, std::optional<qint64> currentUserId,
                        QNetworkAccessManager *images, RankingRowMenu::Actions actions, QWidget *parent = nullptr);

    const std::vector<RankingBoard> &boards() const { return m_boards; }
    RankingPodium *podium() const { return m_podium; }
    const std::vector<RankingBoardView *> &boardViews() const { return m_views; }
    bool isSideBySide() const;

    const std::optional<RankingSelection> &selection() const { return m_selection; }
    // Shows the screen's selection in every board, announcing nothing.
    void setSelection(const std::optional<RankingSelection> &selection);
    // Where the selected row of the board that holds the selection sits, in this widget's
    // coordinates; none when no listed row is selected (a podium place, or nothing).
    std::optional<QPoint> selectedRowCenter() const;
    // A board writes its row (or clears its own selection).
    void writeBoardSelection(const QString &boardId, std::optional<qint64> rowId);

Q_SIGNALS:
    void selectionWritten(const std::optional<RankingSelection> &selection);
    // A person's public profile to show (a shared profile only).
    void profileRequested(const QString &login);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void addBoardView(const RankingBoard &board, std::vector<RankingRow> rows, bool showsHeading,
                      std::optional<qint64> currentUserId, const RankingRowMenu::Actions &actions);
    void updateDirection(int width);

    std::vector<RankingBoard> m_boards;
    std::optional<RankingSelection> m_selection;
    QBoxLayout *m_boardsBox = nullptr;
    RankingPodium *m_podium = nullptr;
    std::vector<RankingBoardView *> m_views;
};
