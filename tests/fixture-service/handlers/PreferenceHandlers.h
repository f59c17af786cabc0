#pragma once

#include <QJsonObject>

namespace PreferenceHandlers {

// The body of FetchCurrentUser with the preference fields UpdateUserPreference was given, from
// the double's "preference" state.
QJsonObject currentUserWithPreference(const QJsonObject &body, const QJsonObject &state);

} // namespace PreferenceHandlers
