#pragma once

#include "Core/UserDefaults.h"

#include <QString>

// A preference of this user on this machine: its key in the user defaults and the value it has
// while nothing is stored. Declared once in AppSettings below and read through it by the panes
// that edit it and the features that follow it alike.
template <typename T>
struct Setting
{
    const char *key;
    T defaultValue;

    QString name() const { return QString::fromLatin1(key); }
    T read(const UserDefaults &defaults) const;
    void write(UserDefaults &defaults, const T &value) const { defaults.setValue(name(), value); }
};

template <>
inline bool Setting<bool>::read(const UserDefaults &defaults) const
{
    return defaults.boolValue(name(), defaultValue);
}

template <>
inline qint64 Setting<qint64>::read(const UserDefaults &defaults) const
{
    return defaults.integerValue(name(), defaultValue);
}

template <>
inline QString Setting<QString>::read(const UserDefaults &defaults) const
{
    // An empty text stored by hand reads as unset, like an absent one.
    const QString stored = defaults.stringValue(name());
    return stored.isEmpty() ? defaultValue : stored;
}

namespace AppSettings {
// Settings › General
inline const Setting<bool> showMenuBarExtra{"showMenuBarExtra", true};
inline const Setting<bool> refreshStaleOnActivate{"general.refreshStaleOnActivate", true};
inline const Setting<bool> showsDockBadge{"general.showsDockBadge", true};
// Settings › Preferences: the interface language's code ("en", "ja", "ko", "zh").
inline const Setting<QString> selectedLanguage{"selectedLanguage", QStringLiteral("en")};
// The features' own
inline const Setting<bool> acknowledgedLoginTip{"hasAcknowledgedLoginTip", false};
inline const Setting<bool> topCommandsExpanded{"commands.topCommandsExpanded", true};
inline const Setting<bool> timelineShowsOffsets{"timeline.showsOffsets", false};
// The team the Team screen showed last; 0 for none.
inline const Setting<qint64> lastTeamId{"team.lastTeamId", 0};
} // namespace AppSettings
