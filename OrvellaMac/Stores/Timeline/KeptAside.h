#pragma once

#include <memory>

// A value its owner makes on first use and keeps for the next one (a search text), held aside
// from the owner's value: equal owners compare equal whatever it holds, a copy of the owner
// starts without one, and assigning an owner drops it. Only the GUI thread fills it. Owned by
// the value type that holds it as a mutable member.
template<typename T>
struct KeptAside
{
    KeptAside() = default;
    KeptAside(const KeptAside &) {}
    KeptAside(KeptAside &&) noexcept = default;
    KeptAside &operator=(const KeptAside &)
    {
        value.reset();
        return *this;
    }
    KeptAside &operator=(KeptAside &&) noexcept = default;
    bool operator==(const KeptAside &) const { return true; }

    std::unique_ptr<T> value;
};
