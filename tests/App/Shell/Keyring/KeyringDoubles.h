#pragma once

#include "Platform/UrlOpener.h"
#include "Services/MemoryKeychainBackend.h"

#include <QCoroTimer>

#include <chrono>

namespace KeyringDoubles {

// A keychain whose items arrive once the test answers: its prompt is still showing until then.
class UnansweredKeychain : public MemoryKeychainBackend
{
public:
    QCoro::Task<> load(const QString &, const QStringList &) override
    {
        while (!answered)
            co_await QCoro::sleepFor(std::chrono::milliseconds(1));
        loaded = true;
    }
    void stopWaiting() override { answered = true; }

    bool answered = false;
    bool loaded = false;
};

class NoBrowser : public UrlOpener
{
public:
    bool openUrl(const QUrl &) override { return false; }
};

} // namespace KeyringDoubles
