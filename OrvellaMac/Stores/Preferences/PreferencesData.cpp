/*
 * Maps each of the eight saved preference fields to its slot in the held values, in both
 * directions, and builds the update input for one field. Reading wraps the slot in the
 * PreferenceValue variant. Writing accepts a variant only when it holds that slot's exact type, so
 * a mismatch changes nothing.
 */
#include "PreferencesData.h"

using namespace OrvellaAPI;

PreferenceValue PreferencesData::value(PreferenceField field) const
{
    switch (field) {
    case PreferenceField::language: return values.language;
    case PreferenceField::emailNotifications: return values.emailNotifications;
    case PreferenceField::timeFormat: return values.timeFormat;
    case PreferenceField::theme: return values.theme;
    case PreferenceField::itemsPerPage: return values.itemsPerPage;
    case PreferenceField::visible: return values.visible;
    case PreferenceField::aiCodingAgentQuotaThreshold: return values.aiCodingAgentQuotaThreshold;
    case PreferenceField::aiQueryHistoryEnabled: return values.aiQueryHistoryEnabled;
    }
    // This is reached only for a field value outside the listed cases; the language is returned
    // then.
    return values.language;
}

namespace {

template<typename T>
bool assignFrom(T &field, const PreferenceValue &value)
{
    // get_if gives null when the variant holds another alternative, for example a bool passed for
    // itemsPerPage, a qint32. The field is then left untouched.
    const T *typed = std::get_if<T>(&value);
    if (!typed)
        return false;
    field = *typed;
    return true;
}

} // namespace

bool PreferencesData::setValue(PreferenceField field, const PreferenceValue &value)
{
    switch (field) {
    case PreferenceField::language: return assignFrom(values.language, value);
    case PreferenceField::emailNotifications: return assignFrom(values.emailNotifications, value);
    case PreferenceField::timeFormat: return assignFrom(values.timeFormat, value);
    case PreferenceField::theme: return assignFrom(values.theme, value);
    case PreferenceField::itemsPerPage: return assignFrom(values.itemsPerPage, value);
    case PreferenceField::visible: return assignFrom(values.visible, value);
    case PreferenceField::aiCodingAgentQuotaThreshold: return assignFrom(values.aiCodingAgentQuotaThreshold, value);
    case PreferenceField::aiQueryHistoryEnabled: return assignFrom(values.aiQueryHistoryEnabled, value);
    }
    // A field value outside the listed cases sets nothing.
    return false;
}

UpdateUserPreferenceInput PreferencesData::updateInput(PreferenceField field) const
{
    return preferenceInput(values, field);
}
