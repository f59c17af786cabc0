/*
 * Groups a copied event list on the runner, which is the pool unless one is set, and brings the
 * result back to the GUI thread through the mailbox. Each start bumps a generation and holds a
 * stop source. Cancel requests a stop and bumps the generation again. So deliver keeps a posted
 * result only when its generation is current and a derivation still runs, then emits resultReady
 * for takeResult to collect.
 */
#include "TimelineDerivationWorker.h"

#include "WorkerMailbox.h"

#include "Stores/WorkerRelease.h"


TimelineDerivationWorker::TimelineDerivationWorker(QObject *parent)
    : QObject(parent), m_mailbox(std::make_shared<WorkerMailbox<TimelineDerivationWorker>>(this))
{
    setRunner({});
}

TimelineDerivationWorker::~TimelineDerivationWorker()
{
    // Cancelling first asks a job still running to stop, so it returns at its next check instead
    // of posting.
    cancel();
    m_mailbox->close();
}

void TimelineDerivationWorker::setRunner(WorkerRunner runner)
{
    m_runner = std::move(runner);
    if (!m_runner)
        m_runner = poolRunner();
}

void TimelineDerivationWorker::start(std::vector<TimelineEventPtr> events)
{
    cancel();
    m_running.emplace();
    const quint64 generation = ++m_generation;
    auto held = std::make_shared<std::vector<TimelineEventPtr>>(std::move(events));
    m_runner([mailbox = m_mailbox, stop = m_running->get_token(), generation, held = std::move(held)]() {
        if (stop.stop_requested())
            return;
        auto result = std::make_shared<Result>();
        result->derivation.extend(*held, result->turns, result->counts);
        if (stop.stop_requested())
            return;
        mailbox->post([generation, result](TimelineDerivationWorker &worker) { worker.deliver(generation, result); });
    });
}

void TimelineDerivationWorker::cancel()
{
    if (m_running)
        m_running->request_stop();
    m_running.reset();
    ++m_generation;
}

std::optional<TimelineDerivationWorker::Result> TimelineDerivationWorker::takeResult()
{
    return std::exchange(m_result, std::nullopt);
}

void TimelineDerivationWorker::deliver(quint64 generation, const std::shared_ptr<Result> &result)
{
    // A result posted just before a newer derivation started (or a cancel) is not that one's:
    // its thousands of turns are freed on a worker, not in this frame.
    if (generation != m_generation || !m_running) {
        WorkerRelease::release(std::shared_ptr<void>(result));
        return;
    }
    m_running.reset();
    m_result = std::move(*result);
    Q_EMIT resultReady();
}

#include "moc_TimelineDerivationWorker.cpp"
