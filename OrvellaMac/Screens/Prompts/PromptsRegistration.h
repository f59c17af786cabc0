#pragma once

#include "UI/ScreenRegistration.h"

namespace PromptsScreens {

// The screens this feature offers the main window's detail column.
ScreenRegistrations registrations();

} // namespace PromptsScreens
