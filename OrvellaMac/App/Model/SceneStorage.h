#pragma once

#include <QString>

class UserDefaults;

// Values one window keeps for itself across launches (its sidebar selection, its collapsed
// sections, each screen's columns and inspector visibility), stored in the user defaults under
// the window's identifier so that each main window restores its own. A plain value made by the
// window that owns the keys and handed to the screens it shows.
class SceneStorage
{
public:
    SceneStorage(UserDefaults &defaults, QString windowIdentifier);

    const QString &windowIdentifier() const { return m_windowIdentifier; }
    UserDefaults &defaults() const { return *m_defaults; }
    // Where the window keeps `key` in the user defaults.
    QString storedKey(const QString &key) const;

    QString stringValue(const QString &key, const QString &defaultValue) const;
    void setValue(const QString &key, const QString &value);

    // A screen's layout ("devices.inspector", "devices.columns"): this window's own value, else
    // the one value earlier versions kept for every window under the bare key, else the default.
    QString layoutValue(const QString &key, const QString &defaultValue = {}) const;
    bool layoutFlag(const QString &key, bool defaultValue) const;
    void setLayoutFlag(const QString &key, bool value);

private:
    UserDefaults *m_defaults; // outlives every window
    QString m_windowIdentifier;
};
