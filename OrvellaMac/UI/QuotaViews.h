#pragma once

#include "UI/QuotaGaugeModel.h"

#include <QWidget>

// A circular progress ring for a remaining fraction, starting at the top and running
// clockwise, with an optional widget in its centre.
class QuotaRing : public QWidget
{
    Q_OBJECT

public:
    QuotaRing(double fraction, DualColor tint, double size, double lineWidth, QWidget *centre = nullptr,
              QWidget *parent = nullptr);

    double drawnFraction() const { return clampedRingFraction(m_fraction); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    double m_fraction;
    DualColor m_tint;
    double m_lineWidth;
    QWidget *m_centre;
};

// How much of a usage quota is left, coloured by how low it is, in one of four layouts.
class QuotaGauge : public QWidget
{
    Q_OBJECT

public:
    enum class Style { regular, compact, tableCell, ring };

    QuotaGauge(QuotaGaugeModel model, Style style, QWidget *parent = nullptr);
    const QuotaGaugeModel &model() const { return m_model; }

private:
    void buildRegular();
    void buildCompact();
    void buildTableCell();
    void buildRing();

    QuotaGaugeModel m_model;
};

// A horizontal capacity bar for a percentage, without labels.
class CapacityBar : public QWidget
{
    Q_OBJECT

public:
    CapacityBar(double percent, DualColor tint, QWidget *parent = nullptr);
    QSize sizeHint() const override { return {120, 6}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double m_percent;
    DualColor m_tint;
};
