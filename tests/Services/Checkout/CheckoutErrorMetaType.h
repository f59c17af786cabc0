#pragma once

// The checkout error kinds as data-table values of the checkout tests, declared once for the
// tests that are compiled together in one batch.

#include "Services/CheckoutError.h"

#include <QMetaType>

Q_DECLARE_METATYPE(CheckoutError::Kind)
