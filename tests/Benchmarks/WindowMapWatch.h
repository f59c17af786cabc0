#pragma once

#include <QString>

#include <chrono>
#include <memory>
#include <optional>

// Watches an X display for windows being mapped, on a thread of its own, and tells when a window
// of a given process first appeared: the moment the X server mapped it, as a user sees it, which
// the program's own clock cannot tell.
class WindowMapWatch
{
public:
    using Clock = std::chrono::steady_clock;

    // Watches `display` (as DISPLAY takes it); check isValid().
    explicit WindowMapWatch(const QString &display);
    ~WindowMapWatch();
    WindowMapWatch(const WindowMapWatch &) = delete;
    WindowMapWatch &operator=(const WindowMapWatch &) = delete;

    bool isValid() const;
    // When a top-level window of process `pid` was first mapped at or after `since`, waiting up
    // to `timeoutMs` for the watch to see it; nothing when no such window was mapped.
    std::optional<Clock::time_point> firstMapped(qint64 pid, Clock::time_point since, int timeoutMs) const;

private:
    struct Watch;
    std::unique_ptr<Watch> m_watch;
};
