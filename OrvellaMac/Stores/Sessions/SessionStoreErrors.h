#pragma once

#include "Stores/StoreError.h"

// The failure of every fetch of a store that was built without a signed-in user id.
StoreError missingUserError();
