#pragma once

#include <QEasingCurve>

class QWidget;

// The set-up views' motion: a critically damped spring (response 0.3 s) as an easing curve,
// and opacity transitions for views that come and go. Animations run only while the view is
// on screen; a hidden view takes its new state at once.
namespace SetupAnimations {

// How long the spring takes to come to rest, near enough (within half a percent).
inline constexpr int springMilliseconds = 350;

QEasingCurve springEasing();

// Shows or hides `widget`, fading it in or out when its window is on screen. While it fades
// out it stays visible; `isPresented` tells the state it is heading for.
void setPresented(QWidget *widget, bool presented);
bool isPresented(const QWidget *widget);

} // namespace SetupAnimations
