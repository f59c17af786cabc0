#pragma once

#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

class GraphQLClient;
class MacRouter;
class MacStoreRegistry;
class ResourceUsagePreference;
class UrlOpener;
class UserDefaults;

// What the command history's screens take from the application: the service client, the
// registry and router of their window, the settings store, the way links open, and who is
// signed in. Built by the detail column for each screen; tests build one over doubles.
struct CommandsEnvironment
{
    GraphQLClient &client;
    MacStoreRegistry &registry;
    MacRouter &router;
    UserDefaults &defaults;
    UrlOpener &opener;
    // The signed-in user's id as the session keeps it; none when nobody is signed in.
    std::function<std::optional<qint64>()> userId;
    // The signed-in user's login; empty when unknown.
    std::function<QString()> login;
    ResourceUsagePreference *resourceUsage = nullptr;

    // The command's page on the web site; none without a login.
    std::optional<QUrl> commandWebURL(qint64 commandId) const;
    // The web site's host name, as "Open on <host>" names it.
    static QString siteHost();
};
