/*
 * Derives the gauge's numbers, colour and texts from percentLeft. Drawing uses the clamped value,
 * the texts use the rounded one, and the colour compares the clamped value with lowThreshold and
 * 50.
 */
#include "UI/QuotaGaugeModel.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

double QuotaGaugeModel::clampedPercent() const
{
    return std::clamp(percentLeft, 0.0, 100.0);
}

qint64 QuotaGaugeModel::displayedPercent() const
{
    // The negated test sends zero, negatives and NaN to 0.
    if (!(percentLeft > 0))
        return 0;
    // Capped before rounding: 99.6 shows as 100, and 150 shows as 100.
    return qint64(std::round(std::min(percentLeft, 100.0)));
}

QString QuotaGaugeModel::percentLeftText() const
{
    return QCoreApplication::translate("QuotaGauge", "%1% left").arg(displayedPercent());
}

DualColor QuotaGaugeModel::statusColor() const
{
    const double p = clampedPercent();
    // With the default threshold, 10 shows danger, 49.9 shows warning and 50 shows success. A
    // percentLeft of -5 clamps to 0 and shows danger.
    if (p <= lowThreshold)
        return VisualColors::danger();
    if (p < 50)
        return VisualColors::warning();
    return VisualColors::success();
}

QString QuotaGaugeModel::accessibilityValue() const
{
    if (resetText)
        return QCoreApplication::translate("QuotaGauge", "%1 percent left, %2").arg(displayedPercent()).arg(*resetText);
    return QCoreApplication::translate("QuotaGauge", "%1 percent left").arg(displayedPercent());
}

double clampedRingFraction(double fraction)
{
    return std::clamp(fraction, 0.0, 1.0);
}
