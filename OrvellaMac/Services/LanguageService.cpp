#include "LanguageService.h"

#include "Core/Logging.h"
#include "Core/UserDefaults.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcLanguageService, "LanguageService")

namespace {
constexpr char selectedLanguageKey[] = "selectedLanguage";
}

LanguageService::LanguageService(UserDefaults &defaults, QObject *parent) : QObject(parent), m_defaults(defaults) {}

QString LanguageService::selectedLanguage() const
{
    const QVariant value = m_defaults.value(QLatin1String(selectedLanguageKey));
    if (value.typeId() == QMetaType::QString && !value.toString().isEmpty())
        return value.toString();
    return QStringLiteral("en");
}

void LanguageService::setSelectedLanguage(const QString &code)
{
    m_defaults.setValue(QLatin1String(selectedLanguageKey), code);
    qCInfo(lcLanguageService, "Language changed to: %s", qUtf8Printable(Log::priv(code)));
    Q_EMIT selectedLanguageChanged();
}

QString LanguageService::localeName(const QString &code)
{
    return code == QLatin1String("zh") ? QStringLiteral("zh-Hans") : code;
}

#include "moc_LanguageService.cpp"
