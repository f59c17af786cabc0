#pragma once

#include <QObject>
#include <QUrl>

#include <functional>

class AuthService;
class MacNavigator;
class MacRouter;

// The main window's handling of received links: the sign-in callback goes to the
// authentication service, a destination opens through the navigator when the window is ready
// and otherwise waits on the router until it is, anything else is only logged.
class IncomingLinkHandler : public QObject
{
    Q_OBJECT

public:
    using NavigatorFactory = std::function<MacNavigator()>;

    IncomingLinkHandler(AuthService &auth, MacRouter &router, NavigatorFactory navigator,
                        std::function<bool()> isReady, QObject *parent = nullptr);

    void handle(const QUrl &url);
    // The window reached its ready phase: a waiting destination is cleared, then opened.
    void openPendingDestination();

private:
    AuthService &m_auth;
    MacRouter &m_router;
    NavigatorFactory m_navigator;
    std::function<bool()> m_isReady;
};
