#pragma once

// The ranking enums as data-table values of the ranking tests, declared once for the tests
// that are compiled together in one batch.

#include "Stores/Rankings/RankingCategory.h"

#include <QMetaType>

Q_DECLARE_METATYPE(RankingCategory)
Q_DECLARE_METATYPE(RankingSection)
