/*
 * Marks the selected notification read once it has stayed selected, unread and unpaused for the
 * interval. Each selection change or pause change calls restart, which stops the current wait and,
 * if those conditions hold, starts a new one capturing the item's id. fire checks the selection
 * once more before asking the store to mark the item read. When no timer is injected, a
 * single-shot precise QTimer does the waiting.
 */
#include "NotificationDwell.h"

#include "NotificationsStore.h"

#include "Core/DetachedTask.h"

namespace {

class PreciseDwellTimer : public DwellTimer
{
public:
    PreciseDwellTimer()
    {
        m_timer.setSingleShot(true);
        m_timer.setTimerType(Qt::PreciseTimer);
    }

    // Dropping the previous connection first means a replaced start never runs the old callback as
    // well.
    void start(std::chrono::milliseconds interval, std::function<void()> fire) override
    {
        QObject::disconnect(m_connection);
        // The timer itself is the connection's context, so the callback cannot outlive it.
        m_connection = QObject::connect(&m_timer, &QTimer::timeout, &m_timer, std::move(fire));
        m_timer.start(interval);
    }

    void stop() override
    {
        m_timer.stop();
        QObject::disconnect(m_connection);
    }

private:
    QTimer m_timer;
    QMetaObject::Connection m_connection;
};

} // namespace

NotificationDwell::NotificationDwell(NotificationsStore &store, std::unique_ptr<DwellTimer> timer, QObject *parent)
    : QObject(parent), m_store(&store), m_timer(timer ? std::move(timer) : std::make_unique<PreciseDwellTimer>())
{
    connect(&store, &NotificationsStore::selectionChanged, this, &NotificationDwell::restart);
    restart();
}

NotificationDwell::~NotificationDwell()
{
    // Stops any wait, so the callback capturing this is not run after destruction.
    m_timer->stop();
}

void NotificationDwell::setPaused(bool paused)
{
    if (m_paused == paused)
        return;
    m_paused = paused;
    restart();
}

void NotificationDwell::restart()
{
    m_timer->stop();
    m_waitingFor.reset();
    if (m_paused || !m_store)
        return;
    const std::optional<NotificationItem> item = m_store->selectedItem();
    // Missing or already-read items need no wait, and m_waitingFor stays empty, so isWaiting
    // reports false.
    if (!item || item->isRead)
        return;
    const qint64 id = item->id;
    m_waitingFor = id;
    m_timer->start(interval, [this, id] { fire(id); });
}

void NotificationDwell::fire(qint64 id)
{
    m_waitingFor.reset();
    // The selection may have moved in the same turn as the wait ended.
    if (!m_store || m_store->selection() != id)
        return;
    // The mark runs detached with this as its context; its result is not awaited here.
    detach(m_store->markRead(id), this, {});
}

#include "moc_NotificationDwell.cpp"
