#pragma once

#include "UI/Charts/ChartValueFormat.h"

#include <QWidget>

// The small floating card that names a hovered mark and lists its values, for charts that
// place it as a child over their plot.
class ChartReadout : public QWidget
{
    Q_OBJECT

public:
    explicit ChartReadout(ChartReadoutData readout, QWidget *parent = nullptr);

    const ChartReadoutData &readout() const { return m_readout; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ChartReadoutData m_readout;
};
