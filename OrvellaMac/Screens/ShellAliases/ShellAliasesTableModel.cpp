/*
 * Describes each alias column as display text plus, for some columns, a typed cell answered only
 * for TableCellRole, and adds a per-cell ToneRole and two row-level roles on top of
 * VectorTableModel. The column list's order must match the Column enum: column() turns a section
 * number straight into a Column, and both the host tooltip and tone() rely on that mapping.
 * setDisablingIds stores the ids whose rows are being disabled and reports a change of
 * IsDisablingRole only when the set actually differs.
 */
#include "ShellAliasesTableModel.h"

#include "UI/TableCells.h"
#include "UI/SharedVocabulary.h"

namespace {

using Alias = ShellAliasListItem;

// Wraps a typed cell value so it can travel through the model as a QVariant.
QVariant cell(TableCellValue value)
{
    return QVariant::fromValue(std::move(value));
}

// A column whose text is `text` and whose typed cell, when it has one, is `typed`.
TableColumn<Alias> aliasColumn(const char *id, const char *header, std::function<QVariant(const Alias &)> text,
                          std::function<QVariant(const Alias &)> typed = {})
{
    // Without `typed` the column keeps no role hook and offers only its text; with it,
    // TableCellRole returns the typed cell and every other role gets an empty QVariant from this
    // lambda.
    TableColumn<Alias> column{QString::fromLatin1(id), header, std::move(text)};
    if (typed) {
        column.role = [typed = std::move(typed)](const Alias &alias, int role) {
            return role == TableCells::TableCellRole ? typed(alias) : QVariant();
        };
    }
    return column;
}

} // namespace

// Entries are listed in Column enum order. Country text is upper-cased for display, and an empty
// CLI version shows as a dash.
std::vector<TableColumn<ShellAliasListItem>> ShellAliasesTableModel::columns()
{
    std::vector<TableColumn<Alias>> columns{
        aliasColumn("alias", QT_TRANSLATE_NOOP("ShellAliasesTableModel", "Alias"), [](const Alias &a) { return QVariant(a.key); },
               [](const Alias &a) { return cell(MonoTextCell{a.key}); }),
        aliasColumn("value", QT_TRANSLATE_NOOP("ShellAliasesTableModel", "Expands To"),
               [](const Alias &a) { return QVariant(a.value); }, [](const Alias &a) { return cell(MonoTextCell{a.value}); }),
        aliasColumn("shell", QT_TRANSLATE_NOOP("ShellAliasesTableModel", "Shell"), [](const Alias &a) { return QVariant(a.shell); }),
        aliasColumn("type", QT_TRANSLATE_NOOP("SharedVocabulary", "Type"),
               [](const Alias &a) { return QVariant(a.isFunction ? tr("Function") : tr("Alias")); }),
        aliasColumn("status", QT_TRANSLATE_NOOP("SharedVocabulary", "Status"),
               [](const Alias &a) { return QVariant(a.isActive ? tr("Active", "switched on") : tr("Disabled")); },
               [](const Alias &a) {
                   return cell(StatusBadgeCell{a.isActive ? StatusBadge::Kind::Active : StatusBadge::Kind::Disabled});
               }),
        aliasColumn("host", QT_TRANSLATE_NOOP("SharedVocabulary", "Host"), [](const Alias &a) { return QVariant(a.hostname); }),
        aliasColumn("country", QT_TRANSLATE_NOOP("SharedVocabulary", "Country"),
               [](const Alias &a) { return QVariant(a.country.toUpper()); },
               [](const Alias &a) {
                   // An empty country gives the flag cell nullopt rather than an empty code, while
                   // the text column shows an empty string.
                   return cell(CountryFlagCell{a.country.isEmpty() ? std::nullopt : std::optional(a.country)});
               }),
        aliasColumn("cliVersion", QT_TRANSLATE_NOOP("SharedVocabulary", "CLI Version"),
               [](const Alias &a) { return QVariant(a.cliVersion.isEmpty() ? QStringLiteral("—") : a.cliVersion); }),
        aliasColumn("updated", QT_TRANSLATE_NOOP("SharedVocabulary", "Updated"),
               [](const Alias &a) { return QVariant(a.updatedAt); }, [](const Alias &a) { return cell(TimestampCell{a.updatedAt}); }),
    };
    // The host's full name, escaped: a tooltip reads rich text.
    columns[std::size_t(Column::host)].toolTip = [](const Alias &a) { return QVariant(a.hostname.toHtmlEscaped()); };
    return columns;
}

// Expansion, shell and host are always tone 1. The CLI version column is tone 2 only when the
// version is empty, the case shown as a dash; for example "" gives 2 and "1.4" gives 0. Every
// other cell is tone 0.
QVariant ShellAliasesTableModel::tone(Column column, const ShellAliasListItem &alias)
{
    if (column == Column::value || column == Column::shell || column == Column::host)
        return 1;
    return column == Column::cliVersion && alias.cliVersion.isEmpty() ? 2 : 0;
}

ShellAliasesTableModel::ShellAliasesTableModel(QObject *parent)
    : VectorTableModel("ShellAliasesTableModel", columns(), parent)
{
    // Routes the row-level roles (id and disabling state) through rowRole for every cell of a row.
    setRowRole([this](const Alias &alias, int role) { return rowRole(alias, role); });
}

QVariant ShellAliasesTableModel::data(const QModelIndex &index, int role) const
{
    // ToneRole is answered here rather than by a column hook; an invalid index or a row with no
    // item yields an empty QVariant.
    if (role == ToneRole) {
        const Alias *alias = index.isValid() ? item(index.row()) : nullptr;
        return alias ? tone(column(index.column()), *alias) : QVariant();
    }
    return VectorTableModel::data(index, role);
}

QVariant ShellAliasesTableModel::rowRole(const ShellAliasListItem &alias, int role) const
{
    if (role == AliasIdRole)
        return alias.id;
    if (role == IsDisablingRole)
        return m_disablingIds.contains(alias.id);
    // Any other role has no row-level value.
    return {};
}

void ShellAliasesTableModel::setDisablingIds(QSet<qint64> ids)
{
    // An identical set sends no change notice, so the views do not repaint for nothing.
    if (ids == m_disablingIds)
        return;
    m_disablingIds = std::move(ids);
    // Only the disabling role is reported as changed; the rows themselves stay as they are.
    itemsChanged({IsDisablingRole});
}

std::optional<int> ShellAliasesTableModel::rowOf(qint64 id) const
{
    // Looks the alias up by id through rowWhere, giving nullopt when no row holds it.
    return rowWhere([id](const Alias &alias) { return alias.id == id; });
}
