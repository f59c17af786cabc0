#pragma once

#include <QCoroTask>
#include <QPointer>

#include <exception>
#include <functional>

class QObject;

// Runs tasks that nothing awaits (QCoro drops whatever such a task throws). A cancellation
// ends the task quietly; any other failure is logged under "DetachedTask" and handed to the
// caller's handler, which reports it where the user sees it, as long as the context lives.
using DetachedErrorHandler = std::function<void(const std::exception_ptr &)>;

// `then` runs once the task has ended, failed or not, while the context lives.
void detach(QCoro::Task<> task, QObject *context, DetachedErrorHandler onError, std::function<void()> then = {});

// Logs a detached task's failure. Returns false for a cancellation, which is not one.
bool logDetachedFailure(const std::exception_ptr &error);
