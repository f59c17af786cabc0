#pragma once

#include "LoadableResourceBase.h"
#include "ResourceSupport.h"
#include "TypedResource.h"

#include <functional>
#include <optional>
#include <utility>

// The observable holder of one value that a feature loads from the service: its state (with
// the value once loaded) and, from the base, the flags, errors and entry points. Owned by a
// store, as a value member or a unique_ptr; never starts a load by itself.
//
// A load shows `loading` unless a value is shown, fetches, then writes `loaded` (or `empty`
// when the fetch gives nothing or a value the emptiness predicate calls empty) and clears both
// errors. A failure becomes the refresh error while a value is shown (the value stays), else
// the load error and the `error` state. Answers of superseded loads are dropped unread, and a
// cancellation is never an error.
template<typename T>
class LoadableResource : public TypedResource<LoadableResourceBase, T>
{
public:
    // Produces the value, or nothing when there is none. Gets the load's own stop token; a
    // cancelled fetch throws CancellationError (or may still answer: the answer of a load that
    // is still current is applied).
    using Fetch = std::function<QCoro::Task<std::optional<T>>(FetchPolicy policy, std::stop_token stop)>;
    // Whether a fetched value counts as nothing to show; a null predicate means never.
    using IsEmpty = std::function<bool(const T &value)>;

    LoadableResource(QString typeName, IsEmpty isEmpty, Fetch fetch, QObject *parent = nullptr)
        : TypedResource<LoadableResourceBase, T>(std::move(typeName), parent)
        , m_isEmpty(std::move(isEmpty))
        , m_fetch(std::move(fetch))
    {
    }

protected:
    QCoro::Task<> load(FetchPolicy policy, qint64 generation, std::stop_token stop) override
    {
        QPointer<LoadableResourceBase> guard(this);
        this->beginLoad(policy);

        // A copy of the closure lives in this frame, so its captures outlive the fetch even if
        // the resource is destroyed meanwhile.
        const Fetch fetch = m_fetch;
        auto fetched = co_await ResourceSupport::settle(fetch(policy, stop));
        if (!guard)
            co_return;

        if (fetched.error) {
            this->applyFailure(fetched.error, generation, stop);
            co_return;
        }
        // A superseded load writes nothing, not even isRefreshing: the newer load owns it.
        if (!this->isCurrent(generation))
            co_return;
        std::optional<T> &value = *fetched.value;
        if (value && !(m_isEmpty && m_isEmpty(*value)))
            this->setState(PageState<T>::loaded(std::move(*value)));
        else
            this->setState(PageState<T>::empty());
        this->applySuccess();
        this->finishLoad(generation);
    }

private:
    const IsEmpty m_isEmpty;
    const Fetch m_fetch;
};
