#include "WorkerMailbox.h"

#include <QThreadPool>

WorkerRunner poolRunner()
{
    return [](std::function<void()> job) { QThreadPool::globalInstance()->start(std::move(job)); };
}
