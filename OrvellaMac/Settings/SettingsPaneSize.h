#pragma once

#include <QSize>

class QWidget;

// The sizes of the Settings panes: every pane is 680 points wide at its own height, and the
// window fits the selected pane; a pane whose tables ask for more grows wider, up to the widest.
namespace SettingsPaneSize {

inline constexpr int width = 680;
inline constexpr int widest = 1120;
inline constexpr int generalHeight = 620;
inline constexpr int accountHeight = 640;
inline constexpr int preferencesHeight = 600;
inline constexpr int notificationsHeight = 640;
inline constexpr int integrationsHeight = 660;
inline constexpr int thisMacHeight = 700;

// Gives the widget its pane's fixed frame.
void apply(QWidget *pane, int height);
// Gives the widget its pane's height and least width, and lets it be as wide as it asks, up to
// the widest.
void applyGrowing(QWidget *pane, int height);
// The width a pane is given for the width it asks for.
int widthFor(const QWidget *pane);

} // namespace SettingsPaneSize
