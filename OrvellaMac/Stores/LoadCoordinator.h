#pragma once

#include <QCoroTask>
#include <QtGlobal>

#include <functional>
#include <memory>
#include <optional>
#include <stop_token>

class LoadEndNotifier;

// Numbers the loads of one resource and keeps the running one, so that a newer load cancels
// the older and the older's answer can be recognised as stale. Owned by value by its resource.
//
// Its state lives in a shared block that every running load also holds, so a resource (and
// with it the coordinator) may be destroyed while a load is still suspended.
class LoadCoordinator
{
public:
    // One load: runs on the GUI thread with the generation it was given and the load's own
    // stop token. It reports its outcome through the resource, never by throwing.
    using Operation = std::function<QCoro::Task<>(qint64 generation, std::stop_token stop)>;

    LoadCoordinator();
    ~LoadCoordinator();
    LoadCoordinator(const LoadCoordinator &) = delete;
    LoadCoordinator &operator=(const LoadCoordinator &) = delete;

    // The number of the newest load; raised by every start and every cancel, never lowered.
    qint64 generation() const;
    // Whether a load started by run() is still current and has not ended.
    bool isRunning() const;
    // Ends once no load runs: at once when idle, else when the running load and every load
    // that superseded it meanwhile have ended. Never throws.
    QCoro::Task<> waitUntilIdle() const;

    // Cancels the running load, takes the next generation and runs the operation with it; the
    // returned task ends when the operation has ended. A stop of callerStop is passed on to
    // the operation's own token. Never throws.
    QCoro::Task<> run(Operation operation, std::stop_token callerStop = {});

    // Cancels the running load, if any, and retires its generation (also when nothing runs),
    // so an answer still in flight finds its number stale.
    void cancel();

private:
    struct State
    {
        qint64 generation = 0;
        std::optional<std::stop_source> current;
        std::shared_ptr<LoadEndNotifier> ended; // announces the end of every load
    };

    static QCoro::Task<> runLoad(std::shared_ptr<State> state, Operation operation, std::stop_token callerStop);
    static QCoro::Task<> waitForIdle(std::shared_ptr<State> state);

    std::shared_ptr<State> m_state;
};
