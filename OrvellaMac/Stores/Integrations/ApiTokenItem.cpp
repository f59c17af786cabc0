#include "ApiTokenItem.h"

#include "Stores/ServiceDates.h"

#include <QTimeZone>

#include <cmath>

