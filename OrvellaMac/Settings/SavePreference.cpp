#include "SavePreference.h"

#include "Stores/Preferences/PreferencesStore.h"
#include "UI/DetachedTask.h"

#include <QPointer>

void savePreference(PreferencesStore &store, OrvellaAPI::PreferenceField field, PreferenceValue value)
{
    QPointer<PreferencesStore> guard(&store);
    startDetached([guard, field, value]() -> QCoro::Task<> {
        if (guard)
            co_await guard->update(field, value);
    });
}
