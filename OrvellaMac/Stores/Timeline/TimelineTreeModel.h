#pragma once

#include "TimelineCells.h"
#include "TimelineFilter.h"
#include "TimelineRow.h"

#include <QAbstractItemModel>
#include <QDateTime>
#include <QLocale>

#include <optional>
#include <vector>

// The timeline table's two-level model: one top-level row per visible turn, its visible items
// beneath it. The rows change only when the turns are set; a grown list extends them in place.
// Each index's values come from the pure cell functions, so the delegates draw and the tests read
// the same thing.
class TimelineTreeModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    enum Column { Time, Event, Summary, Model, Duration, Tokens, Cost, Status, ColumnCount };
    enum Role {
        RowIdRole = Qt::UserRole + 1,
        ToneRole,       // TimelineCells::Tone of the content, as int
        TintedRole,     // whether the content follows the row's selection
        PlainToolTipRole, // the tooltip as plain text (Qt::ToolTipRole escapes it)
        SymbolRole,     // the status symbol's name
        EventCountRole, // a turn's visible entries
        ErrorCountRole, // a turn's errors
        MonospacedRole,
        IndentRole,
    };

    static QStringList columnIds();

    explicit TimelineTreeModel(QObject *parent = nullptr);

    // What setTurns did with the rows.
    struct TurnsUpdate
    {
        // The model was reset: expansion, selection and scroll position are the view's to restore.
        bool replaced = true;
        // Without a reset, the first turn whose entries or values changed; rows past the old
        // ones were inserted. The turn count when nothing changed.
        int firstChangedTurn = 0;
    };

    // Replaces the rows. When the new turns only extend the shown ones (a loaded page: the same
    // turns in the same order, each keeping its entries in front, more entries and turns behind)
    // the rows are inserted and changed in place, so persistent indexes, the selection and the
    // expansion stay; anything else resets the model.
    TurnsUpdate setTurns(std::vector<TimelineFilter::VisibleTurn> turns);
    // The same for the turns from row `firstRow` on, given as `tail`: the rows before it are kept
    // as they are and neither compared nor announced.
    TurnsUpdate setTurnsFrom(std::size_t firstRow, std::vector<TimelineFilter::VisibleTurn> tail);
    // Replaces every row with `turns` in one layout change, for another filter over the same
    // session: a turn shown before and again keeps its persistent indexes (a view's expansion,
    // selection and current row stay with it), and so does an entry its turn shows again. Turns
    // match by their place among the session's turns and their id.
    struct Rearranged
    {
        // The rows of the turns with entries that had none shown before (new turns included): a
        // view has yet to expand them.
        std::vector<int> opened;
        // How many of the turns shown before are not shown now.
        std::size_t dropped = 0;
    };
    Rearranged rearrangeTurns(std::vector<TimelineFilter::VisibleTurn> turns);
    const std::vector<TimelineFilter::VisibleTurn> &turns() const { return m_turns; }
    // Whether setTurns(turns) would extend the rows shown in place.
    bool extendsShownTurns(const std::vector<TimelineFilter::VisibleTurn> &turns) const
    {
        return !m_turns.empty() && extendsShownTurns(0, turns);
    }
    // The time column's inputs; only the time cells change.
    void setTimeSettings(std::optional<QDateTime> sessionStart, bool showsOffsets);
    void setLocale(const QLocale &locale);

    // The row of an index; null for an invalid one. Made on first use after setTurns, then kept.
    const TimelineRow *row(const QModelIndex &index) const;
    // The index of the row with this id in the first column; invalid when it is not shown.
    QModelIndex indexOfId(const QString &id) const;

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    bool hasChildren(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    bool extendsShownTurns(std::size_t firstRow, const std::vector<TimelineFilter::VisibleTurn> &tail) const;
    TurnsUpdate extendTurns(std::size_t firstRow, std::vector<TimelineFilter::VisibleTurn> tail);
    void resetTurns(std::vector<TimelineFilter::VisibleTurn> turns);
    void replaceTurn(std::size_t row, TimelineFilter::VisibleTurn turn);
    std::vector<int> newRowsOfShownTurns(const std::vector<TimelineFilter::VisibleTurn> &turns) const;
    void movePersistentIndexes(const std::vector<int> &newRows, const std::vector<TimelineFilter::VisibleTurn> &turns);
    void takeTurns(std::vector<TimelineFilter::VisibleTurn> turns);
    QVariant displayData(const TimelineRow &row, int column) const;
    QVariant toolTipData(const TimelineRow &row, int column) const;

    std::vector<TimelineFilter::VisibleTurn> m_turns;
    // Each turn's entry count, side by side: a tree lays out every row again when a page lands
    // and asks each turn for its count, which read from the turn costs two misses of the cache.
    std::vector<int> m_itemCounts;
    // Made when first asked for and kept until the turn changes; a turn's entries all at once.
    mutable std::vector<std::optional<TimelineRow>> m_turnRows;
    mutable std::vector<std::vector<TimelineRow>> m_itemRows;
    std::optional<QDateTime> m_sessionStart;
    bool m_showsOffsets = false;
    QLocale m_locale;
};
