#pragma once

#include "App/Model/SceneStorage.h"
#include "Platform/FileManagerReveal.h"

#include "Stores/Sessions/LocalProjectPaths.h"

#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class MacRouter;
class ProjectDetailStore;
class ResourceUsagePreference;
class UrlOpener;
class UserDefaults;

// What the project screens need of the window around them. The shell fills it from its
// environment; tests fill it with their doubles.
struct ProjectsContext
{
    MacRouter *router = nullptr;
    UserDefaults *storage = nullptr;  // the activation refresh
    // The window's "projects.columns" and "projects.inspector" (none: not kept).
    std::optional<SceneStorage> scene;
    ResourceUsagePreference *resourceUsage = nullptr;
    UrlOpener *opener = nullptr;      // the browser opener, for web links
    QString siteHost;                 // "Open on <host>"
    // A project's page on the web site; none without a login.
    std::function<std::optional<QUrl>(const QString &projectId)> webURL;
    // A session's page on the web site; none without a login.
    std::function<std::optional<QUrl>(const QString &sessionId)> sessionWebURL;
    // The shared store of one project (the registry's "project.<id>").
    std::function<std::shared_ptr<ProjectDetailStore>(const QString &projectId)> detailStore;
    std::function<std::optional<QUrl>(const QString &host, const QString &path)> localURL =
        [](const QString &host, const QString &path) { return LocalProjectPaths::localFileURLOnThisMac(host, path); };
    std::function<void(const QUrl &)> reveal = FileManagerReveal::reveal;
};
