/*
 * Builds value axes from zero. Each fitting function picks a step for about four intervals, and
 * axisWithStep rounds the top up to a whole step and lists every tick from zero to the top.
 */
#include "UI/Charts/ValueAxis.h"

#include <algorithm>
#include <cmath>

namespace {

double niceStep(double rough)
{
    // Example: rough 37 → power 10, and 37 ≤ 50 gives 50; rough 0.3 → power 0.1, and 0.3 ≤ 0.5
    // gives 0.5.
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double factor : {1.0, 2.0, 2.5, 5.0}) {
        if (rough <= factor * power)
            return factor * power;
    }
    return 10.0 * power;
}

double durationStep(double rough)
{
    // Steps from one minute up to one day; past a day, nice multiples of a day are used.
    static constexpr double steps[] = {60, 120, 300, 600, 900, 1800, 3600, 7200, 10800, 14400, 21600, 43200, 86400};
    for (const double step : steps) {
        if (rough <= step)
            return step;
    }
    // Example: rough 2 days (172800 s) → niceStep(2) = 2 → a step of two days.
    return niceStep(rough / 86400.0) * 86400.0;
}

ValueAxis axisWithStep(double maximum, double step)
{
    ValueAxis axis;
    // The epsilon stops rounding error from lifting the top by a step when the maximum is already
    // a multiple. Example: maximum 100 with step 25 gives top 100 and ticks 0, 25, 50, 75, 100.
    axis.top = std::ceil(maximum / step - 1e-9) * step;
    for (int i = 0; i * step <= axis.top + step * 1e-9; ++i)
        axis.ticks.append(i * step);
    return axis;
}

double usableMaximum(double maximum)
{
    // Zero, negative, NaN and infinite maxima become 1.
    return maximum > 0 && std::isfinite(maximum) ? maximum : 1;
}

} // namespace

ValueAxis ValueAxis::fitting(double maximum)
{
    maximum = usableMaximum(maximum);
    return axisWithStep(maximum, niceStep(maximum / 4.0));
}

ValueAxis ValueAxis::fittingWhole(double maximum)
{
    maximum = usableMaximum(maximum);
    double step = std::max(1.0, niceStep(maximum / 4.0));
    // 2.5 is the one nice step that is not whole; 2 still gives at most five intervals.
    if (step != std::floor(step))
        step = std::floor(step);
    return axisWithStep(maximum, step);
}

ValueAxis ValueAxis::fittingDuration(double maximumSeconds)
{
    const double maximum = usableMaximum(maximumSeconds);
    // Below a minute the ordinary steps are used.
    if (maximum < 60)
        return fitting(maximum);
    return axisWithStep(maximum, durationStep(maximum / 4.0));
}
