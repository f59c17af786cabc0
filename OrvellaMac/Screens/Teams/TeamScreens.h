#pragma once

#include <QString>

#include <functional>

class MacEnvironment;
class QDialog;
class QWidget;
class TeamsStore;

// The team screens and sheets of the main window, built from the window's environment over
// the registry's one teams store.
namespace TeamScreens {

std::function<TeamsStore *()> makeStore(MacEnvironment &environment);
// The team page of the team sidebar item.
QWidget *makeTeamView(TeamsStore &store, MacEnvironment &environment);
// The screen of the all-teams route.
QWidget *makeAllTeamsScreen(TeamsStore &store, MacEnvironment &environment);
QDialog *makeInvitationsSheet(MacEnvironment &environment, QWidget *parent);
QDialog *makeTeamInviteSheet(const QString &token, MacEnvironment &environment, QWidget *parent);

} // namespace TeamScreens
