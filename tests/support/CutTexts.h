#pragma once

#include "UI/ClampedLabel.h"
#include "UI/LoadStateView.h"
#include "UI/TableCellDelegate.h"
#include "UI/TableSupport.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTableView>
#include <QToolButton>
#include <QTreeWidget>

// Finds the texts a window shows cut, and waits for a window to settle before it is read: the
// renderings at other languages and at other window sizes share them.
namespace CutTexts {

inline QString describe(const QWidget *widget, const QString &text, const QString &fault)
{
    return QStringLiteral("%1 \"%2\" \"%3\": %4")
        .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName(), text, fault);
}

// The width a label's text needs: its widest line, less the mnemonic marker of a buddy label.
inline int textWidth(const QLabel *label)
{
    QString text = label->text();
    if (label->buddy())
        text.remove(QLatin1Char('&'));
    int widest = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        widest = qMax(widest, label->fontMetrics().horizontalAdvance(line));
    return widest;
}

inline bool isRichText(const QLabel *label)
{
    return label->textFormat() == Qt::RichText
        || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
}

// The room QLabel leaves its text: the contents less its margin and its indent (which a framed
// label takes as half an x when none is set).
inline int textRoom(const QLabel *label)
{
    int indent = label->indent();
    if (indent < 0)
        indent = label->frameWidth() > 0 ? label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 : 0;
    const bool indented = label->alignment() & (Qt::AlignLeft | Qt::AlignRight);
    return label->contentsRect().width() - 2 * label->margin() - (indented ? indent : 0);
}

inline QStringList labelFaults(const QLabel *label)
{
    const QString text = label->text();
    if (text.isEmpty())
        return {};
    QStringList faults;
    const int lines = label->wordWrap() ? 1 : int(text.count(QLatin1Char('\n'))) + 1;
    const int height = label->contentsRect().height() - 2 * label->margin();
    if (height < label->fontMetrics().height() * lines)
        faults.append(describe(label, text, QStringLiteral("%1 high, its font needs %2")
                                                .arg(height).arg(label->fontMetrics().height() * lines)));
    // A wrapping text is cut where its label is lower than its wrapped lines (a label in a grid
    // that was laid out for one line of a text that needs two). Rich texts lay out by other rules.
    // A text elided on purpose was cut to fit, so it passes.
    if (label->wordWrap()) {
        const int wrapped = label->heightForWidth(label->width());
        if (wrapped > label->height())
            faults.append(describe(label, text, QStringLiteral("%1 high, its wrapped lines need %2")
                                                    .arg(label->height()).arg(wrapped)));
        return faults;
    }
    if (isRichText(label))
        return faults;
    if (textRoom(label) < textWidth(label))
        faults.append(describe(label, text, QStringLiteral("%1 wide, its text needs %2")
                                                .arg(textRoom(label)).arg(textWidth(label))));
    return faults;
}

inline QStringList buttonFaults(const QAbstractButton *button)
{
    const QString text = button->text();
    if (text.isEmpty())
        return {};
    QStringList faults;
    if (button->width() < button->sizeHint().width())
        faults.append(describe(button, text, QStringLiteral("%1 wide, it asks for %2")
                                                 .arg(button->width()).arg(button->sizeHint().width())));
    if (button->height() < button->fontMetrics().height())
        faults.append(describe(button, text, QStringLiteral("%1 high, its font needs %2")
                                                 .arg(button->height()).arg(button->fontMetrics().height())));
    return faults;
}

// The width a line edit draws its text in: its contents inside the frame, less its text
// margins, the side buttons it keeps room for (the clear button even while hidden by its fade)
// and the small margin on each side.
inline int textRoom(const QLineEdit *edit)
{
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    int room = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit).width();
    room -= edit->textMargins().left() + edit->textMargins().right() + 2 * 2;
    const int sideMargin = edit->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, edit) / 4;
    for (const QToolButton *side : edit->findChildren<QToolButton *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (side->isVisibleTo(edit))
            room -= side->width() + sideMargin;
    }
    return room;
}

