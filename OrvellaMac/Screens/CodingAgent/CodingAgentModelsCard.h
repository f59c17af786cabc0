#pragma once

#include "Stores/CodingAgent/CodingAgentModels.h"
#include "UI/Charts/SmallCharts.h"
#include "UI/DashboardCard.h"
#include "UI/VisualColors.h"

#include <QWidget>

#include <optional>

class QBoxLayout;

// A models-card row with the colour it is drawn in: the brand's colour at the row's opacity.
DualColor modelRowColor(const CodingAgentModels::Row &row);

// The models' token shares as a donut of at most eight sectors. The centre reads the total of
// all models, or the hovered row's share and name; the other sectors fade while one is hovered.
class CodingAgentModelsDonut : public QWidget
{
    Q_OBJECT

public:
    CodingAgentModelsDonut(QList<CodingAgentModels::Row> rows, double totalTokens, QWidget *parent = nullptr);

    std::optional<double> hoveredValue() const { return m_hoveredValue; }
    void setHoveredValue(std::optional<double> value);
    std::optional<CodingAgentModels::Row> hoveredRow() const;
    // The two lines in the hole: the figure and what it is of.
    QStringList centreTexts() const;
    double sectorOpacity(const CodingAgentModels::Row &row) const;
    QSize sizeHint() const override { return {112, 112}; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QList<CodingAgentModels::Row> m_rows;
    double m_totalTokens;
    std::optional<double> m_hoveredValue;
};

// The "Models" card: the donut beside a table of the first eight models (tokens, cost and
// share of all models), or above it where the card is narrow.
class CodingAgentModelsCard : public DashboardCard
{
    Q_OBJECT

public:
    explicit CodingAgentModelsCard(const QList<CodingAgentModels::Model> &models, QWidget *parent = nullptr);

    CodingAgentModelsDonut *donut() const { return m_donut; }
    bool isSideBySide() const;
    // The cells of the table's rows, as shown: model, tokens, cost, share.
    QList<QStringList> tableTexts() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    CodingAgentModelsCard(const QList<CodingAgentModels::Model> &models, QWidget *body, QWidget *parent);
    void fill(const QList<CodingAgentModels::Model> &models, QWidget *body);

    CodingAgentModelsDonut *m_donut = nullptr;
    QBoxLayout *m_layout = nullptr;
    QWidget *m_table = nullptr;
};

// The models as a compact bar list, the first `limit` of them, bars relative to the largest.
class CodingAgentModelBars : public QWidget
{
    Q_OBJECT

public:
    CodingAgentModelBars(const QList<CodingAgentModels::Model> &models, int limit, QWidget *parent = nullptr);

    static QList<BreakdownItem> items(const QList<CodingAgentModels::Model> &models, int limit);
};
