/*
 * Turns a signed byte count into a file-size string. Counts under 1,000 in magnitude become
 * translated byte counts. Larger ones are divided by 1,000 until their rounded value fits a unit
 * of kUnits, and trimmedNumber writes the number with that unit's digits.
 */
#include "ByteCountFormat.h"

#include "Core/Narrowing.h"

#include <QCoreApplication>

#include <array>
#include <cmath>

namespace {

struct Unit
{
    const char *name;
    int fractionDigits;
};

constexpr std::array<Unit, 6> kUnits = {{{"KB", 0}, {"MB", 1}, {"GB", 2}, {"TB", 2}, {"PB", 2}, {"EB", 2}}};

QString trimmedNumber(double value, int fractionDigits, const QLocale &locale)
{
    QString text = locale.toString(value, 'f', fractionDigits);
    if (fractionDigits == 0)
        return text;
    const QString point = locale.decimalPoint();
    // Only text with a fraction is trimmed: "48.20" becomes "48.2", and "1.0" loses its zero and
    // then its point, giving "1".
    while (text.endsWith(locale.zeroDigit()))
        text.chop(1);
    if (text.endsWith(point))
        text.chop(point.size());
    return text;
}

} // namespace

QString formatFileByteCount(qint64 bytes, const QLocale &locale)
{
    if (bytes == 0)
        return QStringLiteral("%1 KB").arg(locale.toString(0));
    // Unsigned, so that the lowest qint64 has a magnitude too.
    const quint64 magnitude = bytes < 0 ? 0 - quint64(bytes) : quint64(bytes);
    if (magnitude < 1000) {
        return bytes == 1 ? QCoreApplication::translate("ByteCount", "1 byte")
                          : QCoreApplication::translate("ByteCount", "%n bytes", nullptr, countShown(bytes));
    }
    double value = double(bytes) / 1000.0;
    std::size_t unit = 0;
    // A value that rounds up to 1,000 moves on to the next unit ("1 MB", not "1,000 KB").
    while (unit + 1 < kUnits.size()) {
        const double scale = std::pow(10.0, kUnits[unit].fractionDigits);
        // Example: 999,950 bytes gives 999.95, which rounds to 1000 at 0 digits, so it moves on to
        // 0.99995 MB; that rounds to 1.0 at 1 digit, written "1 MB". EB ends the loop whatever the
        // value.
        if (std::abs(std::round(value * scale) / scale) < 1000.0)
            break;
        value /= 1000.0;
        ++unit;
    }
    return QStringLiteral("%1 %2").arg(trimmedNumber(value, kUnits[unit].fractionDigits, locale),
                                       QString::fromLatin1(kUnits[unit].name));
}
