/*
 * Copies what the user sees and has set in one widget tree onto a freshly built tree of the same
 * shape. capture keys each widget by a path of class, object name and rank among like siblings. It
 * records edit text, check state, combo or tab index, splitter state, current and selected cells
 * as row/column paths, nonzero scroll offsets, and the focused widget's path. applyTo matches
 * entries by path and sets values at once. Then, on a zero-delay timer, it places selection,
 * scroll and focus, retrying a few times while models lack rows or scroll ranges are still too
 * short.
 */
#include "ViewStateTransplant.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QHash>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>

#include <functional>
#include <optional>

namespace {

// A cell of a model as rows from the top: its row and column under each of its ancestors.
using CellPath = QList<std::pair<int, int>>;

// Caps the selected cells recorded per view; a selection of 5,000 cells keeps its first 2,000.
constexpr int maxSelectedCells = 2000;
// settle runs at most six times, the first run plus five retries settleInterval ms apart, so a
// model that never grows gives up about 200 ms after the first try.
constexpr int settleAttempts = 6;
constexpr int settleInterval = 40;

// Walks from the cell up to the root, prepending each level, so the outermost ancestor comes
// first; row 3 under top-level row 1, both in column 0, gives [(1,0),(3,0)].
CellPath cellPath(QModelIndex index)
{
    CellPath path;
    for (; index.isValid(); index = index.parent())
        path.prepend({index.row(), index.column()});
    return path;
}

// Rebuilds the index from the top and returns an invalid index as soon as any level is missing in
// the model.
QModelIndex indexAt(const QAbstractItemModel *model, const CellPath &path)
{
    QModelIndex index;
    for (const auto &[row, column] : path) {
        index = model->index(row, column, index);
        if (!index.isValid())
            return {};
    }
    return index;
}

// Each widget under the root with its path: class, object name and rank among siblings of the
// same class and name, from the root down.
void walk(const QWidget *widget, const QString &path, const std::function<void(QWidget *, const QString &)> &visit)
{
    // Counts siblings with equal class and name, so two unnamed QLineEdit children get
    // "/QLineEdit#@0" and "/QLineEdit#@1".
    QHash<QString, int> seen;
    for (QObject *child : widget->children()) {
        auto *childWidget = qobject_cast<QWidget *>(child);
        // Separate windows parented here are skipped along with their children.
        if (!childWidget || childWidget->isWindow())
            continue;
        const QString name = QString::fromLatin1(childWidget->metaObject()->className()) + QLatin1Char('#')
                             + childWidget->objectName();
        const QString childPath = path + QLatin1Char('/') + name + QLatin1Char('@') + QString::number(seen[name]++);
        visit(childWidget, childPath);
        walk(childWidget, childPath, visit);
    }
}

// Read-only lines and any echo mode other than Normal are neither captured nor restored, so their
// text is never copied.
bool isEditableLine(const QLineEdit *edit)
{
    return !edit->isReadOnly() && edit->echoMode() == QLineEdit::Normal;
}

} // namespace

// One widget's recorded state. Each optional is set only for the kind of widget that has it.
// rowsNeeded is the row count the view's model must reach before selection and current cell are
// placed.
struct ViewStateTransplant::Entry
{
    QString path;
    std::optional<QString> text;
    std::optional<bool> checked;
    std::optional<int> index;
    std::optional<QByteArray> splitter;
    // Item views and scroll areas.
    std::optional<std::pair<int, int>> scroll;
    std::optional<CellPath> current;
    QList<CellPath> selected;
    int rowsNeeded = 0;
};

