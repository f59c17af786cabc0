#pragma once

#include "UI/ScreenRegistration.h"

namespace NotificationsScreens {

// The screens this feature offers the main window's detail column.
ScreenRegistrations registrations();

} // namespace NotificationsScreens
