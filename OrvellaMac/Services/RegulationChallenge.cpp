/*
 * Converts challenges and platforms to and from the raw strings used on the wire.
 */
#include "RegulationChallenge.h"

namespace RegulationChallenges {

QString rawValue(RegulationChallenge challenge)
{
    return challenge == RegulationChallenge::ByteDance ? QStringLiteral("bytedance") : QStringLiteral("alibaba");
}

std::optional<RegulationChallenge> fromRawValue(QStringView raw)
{
    // The match is exact and case-sensitive; any other text gives nullopt.
    if (raw == u"bytedance")
        return RegulationChallenge::ByteDance;
    if (raw == u"alibaba")
        return RegulationChallenge::Alibaba;
    return std::nullopt;
}

QString platformRawValue(ClientPlatform platform)
{
    // Only Macos maps to "macos"; every other platform reports "ios".
    return platform == ClientPlatform::Macos ? QStringLiteral("macos") : QStringLiteral("ios");
}

} // namespace RegulationChallenges
