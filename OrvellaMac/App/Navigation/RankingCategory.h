#pragma once

// The ranking categories belong to the rankings' store layer; routing and links use them from there.
#include "Stores/Rankings/RankingCategory.h"
