/*
 * Answers the environment's derived questions by reading through the model's services on each
 * call, so a language change shows in the next locale() without rebuilding the environment.
 */
#include "MacEnvironment.h"

#include "MacAppModel.h"

#include "Platform/ResourceUsagePreference.h"

MacEnvironment::MacEnvironment(MacAppModel &model, UserDefaults &defaults, AvatarImageSession &avatars,
                               ResourceUsagePreference *resourceUsage)
    : m_model(model), m_defaults(defaults), m_avatars(avatars), m_resourceUsage(resourceUsage)
{
}

bool MacEnvironment::prefersReducedResources() const
{
    // A null preference counts as no request for reduced resources.
    return m_resourceUsage && m_resourceUsage->prefersReducedResources();
}

QLocale MacEnvironment::locale() const
{
    return QLocale(LanguageService::localeName(m_model.services().language().selectedLanguage()));
}

void MacEnvironment::openURL(const QUrl &url) const
{
    m_model.services().browser().open(url);
}
