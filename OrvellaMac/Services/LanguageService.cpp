/*
 * Keeps the interface language in AppSettings::selectedLanguage within the given UserDefaults,
 * logs each change with the code wrapped by Log::priv, and emits selectedLanguageChanged after the
 * write.
 */
#include "LanguageService.h"

#include "Core/AppSettings.h"
#include "Core/LogCategory.h"
#include "Core/Logging.h"
#include "Core/UserDefaults.h"

Q_LOGGING_CATEGORY(lcLanguageService, "LanguageService")

LanguageService::LanguageService(UserDefaults &defaults, QObject *parent) : QObject(parent), m_defaults(defaults) {}

QString LanguageService::selectedLanguage() const
{
    return AppSettings::selectedLanguage.read(m_defaults);
}

void LanguageService::setSelectedLanguage(const QString &code)
{
    AppSettings::selectedLanguage.write(m_defaults, code);
    logInfo(lcLanguageService, "Language changed to: %s", qUtf8Printable(Log::priv(code)));
    Q_EMIT selectedLanguageChanged();
}

QString LanguageService::localeName(const QString &code)
{
    // Only the exact code "zh" is mapped; "ZH" or "zh-Hans" pass through unchanged.
    return code == QLatin1String("zh") ? QStringLiteral("zh-Hans") : code;
}

#include "moc_LanguageService.cpp"
