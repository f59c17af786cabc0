#pragma once

#include <QObject>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QDBusConnection;
class QThread;

// Finds out on a thread of its own whether the desktop shows applications' menus in a global
// menu bar (a menu registrar on the session bus), and places menu bars accordingly, so that
// nothing waits on the session bus on the GUI thread before the first window is shown. main()
// owns it and shows the first window once it has decided.
//
// Until it decides, and for good when there is no registrar, menu bars stay in their windows
// (Qt::AA_DontUseNativeMenuBar), and the platform theme never asks the bus itself. With a
// registrar the attribute is cleared: the theme then asks once more on a bus that is already
// connected, one round trip, and moves the menus into the global menu bar.
class GlobalMenuCheck : public QObject
{
    Q_OBJECT

public:
    static constexpr char registrarService[] = "com.canonical.AppMenu.Registrar";
    // Called on the check's thread; connecting to the bus blocks that thread only.
    using Connect = std::function<QDBusConnection()>;

    explicit GlobalMenuCheck(QObject *parent = nullptr);
    // Waits for the check's thread, which ends when the bus answers or fails.
    ~GlobalMenuCheck() override;

    // Asks the bus that `connect` gives (the default session bus when empty). When it has not
    // answered within `limit` of the event loop's start, menu bars stay in their windows and a
    // later answer is ignored. Callable before the application object exists, so the bus is
    // reached while Qt connects to the display.
    void start(std::chrono::milliseconds limit, Connect connect = {});
    // Whether a global menu bar is used, once decided.
    std::optional<bool> globalMenu() const { return m_globalMenu; }

Q_SIGNALS:
    void decided(bool globalMenu);

private:
    void decide(bool globalMenu);

    std::unique_ptr<QThread> m_thread;
    std::atomic<bool> m_registrarFound = false;
    std::optional<bool> m_globalMenu;
};
