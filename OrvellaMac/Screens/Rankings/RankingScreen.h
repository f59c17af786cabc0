#pragma once

#include "RankingView.h"

class MacEnvironment;

// The ranking screen of the main window, built from the window's environment: the account's
// ranking store under "ranking", and the view over it. The profile store of a person is the
// registry's "publicProfile." + login, shared with the profile sheet.
namespace RankingScreen {

RankingStore *makeStore(MacEnvironment &environment);
// `scene` is the window's storage, where the view keeps its inspector's visibility.
RankingView *makeView(RankingStore &store, MacEnvironment &environment, const SceneStorage &scene);

// The context a profile view gets in this window.
ProfileViewContext profileContext(MacEnvironment &environment);
// The registry's profile store of a login, made on first use.
std::shared_ptr<PublicProfileStore> profileStore(MacEnvironment &environment, const QString &login);
// The web site's host, as "Open on <host>" names it.
QString siteHost();

} // namespace RankingScreen
