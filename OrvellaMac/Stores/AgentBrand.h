#pragma once

#include <QString>

#include <optional>

// The two coding agents whose telemetry the service collects, and the rule that maps a model
// name or a client type to one of them. Their colours and marks are the view kit's.
enum class AgentBrand { claude, codex };

namespace AgentBrands {

std::optional<AgentBrand> fromModel(const QString &model);
std::optional<AgentBrand> fromClientType(const QString &clientType);
QString displayName(AgentBrand brand);
// The name of the single-colour mark image of the brand ("ClaudeMark", "CodexMark").
QString markImageName(AgentBrand brand);

} // namespace AgentBrands
