#pragma once

#include <QAbstractTableModel>
#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>
#include <vector>

// What VectorTableModel shares across item types: the sort role and the column ids a header's
// saved layout names.
class VectorTableModelBase : public QAbstractTableModel
{
public:
    // The value a column sorts by (its display value when it declares none).
    static constexpr int SortRole = Qt::UserRole + 0x400;

    using QAbstractTableModel::QAbstractTableModel;

    // Every row changed in these roles (a busy set, a highlight), without a reset.
    void itemsChanged(const QList<int> &roles = {});

    // A column's title: translated in the model's context, or, where that has no entry for it,
    // as the shared vocabulary translates it (titles such as "Cost" or "Status" are translated once).
    static QString headerText(const char *context, const char *header);
};

// One column of a VectorTableModel: its id (as "<screen>.columns" stores it), its header,
// translated in the model's context whenever it is read, and what it shows of an item. Any
// role the column does not name comes from `role`, then from the model's row roles.
template<typename Item>
struct TableColumn
{
    using Value = std::function<QVariant(const Item &)>;

    QString id;
    const char *header = "";
    Value display;
    Qt::Alignment alignment = {};
    Value sortValue;
    Value toolTip;
    std::function<QVariant(const Item &, int role)> role;
};

// A table over a vector of items, described by a column table, as every list screen shows its
// rows. Replacing the items resets the model; appending adds the new rows only, so the view's
// selection and scroll position survive a next page. Owned by its view or screen.
template<typename Item>
class VectorTableModel : public VectorTableModelBase
{
public:
    using Column = TableColumn<Item>;
    using RowRole = std::function<QVariant(const Item &, int role)>;
    using Flags = std::function<Qt::ItemFlags(const Item &)>;

    // `context` is the translation context of the headers (the screen's model class name).
    VectorTableModel(const char *context, std::vector<Column> columns, QObject *parent = nullptr)
        : VectorTableModelBase(parent), m_context(context), m_columns(std::move(columns))
    {
    }

    // Roles every column answers the same for an item (its id, whether it is busy).
    void setRowRole(RowRole role) { m_rowRole = std::move(role); }
    // The flags of an item's cells (selectable and enabled when none is given).
    void setFlags(Flags flags) { m_flags = std::move(flags); }

    const std::vector<Item> &items() const { return m_items; }
    const Item *item(int row) const
    {
        return row >= 0 && std::size_t(row) < m_items.size() ? &m_items[std::size_t(row)] : nullptr;
    }
    template<typename Predicate>
    std::optional<int> rowWhere(Predicate matches) const
    {
        for (std::size_t row = 0; row < m_items.size(); ++row) {
            if (matches(m_items[row]))
                return int(row);
        }
        return std::nullopt;
    }
    // The first item that matches; null when none does.
    template<typename Predicate>
    const Item *itemWhere(Predicate matches) const
    {
        const std::optional<int> row = rowWhere(std::move(matches));
        return row ? item(*row) : nullptr;
    }
    QStringList columnIds() const
    {
        QStringList ids;
        for (const Column &column : m_columns)
            ids.append(column.id);
        return ids;
    }

    void setItems(std::vector<Item> items)
    {
        beginResetModel();
        m_items = std::move(items);
        endResetModel();
    }
    // Shows `items`: a list that extends the shown one (`same` matches each shown item with the
    // item in its place) appends its new rows, so a next page keeps the selection; anything else
    // replaces the rows.
    template<typename Same>
    void setOrAppendItems(std::vector<Item> items, Same same)
    {
        const std::size_t shown = m_items.size();
        const bool extends = shown > 0 && items.size() > shown
                             && std::equal(m_items.begin(), m_items.end(), items.begin(), same);
        if (!extends) {
            setItems(std::move(items));
            return;
        }
        const auto first = items.begin() + std::ptrdiff_t(shown);
        appendItems(std::vector<Item>(std::make_move_iterator(first), std::make_move_iterator(items.end())));
    }
    void appendItems(std::vector<Item> items)
    {
        if (items.empty())
            return;
        const int first = int(m_items.size());
        beginInsertRows({}, first, first + int(items.size()) - 1);
        for (Item &item : items)
            m_items.push_back(std::move(item));
        endInsertRows();
    }

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(m_items.size()); }
    int columnCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_columns.size());
    }

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override
    {
        const Item *row = index.isValid() ? item(index.row()) : nullptr;
        if (!row || index.column() >= int(m_columns.size()))
            return {};
        const Column &column = m_columns[std::size_t(index.column())];
        if (QVariant value = columnData(column, *row, role); value.isValid())
            return value;
        if (column.role) {
            if (QVariant value = column.role(*row, role); value.isValid())
                return value;
        }
        return m_rowRole ? m_rowRole(*row, role) : QVariant();
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override
    {
        if (orientation != Qt::Horizontal || section < 0 || section >= int(m_columns.size()))
            return {};
        const Column &column = m_columns[std::size_t(section)];
        if (role == Qt::DisplayRole)
            return headerText(m_context, column.header);
        if (role == Qt::TextAlignmentRole && column.alignment)
            return int(column.alignment);
        return {};
    }

    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        const Item *row = index.isValid() ? item(index.row()) : nullptr;
        if (row && m_flags)
            return m_flags(*row);
        return QAbstractTableModel::flags(index);
    }

private:
    static QVariant columnData(const Column &column, const Item &row, int role)
    {
        switch (role) {
        case Qt::DisplayRole:
            return column.display ? column.display(row) : QVariant();
        case Qt::TextAlignmentRole:
            return column.alignment ? QVariant(int(column.alignment)) : QVariant();
        case Qt::ToolTipRole:
            return column.toolTip ? column.toolTip(row) : QVariant();
        case SortRole:
            if (column.sortValue)
                return column.sortValue(row);
            return column.display ? column.display(row) : QVariant();
        default:
            return {};
        }
    }

    const char *m_context;
    std::vector<Column> m_columns;
    std::vector<Item> m_items;
    RowRole m_rowRole;
    Flags m_flags;
};
