#pragma once

#include "Stores/Preferences/PreferencesData.h"

class PreferencesStore;

// A saved control's change: shown at once by the store, sent alone, not tied to the form. Does
// nothing once the store is gone.
void savePreference(PreferencesStore &store, OrvellaAPI::PreferenceField field, PreferenceValue value);
