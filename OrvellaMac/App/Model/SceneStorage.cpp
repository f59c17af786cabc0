/*
 * Maps each key to a per-window key under windows/<identifier>/ in the shared user defaults;
 * layout reads fall back to the bare key, while every write goes only to the window's own key.
 */
#include "SceneStorage.h"

#include "Core/UserDefaults.h"

SceneStorage::SceneStorage(UserDefaults &defaults, QString windowIdentifier)
    : m_defaults(&defaults), m_windowIdentifier(std::move(windowIdentifier))
{
}

QString SceneStorage::stringValue(const QString &key, const QString &defaultValue) const
{
    return m_defaults->stringValue(storedKey(key), defaultValue);
}

void SceneStorage::setValue(const QString &key, const QString &value)
{
    m_defaults->setValue(storedKey(key), value);
}

QString SceneStorage::layoutValue(const QString &key, const QString &defaultValue) const
{
    const QString own = storedKey(key);
    // contains decides the fallback, so a stored empty string still wins over the bare key's
    // value.
    if (m_defaults->contains(own))
        return m_defaults->stringValue(own, defaultValue);
    return m_defaults->stringValue(key, defaultValue);
}

bool SceneStorage::layoutFlag(const QString &key, bool defaultValue) const
{
    const QString own = storedKey(key);
    return m_defaults->boolValue(m_defaults->contains(own) ? own : key, defaultValue);
}

void SceneStorage::setLayoutFlag(const QString &key, bool value)
{
    m_defaults->setValue(storedKey(key), value ? QStringLiteral("true") : QStringLiteral("false"));
}

QString SceneStorage::storedKey(const QString &key) const
{
    // Example: identifier "main-1" and key "devices.inspector" give
    // "windows/main-1/devices.inspector".
    return QStringLiteral("windows/%1/%2").arg(m_windowIdentifier, key);
}
