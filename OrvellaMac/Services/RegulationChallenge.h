#pragma once

#include <QList>
#include <QString>

#include <optional>

// A regulation the service asks the user to answer: confirm the employment level of a user
// affiliated with ByteDance or with Alibaba. Declared in the order a beacon adds them.
enum class RegulationChallenge { ByteDance, Alibaba };

// The client platform reported to the service: the desktop client always says "macos", the one
// desktop value the service knows.
enum class ClientPlatform { Ios, Macos };

namespace RegulationChallenges {

QString rawValue(RegulationChallenge challenge);           // "bytedance", "alibaba"
std::optional<RegulationChallenge> fromRawValue(QStringView raw);
QString platformRawValue(ClientPlatform platform);          // "macos", "ios"

} // namespace RegulationChallenges
