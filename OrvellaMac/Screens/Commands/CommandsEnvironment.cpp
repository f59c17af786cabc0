/*
 * Builds a command's web page URL under the signed-in login, passing an empty login when none is
 * supplied, and returns the site's host name.
 */
#include "CommandsEnvironment.h"

#include "Stores/WebLinks.h"

std::optional<QUrl> CommandsEnvironment::commandWebURL(qint64 commandId) const
{
    return WebLinks::userWebURL(login ? login() : QString(), QStringLiteral("commands/") + QString::number(commandId));
}

QString CommandsEnvironment::siteHost()
{
    return WebLinks::webSiteBaseURL().host();
}
