#pragma once

#include "App/Navigation/MacNavigator.h"

#include <functional>

class LoginItemService;
class MacEnvironment;
class PasskeyAuthenticator;

// What the Settings window's panes need from the application: the environment (model,
// defaults, links), a navigator for crossing to the main window, the login item and the
// passkey authenticator (null where none is available). Made by the window that shows them.
struct SettingsContext
{
    MacEnvironment &environment;
    std::function<MacNavigator()> navigator;
    LoginItemService &loginItems;
    PasskeyAuthenticator *passkeys = nullptr;
};
