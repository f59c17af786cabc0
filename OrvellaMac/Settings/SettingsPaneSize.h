#pragma once

#include <QSize>

class QWidget;

// The fixed sizes of the Settings panes: every pane is 680 points wide at its own height, and
// the window fits the selected pane.
namespace SettingsPaneSize {

inline constexpr int width = 680;
inline constexpr int generalHeight = 620;
inline constexpr int accountHeight = 640;
inline constexpr int preferencesHeight = 600;
inline constexpr int notificationsHeight = 640;
inline constexpr int integrationsHeight = 660;
inline constexpr int thisMacHeight = 700;

// Gives the widget its pane's fixed frame.
void apply(QWidget *pane, int height);

} // namespace SettingsPaneSize
