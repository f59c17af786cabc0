#pragma once

#include "PageState.h"
#include "WorkerRelease.h"

#include <QString>

#include <memory>
#include <utility>

// The typed state over a resource kind's non-template base (LoadableResourceBase or
// PagedResourceBase): the one member whose type depends on the loaded value. LoadableResource
// and PagedResource derive from it.
template<typename Base, typename Value>
class TypedResource : public Base
{
public:
    const PageState<Value> &state() const { return m_state; }
    // Announced on every write, also when the new state equals the old one. Stores write it to
    // show a local edit of the loaded value. The replaced value lives until the announcement has
    // returned (views that showed it let go of it there); a long list is then freed on a worker.
    void setState(PageState<Value> state)
    {
        PageState<Value> replaced = std::exchange(m_state, std::move(state));
        ++m_stateWrites;
        if constexpr (requires { this->stateReplaced(); })
            this->stateReplaced();
        stateWritten();
        Q_EMIT this->stateChanged();
        release(std::move(replaced));
    }

    PageStateKind stateKind() const override { return m_state.kind(); }
    QString stateErrorMessage() const override { return m_state.errorMessage(); }

protected:
    using Base::Base;

    ~TypedResource() override
    {
        // Cancelled while the state still exists: a fetch that answers its stop at once resumes
        // its load right here, and that load must find its generation stale and write nothing.
        this->cancelLoad();
    }

    // Edits the loaded value in place and announces the state as setState does; nothing when no
    // value is loaded. A long list grows this way without a copy of the items it already holds.
    template<typename Edit>
    void editLoadedValue(Edit &&edit)
    {
        Value *value = m_state.mutableValue();
        if (!value)
            return;
        std::forward<Edit>(edit)(*value);
        ++m_stateWrites;
        stateWritten();
        Q_EMIT this->stateChanged();
    }

    // Called after every write of the state (setState, editLoadedValue), before it is announced:
    // a write made by a listener during that announcement is seen here again, after the write
    // it was told of.
    virtual void stateWritten() {}

    // Counts the writes of the state, so a derived class can tell whether what it keeps about
    // the loaded value is still current.
    quint64 stateWrites() const { return m_stateWrites; }

    void setStateLoading() override { setState(PageState<Value>::loading()); }
    void setStateError(const QString &message) override { setState(PageState<Value>::error(message)); }

private:
    static void release(PageState<Value> &&replaced)
    {
        if constexpr (requires(const Value &value) { value.size(); }) {
            Value *value = replaced.mutableValue();
            if (!value || std::size_t(value->size()) < WorkerRelease::kOnWorkerFrom)
                return;
            if constexpr (requires { WorkerRelease::release(std::move(*value)); })
                WorkerRelease::release(std::move(*value));
            else
                WorkerRelease::release(std::make_shared<PageState<Value>>(std::move(replaced)));
        }
    }

    PageState<Value> m_state = PageState<Value>::loading();
    quint64 m_stateWrites = 0;
};
