#pragma once

#include "ProjectsContext.h"

#include "Screens/Sessions/SessionsScreenFactory.h"

#include <QWidget>

#include <functional>

class MacEnvironment;
class SceneStorage;
class ProjectDetailStore;
class ProjectsStore;

// How the main window builds the projects screen and a project's detail screen for its store
// hosts ("projects" and "project.<id>").
namespace ProjectsScreens {

// A project's page on the web site: users/<login>/coding-agent/projects/<id as one segment>;
// none for an empty login.
std::optional<QUrl> projectWebURL(const QString &login, const QString &projectId);

ProjectsContext context(MacEnvironment &environment);

std::function<ProjectsStore *()> makeStore(MacEnvironment &environment);
// `scene` is the window's storage, where the screen keeps its columns and inspector.
std::function<QWidget *(ProjectsStore &)> content(MacEnvironment &environment, const SceneStorage &scene);
std::function<ProjectDetailStore *()> makeDetailStore(MacEnvironment &environment, const QString &projectId);
// The detail screen over the registry's shared store of the project; the sessions it asks for
// open through the router or, in their own windows, through `navigator`.
QWidget *createDetailScreen(MacEnvironment &environment, SessionsScreens::Navigator navigator, const QString &projectId,
                            const SceneStorage &scene);

} // namespace ProjectsScreens
