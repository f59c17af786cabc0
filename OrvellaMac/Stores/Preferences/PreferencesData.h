#pragma once

#include "API/IntegrationInputs.h"

#include <QString>

#include <variant>

// One value of the eight preferences that are saved one at a time.
using PreferenceValue = std::variant<QString, bool, qint32, OrvellaAPI::EnumValue<OrvellaAPI::TimeFormat>,
                                     OrvellaAPI::EnumValue<OrvellaAPI::ThemeType>,
                                     OrvellaAPI::EnumValue<OrvellaAPI::VisibilityType>,
                                     OrvellaAPI::EnumValue<OrvellaAPI::AICodingAgentQuotaThreshold>>;

// The account's preferences as the client holds them. Enumeration values the client does not
// recognise are replaced when read (theme system, time format h24, visibility public,
// threshold eighty), so every enumeration here holds a known case.
struct PreferencesData
{
    OrvellaAPI::PreferenceValues values;
    QString aiContext;      // empty when the service has none
    QString aiUserPersona;  // read, never sent

    // The value of one of the eight saved fields.
    PreferenceValue value(OrvellaAPI::PreferenceField field) const;
    // Sets the field; false (and nothing changed) when the value is of another field's type.
    bool setValue(OrvellaAPI::PreferenceField field, const PreferenceValue &value);

    // The input for a change of exactly that field: all other fields absent.
    OrvellaAPI::UpdateUserPreferenceInput updateInput(OrvellaAPI::PreferenceField field) const;
};
