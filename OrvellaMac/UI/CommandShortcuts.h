#pragma once

#include <QKeySequence>
#include <QList>

// The keys of the commands whose natural shortcuts Linux desktops keep for themselves: Ctrl+Alt
// with an arrow switches workspaces, and Meta combinations reach the window manager first. Each
// list starts with a shortcut that reaches the application, the one menus and tooltips show;
// the later ones still work where the desktop lets them through. One place, so that a menu and
// a tooltip never disagree.
namespace CommandShortcuts {

QList<QKeySequence> previousPeriod();
QList<QKeySequence> nextPeriod();
QList<QKeySequence> toggleSidebar();
QList<QKeySequence> toggleInspector();
// The timeline's category filters, numbered from 1.
QList<QKeySequence> timelineFilter(int number);
// Back in the navigation history: the desktop's Alt+Left, and Ctrl+[.
QList<QKeySequence> back();

// The first shortcut in the desktop's own notation, for tooltips.
QString shownText(const QList<QKeySequence> &shortcuts);

} // namespace CommandShortcuts
