#pragma once

#include "UI/AgentBrand.h"
#include "UI/VisualColors.h"

#include <QList>
#include <QWidget>

#include <optional>

// A rounded track with a filled portion as long as a fraction (clamped to 0..1) of the width.
class ShareBar : public QWidget
{
    Q_OBJECT

public:
    explicit ShareBar(double fraction, DualColor color, double height = 6, QWidget *parent = nullptr);

    double clampedFraction() const;
    QSize sizeHint() const override { return {120, int(m_height)}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double m_fraction;
    DualColor m_color;
    double m_height;
};

// A tiny line chart without axes, with an optional filled area under the line.
class Sparkline : public QWidget
{
    Q_OBJECT

public:
    explicit Sparkline(QList<double> values, DualColor tint, bool showsArea, QWidget *parent = nullptr);

    QSize sizeHint() const override { return {72, 20}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<double> m_values;
    DualColor m_tint;
    bool m_showsArea;
};

struct BreakdownItem
{
    QString id;
    QString label;
    QString valueText;
    double fraction = 0;
    DualColor color;
    std::optional<AgentBrand> agent;
};

// Parts of a whole as labelled rows, each over a thin share bar, led by an agent's mark.
class BreakdownBarList : public QWidget
{
    Q_OBJECT

public:
    explicit BreakdownBarList(const QList<BreakdownItem> &items, QWidget *parent = nullptr);
};
