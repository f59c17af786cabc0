#pragma once

#include <QPointer>

#include <functional>

class QLayout;
class QScrollArea;
class QWidget;

// Replaces a screen's page with a freshly built one (on new data, or when the language
// changes) so that the reader stays where they were: the scroll position of a scrolling page
// carries over to the page that replaces it.
namespace PageSwap {

// Hides the page in `slot` at once and deletes it later (it may be inside one of its own
// handlers), then puts what `build` returns into `layout` and `slot`; `build` may return null
// for no page.
void replace(QPointer<QWidget> &slot, QLayout *layout, const std::function<QWidget *()> &build);
// Empties `layout` for rows built anew: its items go now, their widgets later (a row may be
// inside one of its own handlers).
void clearLater(QLayout *layout);
// Scrolls `fresh` to where `previous` was, once `fresh` has laid out enough to get there.
void keepScrollPosition(const QScrollArea *previous, QScrollArea *fresh);

} // namespace PageSwap
