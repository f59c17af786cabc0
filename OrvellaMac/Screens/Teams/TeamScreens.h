#pragma once

#include <QString>

#include <functional>
#include <memory>

class MacEnvironment;
class SceneStorage;
class QDialog;
class QWidget;
class TeamsStore;

// The team screens and sheets of the main window, built from the window's environment over
// the registry's one teams store.
namespace TeamScreens {

std::function<TeamsStore *()> makeStore(MacEnvironment &environment);
// The team page of the team sidebar item in a store host over the teams store; the page keeps
// its pane in the window's `scene`.
QWidget *makeTeamScreen(MacEnvironment &environment, const SceneStorage &scene);
// The team page over `store`, which its running actions keep alive.
QWidget *makeTeamView(std::shared_ptr<TeamsStore> store, MacEnvironment &environment, const SceneStorage &scene);
// The screen of the all-teams route in a store host over the teams store.
QWidget *makeAllTeamsScreen(MacEnvironment &environment);
QDialog *makeInvitationsSheet(MacEnvironment &environment, QWidget *parent);
QDialog *makeTeamInviteSheet(const QString &token, MacEnvironment &environment, QWidget *parent);

} // namespace TeamScreens