namespace {

using Entry = ViewStateTransplant::Entry;

// Returns nothing for a widget with nothing to restore. An item view records cells and scroll, and
// an editor that is also a scroll area records both. Among the value kinds, only the first match
// in the else-if chain is recorded.
std::optional<Entry> captureWidget(QWidget *widget, const QString &path)
{
    Entry entry;
    entry.path = path;
    bool any = false;
    if (auto *view = qobject_cast<QAbstractItemView *>(widget); view && view->model()) {
        if (view->currentIndex().isValid()) {
            entry.current = cellPath(view->currentIndex());
            any = true;
        }
        if (QItemSelectionModel *selection = view->selectionModel()) {
            const QModelIndexList cells = selection->selectedIndexes();
            for (const QModelIndex &cell : cells.mid(0, maxSelectedCells)) {
                entry.selected.append(cellPath(cell));
                // One past the highest row seen: cells on rows 4 and 9 give 10.
                entry.rowsNeeded = std::max(entry.rowsNeeded, cell.row() + 1);
            }
            any = any || !entry.selected.isEmpty();
        }
        // The current cell counts by its outermost row.
        if (entry.current && !entry.current->isEmpty())
            entry.rowsNeeded = std::max(entry.rowsNeeded, entry.current->constFirst().first + 1);
    }
    if (auto *area = qobject_cast<QAbstractScrollArea *>(widget)) {
        const int x = area->horizontalScrollBar()->value();
        const int y = area->verticalScrollBar()->value();
        // A view at its origin records no scroll entry.
        if (x != 0 || y != 0) {
            entry.scroll = std::pair(x, y);
            any = true;
        }
    }
    if (auto *edit = qobject_cast<QLineEdit *>(widget); edit && isEditableLine(edit)) {
        entry.text = edit->text();
        any = true;
    } else if (auto *plain = qobject_cast<QPlainTextEdit *>(widget); plain && !plain->isReadOnly()) {
        entry.text = plain->toPlainText();
        any = true;
    } else if (auto *rich = qobject_cast<QTextEdit *>(widget); rich && !rich->isReadOnly()) {
        entry.text = rich->toPlainText();
        any = true;
    } else if (auto *button = qobject_cast<QAbstractButton *>(widget); button && button->isCheckable()) {
        entry.checked = button->isChecked();
        any = true;
    } else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
        entry.index = combo->currentIndex();
        // An editable combo also keeps its edit text, which may match none of its items.
        if (combo->isEditable())
            entry.text = combo->currentText();
        any = true;
    } else if (auto *tabs = qobject_cast<QTabWidget *>(widget)) {
        entry.index = tabs->currentIndex();
        any = true;
    } else if (auto *bar = qobject_cast<QTabBar *>(widget); bar && !qobject_cast<QTabWidget *>(bar->parentWidget())) {
        entry.index = bar->currentIndex();
        any = true;
    } else if (auto *splitter = qobject_cast<QSplitter *>(widget)) {
        entry.splitter = splitter->saveState();
        any = true;
    }
    return any ? std::optional(entry) : std::nullopt;
}

// Sets a value only when it differs, so widgets already in the recorded state emit no change
// signals. Indexes past the new widget's count are ignored.
void applyValues(QWidget *widget, const Entry &entry)
{
    if (auto *edit = qobject_cast<QLineEdit *>(widget); edit && isEditableLine(edit) && entry.text) {
        if (edit->text() != *entry.text)
            edit->setText(*entry.text);
    } else if (auto *plain = qobject_cast<QPlainTextEdit *>(widget); plain && !plain->isReadOnly() && entry.text) {
        if (plain->toPlainText() != *entry.text)
            plain->setPlainText(*entry.text);
    } else if (auto *rich = qobject_cast<QTextEdit *>(widget); rich && !rich->isReadOnly() && entry.text) {
        if (rich->toPlainText() != *entry.text)
            rich->setPlainText(*entry.text);
    } else if (auto *button = qobject_cast<QAbstractButton *>(widget); button && entry.checked) {
        if (button->isCheckable() && button->isChecked() != *entry.checked)
            button->setChecked(*entry.checked);
    } else if (auto *combo = qobject_cast<QComboBox *>(widget); combo && entry.index) {
        if (*entry.index < combo->count() && combo->currentIndex() != *entry.index)
            combo->setCurrentIndex(*entry.index);
        // Set after the index, so the recorded edit text replaces the text of the chosen item.
        if (combo->isEditable() && entry.text && combo->currentText() != *entry.text)
            combo->setCurrentText(*entry.text);
    } else if (auto *tabs = qobject_cast<QTabWidget *>(widget); tabs && entry.index) {
        if (*entry.index < tabs->count())
            tabs->setCurrentIndex(*entry.index);
    } else if (auto *bar = qobject_cast<QTabBar *>(widget); bar && entry.index) {
        if (*entry.index < bar->count())
            bar->setCurrentIndex(*entry.index);
    } else if (auto *splitter = qobject_cast<QSplitter *>(widget); splitter && entry.splitter) {
        splitter->restoreState(*entry.splitter);
    }
}

