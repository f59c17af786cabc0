#pragma once
// Precompiled header of the test executables.
#include "pch_widgets.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
