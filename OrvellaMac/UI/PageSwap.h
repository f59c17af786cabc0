#pragma once

#include <QPointer>

#include <functional>
#include <type_traits>

class QLayout;
class QScrollArea;
class QWidget;

// Replaces a screen's page with a freshly built one (on new data, or when the language
// changes) so that the reader stays where they were: the scroll position of a scrolling page
// carries over to the page that replaces it.
namespace PageSwap {

// Takes the page in `slot` out of the widget tree at once and deletes it later (it may be inside
// one of its own handlers), then puts what `build` returns into `layout` and `slot`; `build` may
// return null for no page.
void replace(QPointer<QWidget> &slot, QLayout *layout, const std::function<QWidget *()> &build);
// The same for a slot that holds a page of a known type.
template <typename Page>
void replace(QPointer<Page> &slot, QLayout *layout, const std::type_identity_t<std::function<Page *()>> &build)
{
    QPointer<QWidget> page = slot.data();
    slot = nullptr;
    Page *fresh = nullptr;
    replace(page, layout, [&build, &fresh]() -> QWidget * {
        fresh = build();
        return fresh;
    });
    slot = fresh;
}
// Empties `layout` for rows built anew: its items and the sight of their widgets go now, the
// widgets themselves later (a row may be inside one of its own handlers).
void clearLater(QLayout *layout);
// Scrolls `fresh` to where `previous` was, once `fresh` has laid out enough to get there.
void keepScrollPosition(const QScrollArea *previous, QScrollArea *fresh);

} // namespace PageSwap
