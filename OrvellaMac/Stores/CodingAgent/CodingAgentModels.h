#pragma once

#include "CodingAgentStats.h"

#include "Stores/AgentBrand.h"

#include <QList>
#include <QString>

#include <optional>

// The rows of the models card and its donut, without their colours: a row carries its brand and
// the opacity that fades later models of the same brand.
namespace CodingAgentModels {

using Model = CodingAgentStats::Detail::ModelBreakdown;

struct Row
{
    QString id;
    std::optional<AgentBrand> brand;
    double tokens = 0;
    double cost = 0;
    double share = 0;   // of the tokens of all models, not only the rows
    double opacity = 1; // 1.0, 0.62, 0.4, then 0.26 for each brand's later rows
};

// Largest input plus output first; equal totals keep the service's order.
QList<Model> sortByTokens(QList<Model> models);
// Input plus output tokens of every model.
double totalTokens(const QList<Model> &models);
// The first eight models as rows.
QList<Row> modelRows(const QList<Model> &models);
// The row under a donut angle: the first whose running sum of tokens reaches `value`; none
// without a value or past the last sector.
std::optional<Row> hoveredRow(const QList<Row> &rows, std::optional<double> value);

} // namespace CodingAgentModels
