#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class NotificationsStore;

// A one-shot timer on the monotonic clock, as the dwell waits on it. Tests give a manual one.
class DwellTimer
{
public:
    virtual ~DwellTimer() = default;
    // Replaces a pending start.
    virtual void start(std::chrono::milliseconds interval, std::function<void()> fire) = 0;
    virtual void stop() = 0;
};

// The inbox's timed mark-read: an unread notification that stays selected for one second is
// marked read. One wait at a time, keyed by the store's selection and whether a row's menu is
// open (which pauses it); a change of either ends the wait and starts a new one. Owned by the
// inbox content, which sets the pause.
class NotificationDwell : public QObject
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds interval{1000};

    // Without a timer a precise QTimer waits.
    NotificationDwell(NotificationsStore &store, std::unique_ptr<DwellTimer> timer = {}, QObject *parent = nullptr);
    ~NotificationDwell() override;

    bool isPaused() const { return m_paused; }
    void setPaused(bool paused);
    // Whether a wait is running.
    bool isWaiting() const { return m_waitingFor.has_value(); }

private:
    void restart();
    void fire(qint64 id);

    QPointer<NotificationsStore> m_store;
    std::unique_ptr<DwellTimer> m_timer;
    bool m_paused = false;
    std::optional<qint64> m_waitingFor;
};
