#pragma once

#include <QList>

// A value axis from zero to a rounded top with evenly spaced ticks at 1, 2, 2.5 or 5 times a
// power of ten, about four intervals in all.
struct ValueAxis
{
    double top = 1;
    QList<double> ticks;

    // The axis that holds the maximum; a maximum of zero or less (or not finite) reads 0 to 1.
    static ValueAxis fitting(double maximum);
    // The same for values that come in whole units (counts, whole credits): steps of at least
    // one and never a half, so no tick falls between two whole values.
    static ValueAxis fittingWhole(double maximum);
    // The same for seconds: steps of whole minutes or hours once the maximum reaches a minute.
    static ValueAxis fittingDuration(double maximumSeconds);
    // The y position of a value in a plot of the given height, zero at the bottom.
    double y(double value, double plotHeight) const { return plotHeight - value / top * plotHeight; }
};