// An empty field shows its placeholder, which it elides when the room is short.
inline QStringList placeholderFaults(const QLineEdit *edit)
{
    const QString placeholder = edit->placeholderText();
    if (!edit->text().isEmpty() || placeholder.isEmpty())
        return {};
    const int needs = edit->fontMetrics().horizontalAdvance(placeholder);
    if (textRoom(edit) >= needs)
        return {};
    return {describe(edit, placeholder, QStringLiteral("room %1 wide, its placeholder needs %2").arg(textRoom(edit)).arg(needs))};
}

// The row layout (a horizontal box) that holds `widget` directly, searched from its parent's layout.
inline const QBoxLayout *rowHolding(const QWidget *widget)
{
    const QWidget *parent = widget->parentWidget();
    if (!parent || !parent->layout())
        return nullptr;
    std::vector<const QLayout *> pending{parent->layout()};
    while (!pending.empty()) {
        const QLayout *layout = pending.back();
        pending.pop_back();
        if (auto *box = qobject_cast<const QBoxLayout *>(layout); box && layout->indexOf(widget) >= 0)
            return box->direction() == QBoxLayout::LeftToRight || box->direction() == QBoxLayout::RightToLeft ? box : nullptr;
        for (int i = 0; i < layout->count(); ++i) {
            if (const QLayout *inner = layout->itemAt(i)->layout())
                pending.push_back(inner);
        }
    }
    return nullptr;
}

// A clamped label ends its text with an ellipsis where its room is too small, which is no
// fault; cut while it is as wide as its text, or while its row has room for its whole text
// beside what else the row shows, it is. (Several lines wrap first: those are left alone.)
inline QStringList clampedFaults(const ClampedLabel *label)
{
    if (label->maximumLineCount() > 1 || !label->isElided())
        return {};
    const int needs = label->sizeHint().width();
    if (label->width() >= needs)
        return {describe(label, label->text(), QStringLiteral("elided at %1 wide, its text needs %2").arg(label->width()).arg(needs))};
    const QBoxLayout *row = rowHolding(label);
    if (!row)
        return {};
    const QMargins margins = row->contentsMargins();
    int asks = margins.left() + margins.right();
    int shown = 0;
    for (int i = 0; i < row->count(); ++i) {
        QLayoutItem *item = row->itemAt(i);
        if (item->isEmpty() && !item->spacerItem())
            continue;
        asks += item->widget() == label ? needs : item->sizeHint().width();
        shown += item->spacerItem() ? 0 : 1;
    }
    const int spacing = row->spacing() >= 0 ? row->spacing() : label->style()->layoutSpacing(QSizePolicy::Label, QSizePolicy::Label, Qt::Horizontal);
    asks += std::max(0, shown - 1) * std::max(0, spacing);
    if (asks > row->geometry().width())
        return {};
    return {describe(label, label->text(), QStringLiteral("elided at %1 wide in a row %2 wide that holds its whole text beside the rest (%3)")
                                               .arg(label->width()).arg(row->geometry().width()).arg(asks))};
}

// A section draws its text between the style's header margins, beside the sort mark when it
// shows one.
inline int sectionNeeds(const QHeaderView *header, int logical, const QString &text)
{
    const QVariant font = header->model()->headerData(logical, header->orientation(), Qt::FontRole);
    const QFontMetrics metrics(font.isValid() ? font.value<QFont>() : header->font());
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    int needs = metrics.horizontalAdvance(text) + 2 * margin;
    if (header->isSortIndicatorShown() && header->sortIndicatorSection() == logical)
        needs += header->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header) + margin;
    return needs;
}

