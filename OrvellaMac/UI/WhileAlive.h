#pragma once

#include <QCoroTask>
#include <QPointer>

#include <functional>

// A screen's action on an object it does not own (a store, a resource), as buttons, retries,
// refresh commands and detached starts take it: `call` runs on the object when the action runs,
// and nothing happens once the object is gone. `call` gets the object and returns the task to
// await.
template<typename T, typename Call>
std::function<QCoro::Task<>()> whileAlive(T *object, Call call)
{
    return [guard = QPointer<T>(object), call]() -> QCoro::Task<> {
        if (guard)
            co_await call(*guard);
    };
}

// A paged resource's loadMore() as an action that does nothing once the resource is gone (or
// when there is none).
template<typename Resource>
std::function<QCoro::Task<>()> loadMoreAction(Resource *resource)
{
    return whileAlive(resource, [](Resource &alive) { return alive.loadMore(); });
}
