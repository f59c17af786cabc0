#include "LoadCoordinator.h"

#include "Core/AwaitSignal.h"
#include "Core/Cancellation.h"
#include "Core/DetachedTask.h"

#include <QObject>

#include <utility>

// Emits loadEnded() when a load of its coordinator ends, for waitUntilIdle().
class LoadEndNotifier : public QObject
{
    Q_OBJECT

Q_SIGNALS:
    void loadEnded();
};

LoadCoordinator::LoadCoordinator()
    : m_state(std::make_shared<State>())
{
    m_state->ended = std::make_shared<LoadEndNotifier>();
}

LoadCoordinator::~LoadCoordinator()
{
    cancel();
}

qint64 LoadCoordinator::generation() const
{
    return m_state->generation;
}

bool LoadCoordinator::isRunning() const
{
    return m_state->current.has_value();
}

QCoro::Task<> LoadCoordinator::waitUntilIdle() const
{
    return waitForIdle(m_state);
}

QCoro::Task<> LoadCoordinator::waitForIdle(std::shared_ptr<State> state)
{
    // The state is held here, so a coordinator destroyed meanwhile still announces the end of
    // the load it cancelled.
    while (state->current)
        co_await awaitSignal(state->ended.get(), &LoadEndNotifier::loadEnded);
}

QCoro::Task<> LoadCoordinator::run(Operation operation, std::stop_token callerStop)
{
    return runLoad(m_state, std::move(operation), std::move(callerStop));
}

void LoadCoordinator::cancel()
{
    // The generation is retired before the stop is requested: a fetch may answer a stop
    // synchronously (an aborted reply finishes at once), and the resumed load must already
    // find its number stale.
    auto previous = std::exchange(m_state->current, std::nullopt);
    ++m_state->generation;
    if (previous)
        previous->request_stop();
}

QCoro::Task<> LoadCoordinator::runLoad(std::shared_ptr<State> state, Operation operation, std::stop_token callerStop)
{
    // This load becomes current before the previous one is stopped, so that whatever the
    // previous load's caller starts while it unwinds supersedes this load, not the reverse.
    std::stop_source source;
    auto previous = std::exchange(state->current, source);
    const qint64 generation = ++state->generation;
    if (previous)
        previous->request_stop();

    {
        std::stop_callback<ForwardStop> forward(callerStop, ForwardStop{source});
        try {
            co_await operation(generation, source.get_token());
        } catch (...) {
            // Operations report through their resource; what one throws all the same is a fault
            // that is logged, and the load still ends.
            logDetachedFailure(std::current_exception());
        }
    }

    if (state->generation == generation)
        state->current.reset();
    Q_EMIT state->ended->loadEnded();
}

#include "LoadCoordinator.moc"
