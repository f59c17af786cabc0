/*
 * Builds the alias table view over its own ShellAliasesTableModel. It sets selection behaviour,
 * column widths, hidden columns and a delegate that tones cells and dims the status of rows being
 * disabled. It converts between the view's selection and alias ids in both directions: selectIds
 * sets the selection silently, while user changes emit selectedIdsChanged. The context menu, the
 * copy shortcut and the Delete and Backspace keys act on the selected ids; disabling is only
 * requested through disableRequested and is left to the screen.
 */
#include "ShellAliasesTable.h"

#include "UI/CopyButton.h"
#include "UI/CopyShortcut.h"
#include "UI/StatusBadge.h"
#include "UI/StyledCellDelegate.h"
#include "UI/TableCellDelegate.h"
#include "UI/TableSupport.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>

namespace {

// Draws the status of a row whose disable runs at half opacity, and the secondary and tertiary
// texts dimmed.
class AliasCellDelegate : public TableCellDelegate
{
public:
    using TableCellDelegate::TableCellDelegate;

    // Dims only the status cell of a disabling row; the other columns of that row draw normally.
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const bool dimmed = ShellAliasesTableModel::column(index.column()) == ShellAliasSort::Column::status
                            && index.data(ShellAliasesTableModel::IsDisablingRole).toBool();
        QStyleOptionViewItem toned = option;
        // A tone of 0 or less keeps the palette's text colour; a positive tone replaces it for
        // this cell only.
        if (const int tone = index.data(ShellAliasesTableModel::ToneRole).toInt(); tone > 0) {
            toned.palette.setColor(QPalette::Text, StyledCell::color(StyledCell::Tone(tone), option.palette));
        }
        // save/restore keeps the half opacity from leaking into the cells painted after this one.
        painter->save();
        if (dimmed)
            painter->setOpacity(0.5);
        TableCellDelegate::paint(painter, toned, index);
        painter->restore();
    }
};

// The width the status column needs for the wider of its capsules: the cell's padding and the
// gap before a capsule (6 + 8 on the left, 6 on the right) around it.
int statusColumnWidth(const QFont &font)
{
    int widest = 0;
    for (const auto kind : {StatusBadge::Kind::Active, StatusBadge::Kind::Disabled}) {
        const QSize capsule = CapsuleBadge::capsuleSize(font, StatusBadge::title(kind), StatusBadge::systemImage(kind).has_value());
        widest = std::max(widest, capsule.width());
    }
    // Adds the padding named above: 6 + 8 + 6 = 20, so a 64 px capsule needs an 84 px column.
    return widest + 20;
}

// One definition per row, in the order the rows are given.
QStringList definitions(const std::vector<ShellAliasListItem> &rows)
{
    QStringList lines;
    for (const ShellAliasListItem &row : rows)
        lines.append(row.definition());
    return lines;
}

} // namespace

ShellAliasesTable::ShellAliasesTable(QWidget *parent) : QTableView(parent)
{
    setObjectName(QStringLiteral("shellAliasesTable"));
    m_model = new ShellAliasesTableModel(this);
    setModel(m_model);
    setItemDelegate(new AliasCellDelegate(this));
    // The copy shortcut copies the selected rows' definitions, one per line.
    new CopyShortcut(this, [this] { return copyText(); });
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setWordWrap(false);
    setTextElideMode(Qt::ElideMiddle);
    verticalHeader()->hide();
    QHeaderView *header = horizontalHeader();
    header->setSectionsMovable(true);
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(true);
    // These two columns start hidden; a saved column state can show them again.
    setColumnHidden(int(ShellAliasSort::Column::type), true);
    setColumnHidden(int(ShellAliasSort::Column::cliVersion), true);
    // The value column takes the width the others leave.
    // The status column is never narrower than its capsules.
    const int status = statusColumnWidth(font());
    // With a status width of 84, the status pair becomes {84, 84}; with 60 it stays {70, 84}.
    new ColumnWidths(header,
                     {{90, 110}, {160, 240}, {50, 50}, {60, 70}, {std::max(70, status), std::max(84, status)}, {90, 110},
                      {56, 64}, {70, 80}, ColumnWidth::wholeContent(100, 120)},
                     int(ShellAliasSort::Column::value));
    // Fires for user and programmatic changes alike; selectIds blocks the signal so only user
    // changes reach the screen.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &ShellAliasesTable::selectedIdsChanged);
}

QList<qint64> ShellAliasesTable::selectedIds() const
{
    QList<qint64> ids;
    for (const ShellAliasListItem &row : selectedRows())
        ids.append(row.id);
    return ids;
}

