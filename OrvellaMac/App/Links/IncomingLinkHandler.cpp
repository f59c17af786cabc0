#include "IncomingLinkHandler.h"

#include "IncomingURL.h"
#include "App/Navigation/MacNavigator.h"
#include "App/Navigation/MacRouter.h"

#include "Core/Logging.h"
#include "Services/AuthService.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcMainWindowRoot, "MainWindowRoot")

IncomingLinkHandler::IncomingLinkHandler(AuthService &auth, MacRouter &router, NavigatorFactory navigator,
                                         std::function<bool()> isReady, QObject *parent)
    : QObject(parent), m_auth(auth), m_router(router), m_navigator(std::move(navigator)), m_isReady(std::move(isReady))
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
        qCInfo(lcMainWindowRoot, "Ignoring a %s URL for %s", qUtf8Printable(url.scheme()),
               url.host(QUrl::FullyEncoded).toUtf8().constData());
        return;
    }
    if (m_isReady())
        m_navigator().open(*destination);
    else
        m_router.setPendingDestination(*destination);
}

void IncomingLinkHandler::openPendingDestination()
{
    const auto pending = m_router.pendingDestination();
    if (!pending || !m_isReady())
        return;
    m_router.setPendingDestination(std::nullopt);
    m_navigator().open(*pending);
}