inline QStringList headerFaults(const QHeaderView *header)
{
    if (!header->model() || header->orientation() != Qt::Horizontal)
        return {};
    QStringList faults;
    for (int logical = 0; logical < header->count(); ++logical) {
        if (header->isSectionHidden(logical))
            continue;
        const QString text = header->model()->headerData(logical, Qt::Horizontal).toString();
        if (text.isEmpty())
            continue;
        const int needs = sectionNeeds(header, logical, text);
        if (header->sectionSize(logical) < needs)
            faults.append(describe(header, text, QStringLiteral("section %1 wide, its text needs %2")
                                                     .arg(header->sectionSize(logical)).arg(needs)));
    }
    return faults;
}

// Rows of a widget item view hold the application's own texts (the sidebar's items), which its
// delegate elides when the column is narrower than a row asks.
inline QStringList itemFaults(const QTreeWidget *view)
{
    QStringList faults;
    const QRect shown = view->viewport()->rect();
    for (QModelIndex index = view->model()->index(0, 0); index.isValid(); index = view->indexBelow(index)) {
        const QRect rect = view->visualRect(index);
        const int asks = view->sizeHintForIndex(index).width();
        if (rect.intersects(shown) && rect.width() < asks)
            faults.append(describe(view, index.data().toString(),
                                   QStringLiteral("row %1 wide, it asks for %2").arg(rect.width()).arg(asks)));
    }
    return faults;
}

// The width a table cell needs to be drawn whole: what the shared cell delegate draws (its
// display role, which the view would measure, is empty), or what the cell's delegate asks for.
inline int cellNeeds(const QTableView *view, const QModelIndex &index)
{
    if (const auto *cells = qobject_cast<const TableCellDelegate *>(view->itemDelegateForIndex(index))) {
        QStyleOptionViewItem option;
        option.initFrom(view->viewport());
        option.font = view->font();
        option.rect = view->visualRect(index);
        if (const int whole = cells->wholeWidth(option, index); whole > 0)
            return whole;
    }
    return view->sizeHintForIndex(index).width();
}

// The cells on screen a table shows cut: in a column that keeps its content whole (dates,
// times), or while the table leaves room enough beside its last column to show the cell whole.
// One fault a column.
inline QStringList cellFaults(const QTableView *view)
{
    const QAbstractItemModel *model = view->model();
    const QHeaderView *header = view->horizontalHeader();
    if (!model || model->rowCount(view->rootIndex()) == 0)
        return {};
    const auto *sizing = header->findChild<const ColumnWidths *>(QString(), Qt::FindDirectChildrenOnly);
    const QRect shown = view->viewport()->rect();
    const int room = std::max(0, shown.width() - header->length());
    const int first = std::max(0, view->rowAt(0));
    const int bottom = view->rowAt(shown.height() - 1);
    const int last = bottom >= 0 ? bottom : model->rowCount(view->rootIndex()) - 1;
    QStringList faults;
    for (int logical = 0; logical < header->count(); ++logical) {
        if (header->isSectionHidden(logical))
            continue;
        const bool keepsWhole = sizing && sizing->holdsContent(logical);
        for (int row = first; row <= last; ++row) {
            const QModelIndex index = model->index(row, logical, view->rootIndex());
            const QRect rect = view->visualRect(index);
            if (!rect.intersects(shown))
                continue;
            const int needs = cellNeeds(view, index);
            if (needs <= rect.width() || (!keepsWhole && needs - rect.width() > room))
                continue;
            faults.append(describe(view, model->headerData(logical, Qt::Horizontal).toString(),
                                   QStringLiteral("row %1's cell %2 wide, it needs %3%4")
                                       .arg(row).arg(rect.width()).arg(needs)
                                       .arg(keepsWhole ? QStringLiteral(" (the column keeps its content whole)")
                                                       : QStringLiteral(" (%1 free beside the last column)").arg(room))));
            break;
        }
    }
    return faults;
}

