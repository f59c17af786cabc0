/*
 * Turns the service's per-model breakdown into what the models card and donut draw. sortByTokens
 * orders the models, modelRows takes the first eight and gives each its share of all tokens and a
 * brand-fading opacity, and hoveredRow maps a donut value back to a row by running sum.
 */
#include "CodingAgentModels.h"

#include <algorithm>
#include <map>

namespace CodingAgentModels {

namespace {

double tokensOf(const Model &model)
{
    return model.inputTokens() + model.outputTokens();
}

double opacityAt(int previousOfBrand)
{
    constexpr double ladder[] = {1.0, 0.62, 0.4, 0.26};
    // The index is capped at 3, so a brand's fourth and later rows all get 0.26.
    return ladder[std::min(previousOfBrand, 3)];
}

} // namespace

QList<Model> sortByTokens(QList<Model> models)
{
    std::stable_sort(models.begin(), models.end(),
                     [](const Model &a, const Model &b) { return tokensOf(a) > tokensOf(b); });
    return models;
}

double totalTokens(const QList<Model> &models)
{
    double total = 0;
    for (const Model &model : models)
        total += tokensOf(model);
    return total;
}

QList<Row> modelRows(const QList<Model> &models)
{
    const double total = totalTokens(models);
    // A missing brand counts as a brand of its own.
    std::map<int, int> seen;
    QList<Row> rows;
    for (const Model &model : models.mid(0, 8)) {
        const std::optional<AgentBrand> brand = AgentBrands::fromModel(model.model());
        const int key = brand ? int(*brand) : -1;
        const double tokens = tokensOf(model);
        // seen[key]++ reads the count before bumping it, so a brand's first row gets 1.0 and its
        // second 0.62. A zero total gives share 0 rather than dividing by zero.
        rows.append(Row{model.model(), brand, tokens, model.totalCost(), total > 0 ? tokens / total : 0,
                        opacityAt(seen[key]++)});
    }
    return rows;
}

std::optional<Row> hoveredRow(const QList<Row> &rows, std::optional<double> value)
{
    if (!value)
        return std::nullopt;
    double sum = 0;
    for (const Row &row : rows) {
        sum += row.tokens;
        if (sum >= *value)
            return row;
    }
    return std::nullopt;
}

} // namespace CodingAgentModels
