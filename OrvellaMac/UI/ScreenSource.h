#pragma once

#include "Stores/KeyedResourceBase.h"

#include <QMetaObject>
#include <QPointer>

#include <concepts>
#include <functional>

class LoadableResourceBase;

// What a screen's frame binds to: the resource whose Refresh, refresh status, activation
// refresh and first load the frame runs, which the frame looks up again by itself whenever the
// source says it moved (a keyed resource on another key, a store that replaced its resource).
// A value the screen builds and hands to ScreenFrame::bind; the resources belong to stores that
// outlive the screen.
class ScreenSource
{
public:
    using Current = std::function<LoadableResourceBase *()>;
    // Connects the source's change to `moved`, in `context`'s lifetime.
    using Watch = std::function<QMetaObject::Connection(QObject *context, std::function<void()> moved)>;

    // No resource: a page whose refresh and loads are its own, named by the frame's options.
    ScreenSource() = default;
    // One resource for the screen's whole life.
    ScreenSource(LoadableResourceBase &resource);
    // The current resource of a keyed resource, followed as its key changes.
    template<typename Keyed>
        requires std::derived_from<Keyed, KeyedResourceBase>
    ScreenSource(Keyed &keyed)
        : ScreenSource([&keyed]() -> LoadableResourceBase * { return &keyed.current(); }, &keyed,
                       &KeyedResourceBase::keyChanged)
    {
    }
    // The resource `current` gives, looked up again each time `sender` emits `moved`.
    template<typename Sender, typename Signal>
    ScreenSource(Current current, const Sender *sender, Signal moved)
        : m_current(std::move(current))
        , m_watch([sender, moved](QObject *context, std::function<void()> follow) {
            return QObject::connect(sender, moved, context, std::move(follow));
        })
    {
    }

    // The resource shown now; null for a source without one.
    LoadableResourceBase *current() const { return m_current ? m_current() : nullptr; }
    bool hasResource() const { return bool(m_current); }
    const Current &currentFunction() const { return m_current; }
    const Watch &watch() const { return m_watch; }

private:
    Current m_current;
    Watch m_watch;
};
