#pragma once

#include "KeyedResourceBase.h"
#include "LoadableResource.h"

#include <concepts>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

// One LoadableResource per value of a key (a range of days, a report period, whether archived
// items are included), with the key that is current. A resource is made the first time its
// key is asked for and kept from then on, so going back to an earlier key shows what was
// loaded for it. It loads nothing itself: its owner and the screen load the current resource.
// Owned by a store; owns every resource it made.
template<std::equality_comparable Key, typename Value>
class KeyedResource : public KeyedResourceBase
{
public:
    using Resource = LoadableResource<Value>;
    // Makes the resource of a key, with a fetch for that key.
    using Make = std::function<std::unique_ptr<Resource>(const Key &key)>;

    KeyedResource(Key firstKey, Make make, QObject *parent = nullptr)
        : KeyedResourceBase(parent)
        , m_key(std::move(firstKey))
        , m_make(std::move(make))
    {
    }

    const Key &key() const { return m_key; }
    // Announced only when the key really changes; makes, loads and cancels nothing.
    void setKey(Key key)
    {
        if (key == m_key)
            return;
        m_key = std::move(key);
        Q_EMIT keyChanged();
    }

    // The resource of a key, made on first use; the same object for the same key every time.
    // Does not change the current key.
    Resource &resource(const Key &key)
    {
        for (const auto &[known, resource] : m_resources) {
            if (known == key)
                return *resource;
        }
        std::unique_ptr<Resource> made = m_make(key);
        Q_ASSERT(made);
        Resource &result = *made;
        m_resources.emplace_back(key, std::move(made));
        return result;
    }

    // The resource of the current key.
    Resource &current() { return resource(m_key); }

    // How many resources were made so far; they are never removed.
    std::size_t resourceCount() const { return m_resources.size(); }

private:
    Key m_key;
    const Make m_make;
    // Few keys are ever visited (a handful of ranges or periods), so a list searched by the key's
    // equality serves, and asks no ordering or hashing of the key type.
    std::vector<std::pair<Key, std::unique_ptr<Resource>>> m_resources;
};
