#pragma once

#include "SharedTimelineEvent.h"
#include "TimelineDerivation.h"
#include "TimelineFilter.h"
#include "TimelineTurn.h"
#include "WorkerMailbox.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <vector>


// Groups a session's events into turns from the start away from the GUI thread: a long answer
// (or a page out of timeline order over a long session) regroups every event, which takes
// longer than a frame. The events are immutable and shared, so the job reads a copy of the
// list. One derivation counts at a time: a newer one supersedes the one running, whose result
// is dropped, even one already posted. Owned by the session timeline store; lives on the GUI
// thread.
class TimelineDerivationWorker : public QObject
{
    Q_OBJECT

public:
    struct Result
    {
        TimelineDerivation derivation;
        std::vector<TimelineTurn> turns;
        TimelineFilter::CategoryCounts counts;
    };

    explicit TimelineDerivationWorker(QObject *parent = nullptr);
    ~TimelineDerivationWorker() override;

    void setRunner(WorkerRunner runner);
    // Starts grouping `events`; the result of any earlier derivation is dropped.
    void start(std::vector<TimelineEventPtr> events);
    // The result announced by resultReady; empty once taken.
    std::optional<Result> takeResult();

Q_SIGNALS:
    void resultReady();

private:
    // Drops the result of the derivation running, if any.
    void cancel();
    void deliver(quint64 generation, const std::shared_ptr<Result> &result);

    WorkerRunner m_runner;
    std::shared_ptr<WorkerMailbox<TimelineDerivationWorker>> m_mailbox;
    quint64 m_generation = 0;
    // The derivation that counts, while it runs.
    std::optional<std::stop_source> m_running;
    std::optional<Result> m_result;
};
