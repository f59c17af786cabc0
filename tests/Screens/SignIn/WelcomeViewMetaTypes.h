#pragma once

// The welcome view's variants as data-table values of the sign-in tests, declared once for the
// tests that are compiled together in one batch.

#include "Screens/SignIn/WelcomeView.h"

#include <QMetaType>

Q_DECLARE_METATYPE(WelcomeView::Variant)
