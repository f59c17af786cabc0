#pragma once

#include "Stores/Navigation/LinkNavigation.h"

#include <QObject>
#include <QUrl>

#include <memory>

class AuthService;

// The main window's handling of received links: the sign-in callback goes to the
// authentication service, a destination opens through the navigation when the window is ready
// and otherwise waits there until it is, anything else is only logged. The window owns it.
class IncomingLinkHandler : public QObject
{
    Q_OBJECT

public:
    IncomingLinkHandler(AuthService &auth, std::unique_ptr<LinkNavigation> navigation, QObject *parent = nullptr);

    void handle(const QUrl &url);
    // The window reached its ready phase: a waiting destination is cleared, then opened.
    void openPendingDestination();

private:
    AuthService &m_auth;
    std::unique_ptr<LinkNavigation> m_navigation;
};
