#pragma once

#include "Stores/Commands/CommandRecords.h"

#include <QAbstractTableModel>
#include <QStringList>

#include <compare>
#include <cstddef>
#include <iterator>
#include <vector>

// The rows of the commands table: one row per command of the list, in the list's order, with
// the twelve columns of the table. Cells are built from their own row alone. Owned by the
// commands table; the screen shows the store's list through it, never a copy of it.
class CommandsTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column {
        Time,
        Status,
        Command,
        Program,
        Duration,
        Shell,
        Host,
        Terminal,
        User,
        Multiplexer,
        Country,
        Session,
        ColumnCount
    };

    enum Role {
        // The command's id (qint64).
        IdRole = Qt::UserRole + 1,
        // The exit code (qint64), for the status dot.
        ExitCodeRole,
    };

    class Rows;

    // A longer list is shown a step at a time: its first rows, then this many more each time
    // the view reaches the last row shown (fetchMore), so that showing or replacing a list of
    // any length costs the view what a list of this length does.
    static constexpr int kRowsShownAtOnce = 10000;

    explicit CommandsTableModel(QObject *parent = nullptr);
    ~CommandsTableModel() override;

    // The customisation ids by column, as "commands.columns" stores them.
    static const QStringList &columnIds();
    static bool isHiddenByDefault(int column);
    // Minimum, ideal and maximum (0: none) width of a column.
    static QList<int> columnWidths(int column);

    // The rows shown, in order.
    Rows rows() const;
    // The rows of the list, shown or not yet: `row` reads any of them.
    int listedCount() const { return m_listed; }
    // Shows the list's rows up to `row` (inclusive), or the whole list.
    void showRowsThrough(int row);
    void showAllRows() { showRowsThrough(m_listed - 1); }
    const CommandListItem &row(int row) const { return m_first.data ? m_first.data[row] : m_first.deque[row]; }
    // Shows a list owned elsewhere (a paged resource's items), without a copy: the owner keeps
    // it alive while it is shown and tells the model of every change. `appendedFrom` is the
    // number of rows the list had before its last change when that change only appended rows
    // (see PagedResourceBase::appendedFrom): when that is the list shown, the new rows are
    // inserted and the selection stays; anything else resets the table. Null shows no rows.
    // Called while the list's change is announced: a replaced list's rows must still exist
    // then, as a resource keeps them until its announcement has returned.
    void setList(const CommandRows *rows, qsizetype appendedFrom = -1);
    void setList(const std::vector<CommandListItem> *rows, qsizetype appendedFrom = -1);
    // Shows rows handed over, kept by the model (replacing the table).
    void setRows(std::vector<CommandListItem> &&rows);
    // The same commands in another order, kept by the model, the selection and current row
    // moving with their commands: the list is then shown whole, as they may move to any row.
    void reorder(std::vector<CommandListItem> &&rows);
    int rowOfId(qint64 id) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    // Where the rows shown start: in a contiguous list, or in a deque (its iterators, unlike its
    // rows, are invalidated by an append, so setList takes them again each time).
    struct First
    {
        const CommandListItem *data = nullptr;
        CommandRows::const_iterator deque{};
    };

    template<typename List>
    void setAnyList(const List *rows, qsizetype appendedFrom);
    static First firstOf(const CommandRows &rows) { return {nullptr, rows.begin()}; }
    static First firstOf(const std::vector<CommandListItem> &rows) { return {rows.data(), {}}; }
    // Shows `list` in place of what is shown (a reset); a list handed over before is released.
    template<typename List>
    void showList(const List *list);
    // Shows `rows`, kept by the model.
    void keepRows(std::vector<CommandListItem> &&rows);
    static void release(std::vector<CommandListItem> &&rows);
    static int shownCount(size_t size);
    // The new rows of the persistent indexes (selection, current row), by their commands' ids
    // in `rows`: -1 for a command not there.
    std::vector<int> newPersistentRows(const QModelIndexList &persistent,
                                       const std::vector<CommandListItem> &rows) const;

    QString text(const CommandListItem &row, int column) const;
    QVariant cellValue(const CommandListItem &row, int column) const;
    QVariant toolTip(const CommandListItem &row, int column) const;

    // The rows handed over to the model; freed on a worker when replaced and long.
    std::vector<CommandListItem> m_owned;
    // The list shown (m_owned or a list owned elsewhere), the rows of it the model knows of and
    // the first of them it shows: a list owned elsewhere may hold rows the model has not been
    // told of yet, or, while its replacement is announced, other rows, the ones known still
    // being kept by the owner.
    const void *m_list = nullptr;
    First m_first;
    int m_listed = 0;
    int m_count = 0;
    // Set while a change of the rows is announced: whoever hears of it may ask for more rows
    // meanwhile, which waits until the change is complete.
    bool m_announcing = false;
    struct Announcing
    {
        explicit Announcing(bool &flag) : flag(flag) { flag = true; }
        ~Announcing() { flag = false; }
        bool &flag;
    };
};

// The rows a CommandsTableModel shows, read through the model: valid until its rows change.
class CommandsTableModel::Rows
{
public:
    class Iterator
    {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = CommandListItem;
        using difference_type = std::ptrdiff_t;
        using pointer = const CommandListItem *;
        using reference = const CommandListItem &;

        Iterator() = default;
        Iterator(const CommandsTableModel *model, difference_type row) : m_model(model), m_row(row) {}
        reference operator*() const { return m_model->row(int(m_row)); }
        pointer operator->() const { return &**this; }
        reference operator[](difference_type offset) const { return m_model->row(int(m_row + offset)); }
        Iterator &operator++() { ++m_row; return *this; }
        Iterator operator++(int) { Iterator before = *this; ++m_row; return before; }
        Iterator &operator--() { --m_row; return *this; }
        Iterator operator--(int) { Iterator before = *this; --m_row; return before; }
        Iterator &operator+=(difference_type offset) { m_row += offset; return *this; }
        Iterator &operator-=(difference_type offset) { m_row -= offset; return *this; }
        friend Iterator operator+(Iterator it, difference_type offset) { return it += offset; }
        friend Iterator operator+(difference_type offset, Iterator it) { return it += offset; }
        friend Iterator operator-(Iterator it, difference_type offset) { return it -= offset; }
        friend difference_type operator-(const Iterator &a, const Iterator &b) { return a.m_row - b.m_row; }
        friend bool operator==(const Iterator &a, const Iterator &b) { return a.m_row == b.m_row; }
        friend auto operator<=>(const Iterator &a, const Iterator &b) { return a.m_row <=> b.m_row; }

    private:
        const CommandsTableModel *m_model = nullptr;
        difference_type m_row = 0;
    };

    Rows(const CommandsTableModel *model, int count) : m_model(model), m_count(count) {}
    Iterator begin() const { return {m_model, 0}; }
    Iterator end() const { return {m_model, m_count}; }
    std::size_t size() const { return std::size_t(m_count); }
    bool empty() const { return m_count == 0; }
    const CommandListItem &operator[](std::size_t row) const { return m_model->row(int(row)); }
    const CommandListItem &front() const { return m_model->row(0); }
    const CommandListItem &back() const { return m_model->row(m_count - 1); }

private:
    const CommandsTableModel *m_model;
    int m_count;
};

inline CommandsTableModel::Rows CommandsTableModel::rows() const
{
    return {this, m_count};
}
