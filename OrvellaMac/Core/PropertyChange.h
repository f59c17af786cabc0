#pragma once

#include <QObject>

#include <utility>

// The body of a change-only setter: stores the value and emits the owner's change signal, only
// when the new value differs from the one held, so observers never hear of a write that
// changed nothing.
template<typename Owner, typename T, typename U, typename Signal>
void assignProperty(Owner *owner, T &field, U &&value, Signal changed)
{
    if (field == value)
        return;
    field = std::forward<U>(value);
    Q_EMIT (owner->*changed)();
}
