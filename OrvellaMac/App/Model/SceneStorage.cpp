#include "SceneStorage.h"

#include "Core/UserDefaults.h"

SceneStorage::SceneStorage(UserDefaults &defaults, QString windowIdentifier)
    : m_defaults(defaults), m_windowIdentifier(std::move(windowIdentifier))
{
}

QString SceneStorage::stringValue(const QString &key, const QString &defaultValue) const
{
    return m_defaults.stringValue(storedKey(key), defaultValue);
}

void SceneStorage::setValue(const QString &key, const QString &value)
{
    m_defaults.setValue(storedKey(key), value);
}

QString SceneStorage::storedKey(const QString &key) const
{
    return QStringLiteral("windows/%1/%2").arg(m_windowIdentifier, key);
}
