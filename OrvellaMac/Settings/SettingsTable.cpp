/*
 * Provides a settings table view that owns its model and sizes itself to its row count, from one
 * to five visible rows. It tracks the selected row by the id in each row's first column under
 * IdRole, not by row number. The selected id survives model resets: syncSelectionToView selects
 * its row again, and the m_syncing flag keeps that selection from being read back. Subclasses
 * supply a context menu through rowMenu and a delete action through deleteRow; both do nothing
 * here.
 */
#include "SettingsTable.h"

#include "UI/StyledCellDelegate.h"
#include "UI/TableSupport.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

int SettingsTableView::heightForRows(int rows)
{
    // Uses 24 px per row, clamped to between 1 and 5 rows, plus 32. So 0 rows gives 56, 3 rows
    // give 104 and 9 rows give 152.
    return 24 * std::clamp(rows, 1, 5) + 32;
}

QString SettingsTableView::windowKey(const QString &key)
{
    // For example, the key "columns" becomes "windows/settings/columns".
    return QStringLiteral("windows/settings/%1").arg(key);
}

SettingsTableView::SettingsTableView(QAbstractItemModel *model, QWidget *parent) : QTableView(parent)
{
    // The model becomes a child of the view and is deleted with it.
    model->setParent(this);
    setModel(model);
    setItemDelegate(new StyledCellDelegate(this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSortingEnabled(false);
    setWordWrap(false);
    setAlternatingRowColors(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    verticalHeader()->hide();
    // Fixed 24 px rows match the arithmetic in heightForRows.
    verticalHeader()->setDefaultSectionSize(24);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setFixedHeight(28);
    // Columns that cannot give way any further (dates, events) are scrolled to sideways rather
    // than cut; the table is then taller by the scroll bar, which would cover its last row.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The bar's range changes when the columns start or stop overflowing. fitToRows then adds or
    // drops the bar's height.
    connect(horizontalScrollBar(), &QScrollBar::rangeChanged, this, &SettingsTableView::fitToRows);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint &position) {
        const QVariant id = idAt(position);
        // A click below the last row gives no menu.
        if (QMenu *menu = id.isValid() ? rowMenu(id) : nullptr)
            menu->popup(viewport()->mapToGlobal(position));
    });
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &index) {
        // The id is read from column 0, whichever cell was double-clicked.
        Q_EMIT rowActivated(index.siblingAtColumn(0).data(IdRole));
    });
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &SettingsTableView::syncSelectionFromView);
    connect(model, &QAbstractItemModel::modelReset, this, [this] {
        fitToRows();
        syncSelectionToView();
    });
    connect(model, &QAbstractItemModel::rowsInserted, this, &SettingsTableView::fitToRows);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &SettingsTableView::fitToRows);
    fitToRows();
}

void SettingsTableView::bindColumns(UserDefaults &defaults, const QString &key, const QStringList &columnIds,
                                    const QStringList &alwaysShown, const QStringList &hiddenByDefault)
{
    for (const QString &id : hiddenByDefault)
        horizontalHeader()->setSectionHidden(int(columnIds.indexOf(id)), true);
    auto *binder = new ColumnStateBinder(horizontalHeader(), columnIds, defaults, windowKey(key));
    binder->setAlwaysShown(alwaysShown);
}

int SettingsTableView::wholeWidth() const
{
    const QHeaderView *header = horizontalHeader();
    // A grid line takes the last pixel of each section from its cell.
    const int grid = showGrid() ? 1 : 0;
    int width = 2 * frameWidth();
    for (int column = 0; column < header->count(); ++column) {
        if (!header->isSectionHidden(column))
            width += std::max(sizeHintForColumn(column) + grid, header->sectionSizeHint(column));
    }
    if (verticalScrollBar()->isVisible())
        width += verticalScrollBar()->width();
    return width;
}

void SettingsTableView::setFillsHeight(bool fills)
{
    m_fillsHeight = fills;
    QSizePolicy policy = sizePolicy();
    // Expanding lets the table take leftover height. fitToRows then lifts the maximum.
    policy.setVerticalPolicy(fills ? QSizePolicy::Expanding : QSizePolicy::Preferred);
    setSizePolicy(policy);
    fitToRows();
}

void SettingsTableView::fitToRows()
{
    // A horizontal maximum above 0 means the columns overflow and the bar shows. Its extent is
    // added so the last row stays uncovered; for example, 3 rows with a 15 px extent give 119.
    const bool scrolls = horizontalScrollBar()->maximum() > 0;
    const int height = heightForRows(model()->rowCount())
        + (scrolls ? style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, horizontalScrollBar()) : 0);
    setMinimumHeight(height);
    // A table that fills height has only a minimum. Otherwise the minimum and maximum are equal,
    // which fixes the height.
    setMaximumHeight(m_fillsHeight ? QWIDGETSIZE_MAX : height);
}

int SettingsTableView::rowOfId(const QVariant &id) const
{
    // An invalid id, meaning no selection, matches no row.
    if (!id.isValid())
        return -1;
    for (int row = 0; row < model()->rowCount(); ++row) {
        if (model()->index(row, 0).data(IdRole) == id)
            return row;
    }
    return -1;
}

QVariant SettingsTableView::idAt(const QPoint &position) const
{
    const QModelIndex index = indexAt(position);
    return index.isValid() ? index.siblingAtColumn(0).data(IdRole) : QVariant();
}

void SettingsTableView::setSelectedId(const QVariant &id)
{
    const bool changed = id != m_selectedId;
    m_selectedId = id;
    // The view is resynced even when the id is unchanged. The signal fires only on an actual
    // change.
    syncSelectionToView();
    if (changed)
        Q_EMIT selectedIdChanged();
}

void SettingsTableView::syncSelectionToView()
{
    // Without this flag, clearSelection for an id whose row is gone would reach
    // syncSelectionFromView and replace the kept id with an invalid one.
    m_syncing = true;
    const int row = rowOfId(m_selectedId);
    if (row >= 0)
        selectRow(row);
    else
        clearSelection();
    m_syncing = false;
}

void SettingsTableView::syncSelectionFromView()
{
    if (m_syncing)
        return;
    const QModelIndexList rows = selectionModel()->selectedRows();
    // Selection is single, so the first selected row is the only one. No selection gives an
    // invalid id.
    const QVariant id = rows.isEmpty() ? QVariant() : rows.first().data(IdRole);
    if (id == m_selectedId)
        return;
    m_selectedId = id;
    Q_EMIT selectedIdChanged();
}

QMenu *SettingsTableView::rowMenu(const QVariant &)
{
    // There is no menu by default, so a right click does nothing unless a subclass returns one.
    return nullptr;
}

void SettingsTableView::deleteRow(const QVariant &)
{
}

void SettingsTableView::keyPressEvent(QKeyEvent *event)
{
    // Delete, Backspace and the platform's delete shortcut all go to deleteRow. The key is
    // consumed even when nothing is selected, so the base view never receives it.
    if (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace || event->matches(QKeySequence::Delete)) {
        if (m_selectedId.isValid())
            deleteRow(m_selectedId);
        return;
    }
    QTableView::keyPressEvent(event);
}

#include "moc_SettingsTable.cpp"
