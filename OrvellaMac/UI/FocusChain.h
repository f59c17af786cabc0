#pragma once

#include <QList>

class QWidget;

// Puts controls made after the others back in reading order for Tab. A widget made once its
// window exists (content that arrives with the data, a control a screen hands its header) joins
// the end of the window's focus chain, so Tab reached it after everything else.
namespace FocusChain {

// The widgets inside `scope` that take the focus, in the order Tab goes through the window.
QList<QWidget *> stopsWithin(const QWidget *scope);
// Among the stops inside `scope`, puts `moved` and the stops inside it just before the first
// stop at or inside `next`, or first of all where `next` is null; the others keep their order.
void placeBefore(QWidget *moved, const QWidget *next, const QWidget *scope);

} // namespace FocusChain
