#pragma once

#include <QLocale>
#include <QUrl>

class AvatarImageSession;
class MacAppModel;
class UserDefaults;

// What every window's views get from the application: the one model (and through it the
// services, routers and registry), the locale of the chosen language, the avatar session and
// the way links are opened. Built once by main() and handed to each window.
class MacEnvironment
{
public:
    MacEnvironment(MacAppModel &model, UserDefaults &defaults, AvatarImageSession &avatars);

    MacAppModel &model() const { return m_model; }
    UserDefaults &defaults() const { return m_defaults; }
    AvatarImageSession &avatarImageSession() const { return m_avatars; }
    // The locale of LanguageService's code ("zh" shown as simplified Chinese).
    QLocale locale() const;
    // Every link a view opens goes through the browser opener and its scheme allow-list.
    void openURL(const QUrl &url) const;

private:
    MacAppModel &m_model;
    UserDefaults &m_defaults;
    AvatarImageSession &m_avatars;
};
