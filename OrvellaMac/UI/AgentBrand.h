#pragma once

#include "UI/VisualColors.h"

#include <QColor>
#include <QString>

#include <optional>

// The two coding agents whose telemetry the service collects, with their colours, and the
// rule that maps a model name to an agent or to the symbol and colour of its model family.
enum class AgentBrand { claude, codex };

namespace AgentBrands {

std::optional<AgentBrand> fromModel(const QString &model);
std::optional<AgentBrand> fromClientType(const QString &clientType);

DualColor color(AgentBrand brand);
DualColor fillColor(AgentBrand brand);
DualColor markColor(AgentBrand brand);
DualColor tileBorderColor(AgentBrand brand);
QString displayName(AgentBrand brand);
// The name of the single-colour mark image of the brand ("ClaudeMark", "CodexMark").
QString markImageName(AgentBrand brand);

} // namespace AgentBrands

QColor accentGreen();
QColor accentSky();
QColor accentPurple();
QColor accentAmber();

// One of eight distinct colours for categorical data; any index is taken modulo eight.
QColor categoricalPaletteColor(qint64 index, bool isDark);

struct ModelFamilyStyle
{
    QString symbol;
    DualColor color;
    std::optional<AgentBrand> brand;

    bool operator==(const ModelFamilyStyle &) const = default;
};

ModelFamilyStyle modelFamilyStyle(const QString &model);
