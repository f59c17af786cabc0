#pragma once

#include <QLocale>
#include <QUrl>

class AvatarImageSession;
class MacAppModel;
class ResourceUsagePreference;
class UserDefaults;

// What every window's views get from the application: the one model (and through it the
// services, routers and registry), the locale of the chosen language, the avatar session and
// the way links are opened, and whether the system asks for reduced resource use. Built once by main() and handed to each window.
class MacEnvironment
{
public:
    // Without `resourceUsage` the system is taken never to ask for reduced resource use.
    MacEnvironment(MacAppModel &model, UserDefaults &defaults, AvatarImageSession &avatars,
                   ResourceUsagePreference *resourceUsage = nullptr);

    MacAppModel &model() const { return m_model; }
    UserDefaults &defaults() const { return m_defaults; }
    AvatarImageSession &avatarImageSession() const { return m_avatars; }
    ResourceUsagePreference *resourceUsage() const { return m_resourceUsage; }
    bool prefersReducedResources() const;
    // The locale of LanguageService's code ("zh" shown as simplified Chinese).
    QLocale locale() const;
    // Every link a view opens goes through the browser opener and its scheme allow-list.
    void openURL(const QUrl &url) const;

private:
    MacAppModel &m_model;
    UserDefaults &m_defaults;
    AvatarImageSession &m_avatars;
    ResourceUsagePreference *m_resourceUsage;
};
