/*
 * Maps model names and client types to one of the two agent brands, and brands to their display
 * texts; input is lowercased first, and unknown input gives no brand.
 */
#include "AgentBrand.h"

namespace AgentBrands {

std::optional<AgentBrand> fromModel(const QString &model)
{
    const QString name = model.toLower();
    // Substring tests check the first brand's words before the second's, so a name holding words
    // of both maps to the first.
    if (name.contains(QLatin1String("claude")) || name.contains(QLatin1String("anthropic")))
        return AgentBrand::claude;
    if (name.contains(QLatin1String("gpt")) || name.contains(QLatin1String("openai"))
        || name.contains(QLatin1String("codex")))
        return AgentBrand::codex;
    // A name whose first two characters are "o" and a digit, such as "o9x", maps to the second
    // brand.
    if (name.size() >= 2 && name.at(0) == QLatin1Char('o') && name.at(1).isDigit())
        return AgentBrand::codex;
    return std::nullopt;
}

std::optional<AgentBrand> fromClientType(const QString &clientType)
{
    const QString type = clientType.toLower();
    // Whole-string matches only: a type with other text around these gives no brand.
    if (type == QLatin1String("claude_code") || type == QLatin1String("claude-code")
        || type == QLatin1String("claudecode") || type == QLatin1String("claude"))
        return AgentBrand::claude;
    if (type == QLatin1String("codex"))
        return AgentBrand::codex;
    return std::nullopt;
}

QString displayName(AgentBrand brand)
{
    return brand == AgentBrand::claude ? QStringLiteral("Claude Code") : QStringLiteral("Codex");
}

QString markImageName(AgentBrand brand)
{
    return brand == AgentBrand::claude ? QStringLiteral("ClaudeMark") : QStringLiteral("CodexMark");
}

} // namespace AgentBrands
