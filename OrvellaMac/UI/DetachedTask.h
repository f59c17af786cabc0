#pragma once

#include "Core/DetachedTask.h"

#include <QCoroTask>

#include <functional>

class LoadableResourceBase;
class QObject;

// Starts a widget's action that nothing awaits (a button's retry, a load-more trigger). Its
// expected failures are reported by the stores it drives; anything it throws all the same is
// logged and shown in an error alert while `context` lives: over its window when it is a
// widget, otherwise over the active window. `then` runs once the action has ended, failed or not.
void detachWithAlert(QCoro::Task<> task, QObject *context, std::function<void()> then = {});

// The same for an action with no widget to report over.
void startDetached(std::function<QCoro::Task<>()> action, std::function<void()> then = {});

// The resource's loadIfNeeded() as an action that does nothing once the resource is gone.
std::function<QCoro::Task<>()> loadIfNeededAction(LoadableResourceBase &resource);
// Starts that action, detached.
void startLoadIfNeeded(LoadableResourceBase &resource);
// The resource's refresh() as an action that does nothing once the resource is gone.
std::function<QCoro::Task<>()> refreshAction(LoadableResourceBase &resource);
// The resource's loadCached() as an action that does nothing once the resource is gone.
std::function<QCoro::Task<>()> loadCachedAction(LoadableResourceBase &resource);
