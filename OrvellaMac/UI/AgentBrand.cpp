/*
 * Supplies fixed colours for the agent brands, four accent colours, an eight-entry categorical
 * palette, and a symbol and colour for a model name. Each brand colour is a DualColor pair built
 * from hex values and opacities. Every brand other than claude shares one neutral set.
 */
#include "UI/AgentBrand.h"

#include <array>

namespace {

QColor rgbF(double red, double green, double blue)
{
    // QColor::fromRgbF takes floats, and every double passed here lies between 0 and 1.
    return QColor::fromRgbF(float(red), float(green), float(blue));
}

} // namespace

namespace AgentBrands {


DualColor color(AgentBrand brand)
{
    // Each DualColor::rgb call takes two pairs of a hex colour and an opacity.
    return brand == AgentBrand::claude ? DualColor::rgb(0xE38B6C, 1, 0xC15F3C, 1)
                                       : DualColor::rgb(0xFFFFFF, 1, 0x1D1D1F, 1);
}

DualColor fillColor(AgentBrand brand)
{
    return brand == AgentBrand::claude ? DualColor::rgb(0xD97757, 0.18, 0xD97757, 0.12)
                                       : DualColor::rgb(0xFFFFFF, 0.12, 0x000000, 0.06);
}

DualColor markColor(AgentBrand brand)
{
    // For brands other than claude, the mark is the main colour.
    return brand == AgentBrand::claude ? DualColor::rgb(0xD97757, 1, 0xD97757, 1) : color(brand);
}

DualColor tileBorderColor(AgentBrand brand)
{
    return brand == AgentBrand::claude ? DualColor::rgb(0xD97757, 0.22, 0xD97757, 0.20)
                                       : DualColor::rgb(0xFFFFFF, 0.12, 0x000000, 0.08);
}


} // namespace AgentBrands

QColor accentGreen() { return rgbF(0.2, 0.78, 0.35); }
QColor accentSky() { return rgbF(0.35, 0.78, 0.98); }
QColor accentPurple() { return rgbF(0.55, 0.47, 0.95); }
QColor accentAmber() { return rgbF(0.99, 0.72, 0.07); }

QColor categoricalPaletteColor(qint64 index, bool isDark)
{
    static constexpr std::array<QRgb, 8> dark {0x3987E5, 0xD95926, 0x199E70, 0xC98500,
                                               0xD55181, 0x2FA82F, 0x9085E9, 0xE66767};
    static constexpr std::array<QRgb, 8> light {0x2A78D6, 0xEB6834, 0x1BAF7A, 0xEDA100,
                                                0xE87BA4, 0x008300, 0x6250D6, 0xE34948};
    // The double modulo keeps negative indices in range: in C++ -1 % 8 is -1, adding 8 gives 7,
    // and % 8 keeps 7. Index 9 gives 1.
    const auto row = size_t(((index % 8) + 8) % 8);
    // The tables hold RGB only, so the alpha byte is or-ed in to make each colour opaque.
    return QColor(QRgb(0xFF000000u | (isDark ? dark : light)[row]));
}

ModelFamilyStyle modelFamilyStyle(const QString &model)
{
    // A model that fromModel maps to a brand gets that brand's colour and the brand itself. Only
    // unbranded models go on to the families.
    if (const auto brand = AgentBrands::fromModel(model))
        return {QStringLiteral("sparkles"), AgentBrands::color(*brand), brand};
    struct Family
    {
        // Each family has up to two substrings, and nullptr marks an unused slot.
        std::array<const char *, 2> needles;
        const char *symbol;
        double red, green, blue;
    };
    static constexpr std::array<Family, 6> families {{
        {{"gemini", "google"}, "diamond.fill", 0.26, 0.52, 0.96},
        {{"llama", "meta"}, "circle.hexagongrid.fill", 0.36, 0.40, 0.92},
        {{"mistral", nullptr}, "wind", 0.95, 0.45, 0.10},
        {{"grok", "xai"}, "bolt.fill", 0.10, 0.10, 0.10},
        {{"deepseek", nullptr}, "magnifyingglass", 0.20, 0.35, 0.95},
        {{"qwen", nullptr}, "q.circle.fill", 0.55, 0.20, 0.85},
    }};
    // The needles are lower-case, so the name is lower-cased to match regardless of case. The
    // first family in table order with a matching needle wins.
    const QString name = model.toLower();
    for (const Family &family : families) {
        for (const char *needle : family.needles) {
            if (needle && name.contains(QLatin1String(needle)))
                return {QString::fromLatin1(family.symbol), DualColor::fixed(rgbF(family.red, family.green, family.blue)),
                        std::nullopt};
        }
    }
    // With no match, the model gets the default symbol in the purple accent.
    return {QStringLiteral("sparkles"), DualColor::fixed(accentPurple()), std::nullopt};
}
