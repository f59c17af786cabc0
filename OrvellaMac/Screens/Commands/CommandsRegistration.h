#pragma once

#include "UI/ScreenRegistration.h"

namespace CommandsScreens {

// The screens this feature offers the main window's detail column.
ScreenRegistrations registrations();

} // namespace CommandsScreens
