#include "GraphQLOperation.h"

// The contract is header-only; this unit keeps the library non-empty until generated
// operations join it.
