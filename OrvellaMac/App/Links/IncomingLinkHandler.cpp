/*
 * Routes each received link by its classification. Sign-in callbacks go to the authentication
 * service, destinations go to the navigation, and anything else is only logged. A destination that
 * arrives before the navigation is ready is stored in the navigation. The window later calls
 * openPendingDestination, which opens it once the navigation reports ready.
 */
#include "IncomingLinkHandler.h"

#include "IncomingURL.h"

#include "Core/LogCategory.h"
#include "Core/Logging.h"
#include "Services/AuthService.h"

Q_LOGGING_CATEGORY(lcMainWindowRoot, "MainWindowRoot")

IncomingLinkHandler::IncomingLinkHandler(AuthService &auth, std::unique_ptr<LinkNavigation> navigation, QObject *parent)
    : QObject(parent), m_auth(auth), m_navigation(std::move(navigation))
{
}

void IncomingLinkHandler::handle(const QUrl &url)
{
    const IncomingURL incoming = IncomingURL::classify(url);
    if (const auto *callback = incoming.authCallback()) {
        m_auth.handleAuthCallback(callback->url);
        return;
    }
    const DeepLinkDestination *destination = incoming.destination();
    if (!destination) {
        // Only the scheme and the encoded host are logged; the path and query are left out.
        logInfo(lcMainWindowRoot, "Ignoring a %s URL for %s", qUtf8Printable(url.scheme()),
               url.host(QUrl::FullyEncoded).toUtf8().constData());
        return;
    }
    if (m_navigation->isReady())
        m_navigation->open(*destination);
    else
        m_navigation->setPendingDestination(*destination);
}

void IncomingLinkHandler::openPendingDestination()
{
    const auto pending = m_navigation->pendingDestination();
    if (!pending || !m_navigation->isReady())
        return;
    m_navigation->setPendingDestination(std::nullopt);
    m_navigation->open(*pending);
}

#include "moc_IncomingLinkHandler.cpp"
