/*
 * Starts the store's update of one field as a detached task that runs only while the store lives.
 */
#include "SavePreference.h"

#include "Stores/Preferences/PreferencesStore.h"
#include "UI/DetachedTask.h"
#include "UI/WhileAlive.h"

void savePreference(PreferencesStore &store, OrvellaAPI::PreferenceField field, PreferenceValue value)
{
    startDetached(whileAlive(&store, [field, value](PreferencesStore &alive) { return alive.update(field, value); }));
}
