#pragma once

#include "UI/VisualColors.h"

#include <QString>

#include <optional>

// The numbers and texts of a quota gauge: the percentage left, clamped for drawing and
// rounded for display, its colour by how low it is, and the texts read and spoken.
struct QuotaGaugeModel
{
    QString label;
    double percentLeft = 0;
    std::optional<QString> resetText;
    double lowThreshold = 10;

    double clampedPercent() const;
    qint64 displayedPercent() const;
    bool isLow() const { return clampedPercent() <= lowThreshold; }
    QString percentLeftText() const;
    DualColor statusColor() const;
    QString accessibilityValue() const;
    // The cell's tooltip: the reset text, else the label.
    QString tableCellHelp() const { return resetText ? *resetText : label; }
};

// A ring's drawn fraction, limited to 0 to 1.
double clampedRingFraction(double fraction);
