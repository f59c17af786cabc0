#pragma once

#include <QString>

class UserDefaults;

// Values one window keeps for itself across launches (its sidebar selection, its collapsed
// sections), stored in the user defaults under the window's identifier so that each main
// window restores its own. A plain value made by the window that owns the keys.
class SceneStorage
{
public:
    SceneStorage(UserDefaults &defaults, QString windowIdentifier);

    QString stringValue(const QString &key, const QString &defaultValue) const;
    void setValue(const QString &key, const QString &value);

private:
    QString storedKey(const QString &key) const;

    UserDefaults &m_defaults;
    QString m_windowIdentifier;
};
