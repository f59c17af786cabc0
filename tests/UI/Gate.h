#pragma once

#include "Core/AwaitSignal.h"
#include <QCoroTask>
#include <QObject>

// An action that a test lets finish when it chooses: run() counts the call and waits until
// open() is called.
class Gate : public QObject
{
    Q_OBJECT

public:
    int calls = 0;

    QCoro::Task<> run()
    {
        ++calls;
        co_await awaitSignal(this, &Gate::opened);
    }
    void open() { Q_EMIT opened(); }

Q_SIGNALS:
    void opened();
};
