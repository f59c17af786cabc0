/*
 * Holds references to shared application objects; the locale and link opening both go through the
 * model's services.
 */
#include "MacEnvironment.h"

#include "MacAppModel.h"

MacEnvironment::MacEnvironment(MacAppModel &model, UserDefaults &defaults, AvatarImageSession &avatars)
    : m_model(model), m_defaults(defaults), m_avatars(avatars)
{
}

QLocale MacEnvironment::locale() const
{
    return QLocale(LanguageService::localeName(m_model.services().language().selectedLanguage()));
}

void MacEnvironment::openURL(const QUrl &url) const
{
    m_model.services().browser().open(url);
}
