#pragma once

#include <QLocale>
#include <QString>

#include <exception>

// The text a user reads for any failure: fixed texts for transfer failures by their kind,
// otherwise the error's own description, otherwise a generic fallback. Never empty.
QString userFacingErrorMessage(const std::exception_ptr &error, const QLocale &locale = QLocale());

// The generic fallback text.
QString genericErrorMessage();
