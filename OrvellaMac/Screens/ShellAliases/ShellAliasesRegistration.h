#pragma once

#include "UI/ScreenRegistration.h"

namespace ShellAliasesScreens {

// The screens this feature offers the main window's detail column.
ScreenRegistrations registrations();

} // namespace ShellAliasesScreens
