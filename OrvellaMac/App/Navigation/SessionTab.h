#pragma once

#include <QString>

#include <array>
#include <optional>

// The tabs of the session workspace, in the order the workspace shows them. Stored and encoded
// as the raw value ("summary", "timeline").
enum class SessionTab { summary, timeline };

namespace SessionTabs {

inline constexpr std::array<SessionTab, 2> all{SessionTab::summary, SessionTab::timeline};

QString rawValue(SessionTab tab);
std::optional<SessionTab> fromRawValue(const QString &raw);

} // namespace SessionTabs