// Whether the user sees the widget at all: shown, and not wholly beyond an ancestor's edges
// (visibleRegion() would not do: it leaves out what children cover, all of a scroll area).
inline bool seen(const QWidget *widget)
{
    if (!widget->isVisible())
        return false;
    QRect shown = widget->rect();
    for (const QWidget *w = widget; !w->isWindow() && w->parentWidget(); w = w->parentWidget()) {
        shown = shown.translated(w->pos()) & w->parentWidget()->rect();
        if (shown.isEmpty())
            return false;
    }
    return true;
}

// The texts a window shows cut: single-line labels narrower than their text, clamped labels
// elided while their row has room for them, buttons narrower than they ask, labels and buttons
// lower than their font, header sections narrower than their title, widget item rows narrower
// than they ask, table cells cut where their column keeps them whole or the table has room for
// them, empty fields narrower than their placeholder.
inline QStringList cutTexts(const QWidget *window)
{
    QStringList faults;
    for (const QWidget *widget : window->findChildren<QWidget *>()) {
        if (!seen(widget))
            continue;
        if (auto *clamped = qobject_cast<const ClampedLabel *>(widget))
            faults += clampedFaults(clamped);
        else if (auto *label = qobject_cast<const QLabel *>(widget))
            faults += labelFaults(label);
        else if (auto *button = qobject_cast<const QAbstractButton *>(widget))
            faults += buttonFaults(button);
        else if (auto *header = qobject_cast<const QHeaderView *>(widget))
            faults += headerFaults(header);
        else if (auto *table = qobject_cast<const QTableView *>(widget))
            faults += cellFaults(table);
        else if (auto *tree = qobject_cast<const QTreeWidget *>(widget))
            faults += itemFaults(tree);
        else if (auto *edit = qobject_cast<const QLineEdit *>(widget))
            faults += placeholderFaults(edit);
    }
    return faults;
}

// Whether the widget is shown in its window or about to be: nothing between them was hidden on
// purpose (a widget just added to a shown layout is not visible until the next turn).
inline bool shownOrPending(const QWidget *widget, const QWidget *window)
{
    for (const QWidget *w = widget; w && w != window; w = w->parentWidget()) {
        if (w->isHidden() && w->testAttribute(Qt::WA_WState_ExplicitShowHide))
            return false;
    }
    return true;
}

// No load state the window shows, or is about to show, is waiting for its data, nor any
// Settings section's "Loading…" row.
inline bool settled(const QWidget *window)
{
    const QList<LoadStateView *> states = window->findChildren<LoadStateView *>();
    const QList<QWidget *> loadingRows = window->findChildren<QWidget *>(QStringLiteral("resourceLoading"));
    return std::none_of(states.cbegin(), states.cend(), [window](const LoadStateView *state) {
               return shownOrPending(state, window) && state->stateKind() == PageStateKind::Loading;
           })
        && std::none_of(loadingRows.cbegin(), loadingRows.cend(), [window](const QWidget *row) {
               return shownOrPending(row, window);
           });
}

// Where every shown widget of the window is, and what the shown labels and buttons say.
inline QStringList layoutOf(const QWidget *window)
{
    QStringList layout;
    for (const QWidget *widget : window->findChildren<QWidget *>()) {
        if (!widget->isVisible())
            continue;
        const QRect g = widget->geometry();
        QString text;
        if (auto *label = qobject_cast<const QLabel *>(widget))
            text = label->text();
        else if (auto *button = qobject_cast<const QAbstractButton *>(widget))
            text = button->text();
        layout.append(QStringLiteral("%1 %2,%3 %4x%5 %6")
                          .arg(quintptr(widget)).arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height()).arg(text));
    }
    return layout;
}

// The window's layout no longer changes from one turn of the event loop to the next: a screen
// built again lays out its cards over a few turns. (Pixels would not do: a caret blinks.)
inline bool layoutStable(const QWidget *window)
{
    const QStringList before = layoutOf(window);
    QCoreApplication::processEvents();
    return layoutOf(window) == before;
}

} // namespace CutTexts
