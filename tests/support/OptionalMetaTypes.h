#pragma once

// Metatypes of the optional values that tests of several areas put in their data tables.
// Declared once here: tests that are compiled together in one batch cannot each declare them.

#include <QMetaType>
#include <QString>

#include <optional>

Q_DECLARE_METATYPE(std::optional<double>)
Q_DECLARE_METATYPE(std::optional<qint64>)
Q_DECLARE_METATYPE(std::optional<QString>)
