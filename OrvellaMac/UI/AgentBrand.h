#pragma once

#include "Stores/AgentBrand.h"
#include "UI/VisualColors.h"

#include <QColor>
#include <QString>

#include <optional>

// The colours of the two coding agents, and the symbol and colour of a model's family.
namespace AgentBrands {

DualColor color(AgentBrand brand);
DualColor fillColor(AgentBrand brand);
DualColor markColor(AgentBrand brand);
DualColor tileBorderColor(AgentBrand brand);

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
