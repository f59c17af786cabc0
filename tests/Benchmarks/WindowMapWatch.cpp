/*
 * Watches an X display for top-level windows being mapped and records, for each one, the owning
 * pid and the steady-clock time its MapNotify was read. The constructor connects, asks the root
 * window for substructure notifications and only then starts a thread that reads events. That
 * thread appends records to a list under a mutex and wakes any waiter, and firstMapped searches
 * the same list under that mutex. The destructor sets the stop flag, joins the thread, which
 * notices the flag within 50 ms, and only then disconnects.
 */
#include "WindowMapWatch.h"

#include <xcb/xcb.h>

#include <poll.h>

#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

// A type of the watch's own state: named, as the watch that holds it is not file-local.
namespace WindowMapWatchState {

// One MapNotify the watch saw; pid is -1 when neither the window nor any of its children carries
// _NET_WM_PID.
struct Mapped
{
    qint64 pid;
    WindowMapWatch::Clock::time_point at;
};

} // namespace WindowMapWatchState

using WindowMapWatchState::Mapped;

namespace {

xcb_atom_t internAtom(xcb_connection_t *connection, const char *name)
{
    // only_if_exists is 0, so the atom is created when the server does not know it yet.
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// The window's _NET_WM_PID, or -1 when it has none (or is gone).
qint64 windowPid(xcb_connection_t *connection, xcb_atom_t pidAtom, xcb_window_t window)
{
    // Asks for one 32-bit CARDINAL item from offset 0; a missing property or a window that is gone
    // gives an empty or null reply.
    const xcb_get_property_cookie_t cookie = xcb_get_property(connection, 0, window, pidAtom, XCB_ATOM_CARDINAL, 0, 1);
    xcb_get_property_reply_t *reply = xcb_get_property_reply(connection, cookie, nullptr);
    qint64 pid = -1;
    if (reply && xcb_get_property_value_length(reply) >= 4)
        pid = *static_cast<const uint32_t *>(xcb_get_property_value(reply));
    std::free(reply);
    return pid;
}

// The pid of a mapped top-level window: its own, or where a window manager framed it, its
// client's one level down.
qint64 topLevelPid(xcb_connection_t *connection, xcb_atom_t pidAtom, xcb_window_t window)
{
    if (const qint64 pid = windowPid(connection, pidAtom, window); pid >= 0)
        return pid;
    // A framed window has no pid of its own, so its direct children are tried in order, and the
    // first one that has a pid wins.
    xcb_query_tree_reply_t *tree = xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr);
    qint64 pid = -1;
    if (tree) {
        const xcb_window_t *children = xcb_query_tree_children(tree);
        for (int i = 0; i < xcb_query_tree_children_length(tree) && pid < 0; ++i)
            pid = windowPid(connection, pidAtom, children[i]);
    }
    std::free(tree);
    return pid;
}

} // namespace

struct WindowMapWatch::Watch
{
    xcb_connection_t *connection = nullptr;
    xcb_atom_t pidAtom = XCB_ATOM_NONE;
    std::thread thread;
    std::atomic_bool stopping = false;
    mutable std::mutex mutex;
    mutable std::condition_variable seen;
    // Every map since the watch started, in the order the events were read; it is never trimmed.
    std::vector<Mapped> mapped;

    void run()
    {
        pollfd descriptor{xcb_get_file_descriptor(connection), POLLIN, 0};
        while (!stopping) {
            // The 50 ms timeout lets the loop recheck stopping even when no event arrives; a
            // timeout or a poll error just loops.
            if (::poll(&descriptor, 1, 50) <= 0)
                continue;
            // Drains every event xcb has already queued, because poll only reports the socket and
            // xcb may hold more events than the last read brought in.
            while (xcb_generic_event_t *event = xcb_poll_for_event(connection)) {
                // The time is taken before anything else is asked of the server.
                const Clock::time_point at = Clock::now();
                // The high bit marks events sent by another client; masking it counts those as
                // maps too.
                if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                    const auto *map = reinterpret_cast<const xcb_map_notify_event_t *>(event);
                    const qint64 pid = topLevelPid(connection, pidAtom, map->window);
                    // Locked only after the pid round trips, so a waiter in firstMapped is not
                    // blocked while the server answers.
                    std::lock_guard lock(mutex);
                    mapped.push_back({pid, at});
                    seen.notify_all();
                }
                std::free(event);
            }
            if (xcb_connection_has_error(connection))
                return;
        }
    }
};

WindowMapWatch::WindowMapWatch(const QString &display)
    : m_watch(std::make_unique<Watch>())
{
    m_watch->connection = xcb_connect(display.toLocal8Bit().constData(), nullptr);
    // xcb_connect returns an error connection rather than null, so the destructor can still
    // disconnect it; no thread is started, so isValid() is false.
    if (xcb_connection_has_error(m_watch->connection))
        return;
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_watch->connection)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // SubstructureNotify on the root reports MapNotify for the root's children, that is, top-level
    // or frame windows only.
    xcb_change_window_attributes(m_watch->connection, screen->root, XCB_CW_EVENT_MASK, &mask);
    m_watch->pidAtom = internAtom(m_watch->connection, "_NET_WM_PID");
    xcb_flush(m_watch->connection);
    // The thread gets a raw pointer; the Watch stays alive for it because the destructor joins
    // before m_watch is freed.
    m_watch->thread = std::thread([watch = m_watch.get()] { watch->run(); });
}

WindowMapWatch::~WindowMapWatch()
{
    m_watch->stopping = true;
    if (m_watch->thread.joinable())
        m_watch->thread.join();
    xcb_disconnect(m_watch->connection);
}

bool WindowMapWatch::isValid() const
{
    return m_watch->thread.joinable();
}

std::optional<WindowMapWatch::Clock::time_point> WindowMapWatch::firstMapped(qint64 pid, Clock::time_point since,
                                                                              int timeoutMs) const
{
    std::unique_lock lock(m_watch->mutex);
    std::optional<Clock::time_point> first;
    // The predicate runs before any waiting, so a map already recorded returns at once. Records
    // are in reading order, so the first match is the earliest one at or after since. With no
    // match, the call returns an empty result after timeoutMs.
    m_watch->seen.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] {
        for (const Mapped &map : m_watch->mapped) {
            if (map.pid == pid && map.at >= since) {
                first = map.at;
                return true;
            }
        }
        return false;
    });
    return first;
}
