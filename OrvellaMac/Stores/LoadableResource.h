#pragma once

#include "LoadableResourceBase.h"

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
class LoadableResource : public LoadableResourceBase
{
public:
    // Produces the value, or nothing when there is none. Gets the load's own stop token; a
    // cancelled fetch throws CancellationError (or may still answer: the answer of a load that
    // is still current is applied).
    using Fetch = std::function<QCoro::Task<std::optional<T>>(FetchPolicy policy, std::stop_token stop)>;
    // Whether a fetched value counts as nothing to show; a null predicate means never.
    using IsEmpty = std::function<bool(const T &value)>;

    LoadableResource(QString typeName, IsEmpty isEmpty, Fetch fetch, QObject *parent = nullptr)
        : LoadableResourceBase(std::move(typeName), parent)
        , m_isEmpty(std::move(isEmpty))
        , m_fetch(std::move(fetch))
    {
    }

    ~LoadableResource() override
    {
        // Cancelled here, while the state still exists: a fetch that answers its stop at once
        // resumes a load that must find its generation stale before it could touch anything.
        cancelLoad();
    }

    const PageState<T> &state() const { return m_state; }
    // Announced on every write, also when the new state equals the old one. Stores write it to
    // show a local edit of the loaded value.
    void setState(PageState<T> state)
    {
        m_state = std::move(state);
        Q_EMIT stateChanged();
    }

    PageStateKind stateKind() const override { return m_state.kind(); }
    QString stateErrorMessage() const override { return m_state.errorMessage(); }

protected:
    QCoro::Task<> load(FetchPolicy policy, qint64 generation, std::stop_token stop) override
    {
        QPointer<LoadableResourceBase> guard(this);
        beginLoad(policy);

        // A copy of the closure lives in this frame, so its captures outlive the fetch even if
        // the resource is destroyed meanwhile.
        const Fetch fetch = m_fetch;
        std::optional<T> value;
        std::exception_ptr error;
        try {
            value = co_await fetch(policy, stop);
        } catch (...) {
            error = std::current_exception();
        }
        if (!guard)
            co_return;

        if (error) {
            applyFailure(error, generation, stop);
            co_return;
        }
        // A superseded load writes nothing, not even isRefreshing: the newer load owns it.
        if (!isCurrent(generation))
            co_return;
        if (value && !(m_isEmpty && m_isEmpty(*value)))
            setState(PageState<T>::loaded(std::move(*value)));
        else
            setState(PageState<T>::empty());
        applySuccess();
        finishLoad(generation);
    }

    void setStateLoading() override { setState(PageState<T>::loading()); }
    void setStateError(const QString &message) override { setState(PageState<T>::error(message)); }

private:
    PageState<T> m_state = PageState<T>::loading();
    const IsEmpty m_isEmpty;
    const Fetch m_fetch;
};
