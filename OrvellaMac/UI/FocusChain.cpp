#include "FocusChain.h"

#include <QWidget>

#include <algorithm>

namespace {

bool within(const QWidget *widget, const QWidget *root)
{
    return widget == root || root->isAncestorOf(widget);
}

} // namespace

QList<QWidget *> FocusChain::stopsWithin(const QWidget *scope)
{
    QList<QWidget *> stops;
    const QWidget *window = scope->window();
    for (QWidget *widget = window->nextInFocusChain(); widget && widget != window; widget = widget->nextInFocusChain()) {
        // A widget that hands its focus to another is reached through that one.
        if (widget != scope && scope->isAncestorOf(widget) && widget->focusPolicy() != Qt::NoFocus && !widget->focusProxy())
            stops.append(widget);
    }
    return stops;
}

void FocusChain::placeBefore(QWidget *moved, const QWidget *next, const QWidget *scope)
{
    QList<QWidget *> order;
    QList<QWidget *> block;
    for (QWidget *stop : stopsWithin(scope))
        (within(stop, moved) ? block : order).append(stop);
    if (block.isEmpty())
        return;
    qsizetype at = 0;
    if (next) {
        const auto found = std::find_if(order.cbegin(), order.cend(), [next](const QWidget *stop) { return within(stop, next); });
        if (found == order.cend())
            return;
        at = found - order.cbegin();
    }
    order = order.mid(0, at) + block + order.mid(at);
    // Each call moves the second widget just after the first: the chain is rebuilt from the
    // first stop on, and what follows the scope's stops elsewhere in the window stays as it was.
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order.at(i - 1), order.at(i));
}
