#pragma once
// Precompiled header of the test executables.
#include "pch_widgets.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

// A skipped test function makes its test exit as skipped.
#include "../tests/support/TestSkips.h"
