#pragma once

#include "BadgesScreen.h"
#include "PublicProfileSheet.h"

class MacEnvironment;

// The badges screen and the public profile sheet of the main window, built from the window's
// environment.
namespace ProfileScreens {

BadgesStore *makeBadgesStore(MacEnvironment &environment);
BadgesScreen *makeBadgesScreen(BadgesStore &store, MacEnvironment &environment);
// The sheet for "publicProfile." + login; the store is the registry's, shared with the ranking
// inspector.
PublicProfileSheet *makeProfileSheet(const QString &login, MacEnvironment &environment, QWidget *parent);

} // namespace ProfileScreens
