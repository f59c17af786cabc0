#pragma once

#include "Stores/Timeline/WorkerMailbox.h"

#include "TaskRunner.h"

#include <functional>
#include <utility>
#include <vector>

// Jobs a worker would run off the GUI thread, held until the test runs them.
struct HeldJobs
{
    std::vector<std::function<void()>> jobs;

    // A runner that holds each job it is given.
    WorkerRunner runner()
    {
        return [this](std::function<void()> job) { jobs.push_back(std::move(job)); };
    }

    // Runs the jobs held so far, oldest first, and lets their results arrive.
    void runAll()
    {
        for (const std::function<void()> &job : std::exchange(jobs, {}))
            job();
        TestSupport::drainPostedEvents();
    }
};