// Scans the model in row order, so the result follows the displayed order, not the order rows were
// clicked.
std::vector<ShellAliasListItem> ShellAliasesTable::selectedRows() const
{
    std::vector<ShellAliasListItem> rows;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (selectionModel()->isRowSelected(row, {}))
            rows.push_back(*m_model->alias(row));
    }
    return rows;
}

void ShellAliasesTable::selectIds(const QList<qint64> &ids)
{
    QItemSelection rows;
    for (const qint64 id : ids) {
        // Ids not in the current rows, for example hidden by a search, are skipped.
        if (const auto row = m_model->rowOf(id))
            rows.select(m_model->index(*row, 0), m_model->index(*row, m_model->columnCount() - 1));
    }
    // Without the blocker, this change would emit selectedIdsChanged, and the screen would
    // overwrite its selection with only the visible ids.
    const QSignalBlocker blocker(selectionModel());
    selectionModel()->select(rows, QItemSelectionModel::ClearAndSelect);
    // With its signals blocked, the view gets no selection notification, so it is repainted here.
    viewport()->update();
}

QString ShellAliasesTable::copyText() const
{
    return definitions(selectedRows()).join(QLatin1Char('\n'));
}

QMenu *ShellAliasesTable::contextMenuFor(const QSet<qint64> &ids, QWidget *parent)
{
    auto *menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("shellAliasesContextMenu"));
    std::vector<ShellAliasListItem> rows;
    // Matches the ids against the model rows so the actions follow the table order, and ids with
    // no row are ignored.
    for (const ShellAliasListItem &row : m_model->rows()) {
        if (ids.contains(row.id))
            rows.push_back(row);
    }
    // No matching row gives an empty menu, not a null one.
    if (rows.empty())
        return menu;
    // A single row gets three copy actions; several rows get one action that copies all
    // definitions, one per line.
    if (rows.size() == 1) {
        const ShellAliasListItem row = rows.front();
        menu->addAction(tr("Copy Definition"), menu, [row] { copyStringToPasteboard(row.definition()); });
        menu->addAction(tr("Copy Alias Name"), menu, [row] { copyStringToPasteboard(row.key); });
        menu->addAction(tr("Copy Expansion"), menu, [row] { copyStringToPasteboard(row.value); });
    } else {
        const QString text = definitions(rows).join(QLatin1Char('\n'));
        menu->addAction(tr("Copy Definitions"), menu, [text] { copyStringToPasteboard(text); });
    }
    // Disable appears if any row is active; it emits the full id set, and the screen keeps only
    // the active ones.
    const bool anyActive = std::any_of(rows.begin(), rows.end(), [](const auto &row) { return row.isActive; });
    if (anyActive) {
        menu->addSeparator();
        // The menu can outlive the table, so the action checks the table still exists before
        // emitting.
        QPointer<ShellAliasesTable> self(this);
        menu->addAction(tr("Disable…"), menu, [self, ids] {
            if (self)
                Q_EMIT self->disableRequested(ids);
        });
    }
    return menu;
}

void ShellAliasesTable::contextMenuEvent(QContextMenuEvent *event)
{
    const QModelIndex clicked = indexAt(event->pos());
    const ShellAliasListItem *row = clicked.isValid() ? m_model->alias(clicked.row()) : nullptr;
    // A right-click outside any row shows no menu.
    if (!row)
        return;
    QSet<qint64> ids;
    // Right-clicking a selected row acts on the whole selection; right-clicking an unselected row
    // acts on that row alone and leaves the selection unchanged.
    if (selectionModel()->isRowSelected(clicked.row(), {})) {
        const QList<qint64> selected = selectedIds();
        ids = QSet<qint64>(selected.begin(), selected.end());
    } else {
        ids = {row->id};
    }
    QMenu *menu = contextMenuFor(ids, this);
    // The menu is deleted when it closes, so each right-click makes a fresh one.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void ShellAliasesTable::keyPressEvent(QKeyEvent *event)
{
    // Delete or Backspace asks to disable the selection, even an empty one, which the screen
    // ignores; the key is not passed on to the base view.
    if (event->matches(QKeySequence::Delete) || event->key() == Qt::Key_Backspace) {
        const QList<qint64> ids = selectedIds();
        Q_EMIT disableRequested(QSet<qint64>(ids.begin(), ids.end()));
        return;
    }
    QTableView::keyPressEvent(event);
}

#include "moc_ShellAliasesTable.cpp"
