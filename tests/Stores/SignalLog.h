/*
 * Test helper that connects to the base change signals of a LoadableResourceBase and, when the
 * object is also a PagedResourceBase, to its paging signals, appending one name per emission.
 * Tests compare whole sequences through entries() and reset between steps with clear().
 */
#pragma once

#include "Stores/LoadableResource.h"
#include "Stores/PagedResourceBase.h"

#include <QObject>
#include <QStringList>

// Records the change signals of a resource in the order they were emitted; a state change is
// written with the state it announced ("state:loading", "state:loaded", ...).
class SignalLog : public QObject
{
public:
    explicit SignalLog(LoadableResourceBase &resource)
    {
        // The state is read inside the slot, so the entry names the state current at emission;
        // resource is captured by reference, so the log must not outlive it.
        connect(&resource, &LoadableResourceBase::stateChanged, this, [this, &resource] {
            m_entries.append(QStringLiteral("state:") + stateName(resource.stateKind()));
        });
        record(resource, &LoadableResourceBase::isRefreshingChanged, "isRefreshing");
        record(resource, &LoadableResourceBase::lastUpdatedChanged, "lastUpdated");
        record(resource, &LoadableResourceBase::loadErrorChanged, "loadError");
        record(resource, &LoadableResourceBase::refreshErrorChanged, "refreshError");
        // qobject_cast gives null for resources that are not paged, so those record only the base
        // signals.
        if (auto *paged = qobject_cast<PagedResourceBase *>(&resource)) {
            record(*paged, &PagedResourceBase::totalCountChanged, "totalCount");
            record(*paged, &PagedResourceBase::isLoadingMoreChanged, "isLoadingMore");
            record(*paged, &PagedResourceBase::loadMoreErrorChanged, "loadMoreError");
            record(*paged, &PagedResourceBase::nextCursorChanged, "nextCursor");
        }
    }

    QStringList entries() const { return m_entries; }
    void clear() { m_entries.clear(); }

    static QString stateName(PageStateKind kind)
    {
        switch (kind) {
        case PageStateKind::Loading: return QStringLiteral("loading");
        case PageStateKind::Loaded: return QStringLiteral("loaded");
        case PageStateKind::Empty: return QStringLiteral("empty");
        case PageStateKind::Error: return QStringLiteral("error");
        }
        // Reached only for a value outside the four enumerators; it yields an empty name.
        return {};
    }

private:
    template<typename Object, typename Signal>
    void record(Object &object, Signal signal, const char *name)
    {
        // The lambda stores the raw pointer, so name must outlive the connection; string literals
        // do.
        connect(&object, signal, this, [this, name] { m_entries.append(QString::fromLatin1(name)); });
    }

    QStringList m_entries;
};
