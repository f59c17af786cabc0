/*
 * Starts coroutine tasks without awaiting them and shows an error alert for any exception they end
 * with. It also makes a resource's load, refresh and cached-load actions, each wrapped by
 * whileAlive on that resource.
 */
#include "DetachedTask.h"

#include "ErrorAlert.h"
#include "PresentedError.h"
#include "WhileAlive.h"

#include "Stores/LoadableResourceBase.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace {

void showFailure(QObject *context, const std::exception_ptr &failure)
{
    auto *widget = qobject_cast<QWidget *>(context);
    // The alert sits on the context widget's window, or on the active window when the context is
    // not a widget or is null.
    QWidget *parent = widget ? widget->window() : QApplication::activeWindow();
    showErrorAlert(parent, PresentedError::fromFailure(QCoreApplication::translate("DetachedTask", "Error"), failure));
}

} // namespace

void detachWithAlert(QCoro::Task<> task, QObject *context, std::function<void()> then)
{
    // `then` is passed through untouched.
    detach(std::move(task), context, [context](const std::exception_ptr &failure) { showFailure(context, failure); },
           std::move(then));
}

void startDetached(std::function<QCoro::Task<>()> action, std::function<void()> then)
{
    // The action is kept in this frame until its task ends: a lambda coroutine's captures live
    // in the lambda, not in the task's frame.
    auto keepAlive = [](std::function<QCoro::Task<>()> run) -> QCoro::Task<> { co_await run(); };
    // With no context, a failure's alert goes to whichever window is active.
    detach(keepAlive(std::move(action)), nullptr,
           [](const std::exception_ptr &failure) { showFailure(nullptr, failure); }, std::move(then));
}

std::function<QCoro::Task<>()> loadIfNeededAction(LoadableResourceBase &resource)
{
    return whileAlive(&resource, [](LoadableResourceBase &alive) { return alive.loadIfNeeded(); });
}

void startLoadIfNeeded(LoadableResourceBase &resource)
{
    startDetached(loadIfNeededAction(resource));
}

std::function<QCoro::Task<>()> refreshAction(LoadableResourceBase &resource)
{
    return whileAlive(&resource, [](LoadableResourceBase &alive) { return alive.refresh(); });
}

std::function<QCoro::Task<>()> loadCachedAction(LoadableResourceBase &resource)
{
    return whileAlive(&resource, [](LoadableResourceBase &alive) { return alive.loadCached(); });
}
