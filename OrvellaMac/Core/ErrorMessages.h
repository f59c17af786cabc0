#pragma once

#include <QLocale>
#include <QString>

#include <exception>

class TransportError;

// The text a user reads for any failure: fixed texts for transfer failures by their kind,
// otherwise the error's own description, otherwise a generic fallback. Never empty.
QString userFacingErrorMessage(const std::exception_ptr &error, const QLocale &locale = QLocale());

// The text of one transfer failure: a fixed text for being offline, a time-out, an unreachable
// server, a dropped connection or a failed secure connection; otherwise the failure's own text.
QString urlErrorMessage(const TransportError &error, const QLocale &locale = QLocale());

// The generic fallback text.
QString genericErrorMessage();
