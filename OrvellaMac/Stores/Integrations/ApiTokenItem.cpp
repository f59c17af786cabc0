#include "ApiTokenItem.h"

#include <QTimeZone>

#include <cmath>

QDateTime dateFromEpochSeconds(double seconds)
{
    return QDateTime::fromMSecsSinceEpoch(qint64(std::llround(seconds * 1000.0)), Qt::UTC);
}
