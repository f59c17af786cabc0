#pragma once

#include "Services/MemoryKeychainBackend.h"

#include <QCoroTimer>

#include <chrono>

// A keychain whose items arrive once the test answers, as though its unlock prompt were still
// showing until then. Being told to stop waiting (the prompt dismissed) counts in `stops` and
// lets the load end.
class UnansweredKeychain : public MemoryKeychainBackend
{
public:
    QCoro::Task<> load(const QString &, const QStringList &) override
    {
        while (!answered)
            co_await QCoro::sleepFor(std::chrono::milliseconds(1));
        loaded = true;
    }
    void stopWaiting() override
    {
        ++stops;
        answered = true;
    }

    bool answered = false;
    bool loaded = false;
    int stops = 0;
};
