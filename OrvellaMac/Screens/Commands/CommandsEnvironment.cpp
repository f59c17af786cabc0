#include "CommandsEnvironment.h"

#include "App/Links/WebLinks.h"

std::optional<QUrl> CommandsEnvironment::commandWebURL(qint64 commandId) const
{
    return WebLinks::userWebURL(login ? login() : QString(), QStringLiteral("commands/") + QString::number(commandId));
}

QString CommandsEnvironment::siteHost()
{
    return WebLinks::webSiteBaseURL().host();
}