// Selection and scroll position; false while the view's model has not the rows they need yet.
bool applyPlacement(QWidget *widget, const Entry &entry)
{
    auto *view = qobject_cast<QAbstractItemView *>(widget);
    if (view && view->model() && (entry.current || !entry.selected.isEmpty())) {
        // Waits for every needed row rather than placing part of the selection: with rowsNeeded 10
        // and 6 rows, it returns false and settle retries.
        if (view->model()->rowCount() < entry.rowsNeeded)
            return false;
        if (entry.current) {
            const QModelIndex current = indexAt(view->model(), *entry.current);
            if (current.isValid() && view->currentIndex() != current && view->selectionModel())
                view->selectionModel()->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
        }
        if (QItemSelectionModel *selectionModel = view->selectionModel(); selectionModel && !entry.selected.isEmpty()) {
            QItemSelection selection;
            for (const CellPath &path : entry.selected) {
                const QModelIndex cell = indexAt(view->model(), path);
                if (cell.isValid())
                    selection.select(cell, cell);
            }
            // Comparing first keeps an unchanged selection from emitting selectionChanged.
            if (selectionModel->selection() != selection)
                selectionModel->select(selection, QItemSelectionModel::ClearAndSelect);
        }
    }
    if (auto *area = qobject_cast<QAbstractScrollArea *>(widget); area && entry.scroll) {
        QScrollBar *horizontal = area->horizontalScrollBar();
        QScrollBar *vertical = area->verticalScrollBar();
        horizontal->setValue(entry.scroll->first);
        vertical->setValue(entry.scroll->second);
        // setValue clamps to the bar's range, so a mismatch on read-back means the content is not
        // yet big enough, which counts as unsettled.
        return horizontal->value() == entry.scroll->first && vertical->value() == entry.scroll->second;
    }
    return true;
}

QHash<QString, QWidget *> widgetsByPath(QWidget *root)
{
    QHash<QString, QWidget *> widgets;
    walk(root, {}, [&widgets](QWidget *widget, const QString &path) { widgets.insert(path, widget); });
    return widgets;
}

// Each attempt walks the tree again, since widgets can appear between attempts. A single unsettled
// entry makes the whole set retry, and entries already placed are applied again.
void settle(QPointer<QWidget> root, std::shared_ptr<const std::vector<Entry>> entries, QString focusPath, int attempt)
{
    if (!root)
        return;
    const QHash<QString, QWidget *> widgets = widgetsByPath(root);
    bool settled = true;
    for (const Entry &entry : *entries) {
        if (QWidget *widget = widgets.value(entry.path))
            settled = applyPlacement(widget, entry) && settled;
    }
    // Focus moves only on the first attempt and only to a visible widget; retries pass an empty
    // focus path.
    if (attempt == 0 && !focusPath.isEmpty()) {
        if (QWidget *focus = widgets.value(focusPath); focus && focus->isVisible())
            focus->setFocus(Qt::OtherFocusReason);
    }
    if (!settled && attempt + 1 < settleAttempts) {
        QTimer::singleShot(settleInterval, root, [root, entries = std::move(entries), attempt] {
            settle(root, entries, {}, attempt + 1);
        });
    }
}

} // namespace

ViewStateTransplant::ViewStateTransplant() = default;
ViewStateTransplant::~ViewStateTransplant() = default;
ViewStateTransplant::ViewStateTransplant(ViewStateTransplant &&) noexcept = default;
ViewStateTransplant &ViewStateTransplant::operator=(ViewStateTransplant &&) noexcept = default;

ViewStateTransplant ViewStateTransplant::capture(const QWidget *root)
{
    ViewStateTransplant state;
    if (!root)
        return state;
    auto entries = std::make_shared<std::vector<Entry>>();
    // The focus path is stored even when that widget records no entry.
    QWidget *focus = root->focusWidget();
    walk(root, {}, [&](QWidget *widget, const QString &path) {
        if (std::optional<Entry> entry = captureWidget(widget, path))
            entries->push_back(std::move(*entry));
        if (widget == focus)
            state.m_focusPath = path;
    });
    // Shared rather than copied into the timers applyTo schedules, so entries stay alive while a
    // retry is pending.
    state.m_entries = std::move(entries);
    return state;
}

bool ViewStateTransplant::isEmpty() const
{
    return (!m_entries || m_entries->empty()) && m_focusPath.isEmpty();
}

void ViewStateTransplant::applyTo(QWidget *root) const
{
    // A null root or an empty state schedules nothing.
    if (!root || isEmpty())
        return;
    const QHash<QString, QWidget *> widgets = widgetsByPath(root);
    if (m_entries) {
        for (const Entry &entry : *m_entries) {
            if (QWidget *widget = widgets.value(entry.path))
                applyValues(widget, entry);
        }
    }
    // After the new tree's first layout, which sizes the views and their scroll ranges.
    auto entries = m_entries ? m_entries : std::make_shared<const std::vector<Entry>>();
    // The timer has root as its context and the lambda holds root through QPointer, so nothing
    // runs on a destroyed tree.
    QTimer::singleShot(0, root, [target = QPointer<QWidget>(root), entries, focusPath = m_focusPath] {
        settle(target, entries, focusPath, 0);
    });
}
