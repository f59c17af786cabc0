#pragma once

#include "Core/Formatters.h"

#include <QByteArray>
#include <QDateTime>
#include <QLocale>
#include <QString>

#include <optional>

class QImage;

// The view kit's formatters: those of Core/Formatters.h, and the locale-dependent ones built on
// ICU (percentages, decimals, relative dates, date skeletons) and PNG encoding. All are pure
// and may be called from any thread.

// A fraction as a whole percentage in the locale's percent form (0.25 gives "25%").
QString formatWholePercent(double fraction, const QLocale &locale = QLocale());
// A decimal with the locale's separators and at most the given fraction digits, trailing zeros
// dropped and halves rounded to even (0.25 to one digit gives "0.2").
QString formatDecimal(double value, int maxFractionDigits, const QLocale &locale = QLocale());
// PNG bytes of an image; nothing for a null image or a failed encoding.
std::optional<QByteArray> encodePNGData(const QImage &image);

// "3 days ago", "in 2 hr." ...: the abbreviated relative wording of the locale.
QString formatRelativeDate(const QDateTime &date, const QDateTime &reference = QDateTime::currentDateTime(),
                           const QLocale &locale = QLocale());
// The abbreviated wording above, or the named one with units written in full ("yesterday",
// "3 hours ago") where the language has a name for the distance.
enum class RelativeDateStyle { abbreviated, namedWide };
QString formatRelativeDate(const QDateTime &date, const QDateTime &reference, const QLocale &locale,
                           RelativeDateStyle style);
// A date written with a locale-appropriate pattern for a date-field skeleton such as
// "MMMd" (Mar 4), "EEEMMMd" (Tue, Mar 4) or "EEEyMMMd" (Tue, Mar 4, 2025), in local time.
QString formatDateSkeleton(const QDateTime &date, const char *skeleton, const QLocale &locale = QLocale());
