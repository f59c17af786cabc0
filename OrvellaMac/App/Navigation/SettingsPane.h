#pragma once

#include <QList>
#include <QString>

#include <optional>

// The panes of the Settings window. Every pane but `advanced` is offered as a tab.
enum class SettingsPane { general, account, preferences, notifications, integrations, thisMac, advanced };

namespace SettingsPanes {

QList<SettingsPane> all();
QList<SettingsPane> offeredPanes();
QString rawValue(SettingsPane pane);
std::optional<SettingsPane> fromRawValue(const QString &raw);
QString title(SettingsPane pane);
QString symbol(SettingsPane pane);

} // namespace SettingsPanes
