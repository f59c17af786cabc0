/*
 * Builds each command's shortcut list fresh on every call. The first key listed is the one that
 * reaches the application, and a Meta or Ctrl+Alt alternative follows it.
 */
#include "CommandShortcuts.h"

namespace CommandShortcuts {

QList<QKeySequence> previousPeriod()
{
    return {QKeySequence(Qt::CTRL | Qt::Key_PageUp), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Left)};
}

QList<QKeySequence> nextPeriod()
{
    return {QKeySequence(Qt::CTRL | Qt::Key_PageDown), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Right)};
}

QList<QKeySequence> toggleSidebar()
{
    return {QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_S), QKeySequence(Qt::META | Qt::CTRL | Qt::Key_S)};
}

QList<QKeySequence> toggleInspector()
{
    return {QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_I), QKeySequence(Qt::META | Qt::CTRL | Qt::Key_I)};
}

QList<QKeySequence> timelineFilter(int number)
{
    // Alt and a digit: Ctrl+Alt and a digit choose a session's tab.
    const auto digit = Qt::Key(Qt::Key_0 + number);
    return {QKeySequence(Qt::ALT | digit), QKeySequence(Qt::META | Qt::CTRL | digit)};
}

QList<QKeySequence> back()
{
    return {QKeySequence(Qt::ALT | Qt::Key_Left), QKeySequence(Qt::CTRL | Qt::Key_BracketLeft)};
}

QString shownText(const QList<QKeySequence> &shortcuts)
{
    // An empty list gives an empty string. Otherwise only the first shortcut is shown, in the
    // desktop's native notation.
    return shortcuts.isEmpty() ? QString() : shortcuts.first().toString(QKeySequence::NativeText);
}

} // namespace CommandShortcuts
