#pragma once

#include "Stores/ShellAliases/ShellAliasesView.h"

#include "UI/VectorTableModel.h"

#include <QCoreApplication>
#include <QSet>

#include <optional>
#include <vector>

// The rows of the aliases table, already searched and sorted by the screen; the cells are the
// view kit's typed values. Owned by the aliases table.
class ShellAliasesTableModel : public VectorTableModel<ShellAliasListItem>
{
    Q_DECLARE_TR_FUNCTIONS(ShellAliasesTableModel)

public:
    enum Role { AliasIdRole = Qt::UserRole + 1, IsDisablingRole, ToneRole /* 0 primary, 1 secondary, 2 tertiary */ };
    using Column = ShellAliasSort::Column;

    explicit ShellAliasesTableModel(QObject *parent = nullptr);

    void setRows(std::vector<ShellAliasListItem> rows) { setItems(std::move(rows)); }
    void setDisablingIds(QSet<qint64> ids);
    const std::vector<ShellAliasListItem> &rows() const { return items(); }
    const ShellAliasListItem *alias(int row) const { return item(row); }
    std::optional<int> rowOf(qint64 id) const;

    static Column column(int section) { return Column(section); }

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    static std::vector<TableColumn<ShellAliasListItem>> columns();
    // How strongly a cell's text stands out: the column's own tone, and a missing version's.
    static QVariant tone(Column column, const ShellAliasListItem &alias);
    QVariant rowRole(const ShellAliasListItem &alias, int role) const;

    QSet<qint64> m_disablingIds;
};
