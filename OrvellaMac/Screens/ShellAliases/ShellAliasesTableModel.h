#pragma once

#include "Stores/ShellAliases/ShellAliasesView.h"

#include <QAbstractTableModel>
#include <QSet>

#include <optional>
#include <vector>

// The rows of the aliases table, already searched and sorted by the screen; the cells are the
// view kit's typed values. Owned by the aliases table.
class ShellAliasesTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Role { AliasIdRole = Qt::UserRole + 1, IsDisablingRole, ToneRole /* 0 primary, 1 secondary, 2 tertiary */ };
    using Column = ShellAliasSort::Column;

    explicit ShellAliasesTableModel(QObject *parent = nullptr);

    void setRows(std::vector<ShellAliasListItem> rows);
    void setDisablingIds(QSet<qint64> ids);
    const std::vector<ShellAliasListItem> &rows() const { return m_rows; }
    const ShellAliasListItem *alias(int row) const;
    std::optional<int> rowOf(qint64 id) const;

    // The customisation ids of the columns, by logical index.
    static QStringList columnIds();
    static Column column(int section) { return Column(section); }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QVariant cellValue(const ShellAliasListItem &alias, Column column) const;
    QVariant displayText(const ShellAliasListItem &alias, Column column) const;

    std::vector<ShellAliasListItem> m_rows;
    QSet<qint64> m_disablingIds;
};
