/*
 * Formats invoice figures as text for a given locale and clamps odd numbers. Amounts that are not
 * finite become "$0" or "0%" rather than reaching the locale.
 */
#include "InvoiceFormats.h"

#include "Core/JsonNumber.h"

#include <cmath>
#include <limits>

QString InvoiceFormats::money(double amount, int fractionDigits, const QLocale &locale)
{
    if (!std::isfinite(amount))
        return QStringLiteral("$0");
    return locale.toCurrencyString(amount, QStringLiteral("$"), fractionDigits);
}

QString InvoiceFormats::wholePercent(double fraction, const QLocale &locale)
{
    // For example, 0.357 becomes 35.7 and rounds to 36, written "36%".
    const double percent = std::round(fraction * 100.0);
    return locale.toString(std::isfinite(percent) ? percent : 0.0, 'f', 0) + locale.percent();
}

QString InvoiceFormats::percentOneDecimal(double fraction, const QLocale &locale)
{
    // A NaN or infinite fraction goes to the locale unchanged.
    return locale.toString(fraction * 100.0, 'f', 1) + locale.percent();
}

QString InvoiceFormats::invoiceNumber(qint64 id, const QLocale &locale)
{
    QLocale plain(locale);
    // Adding to the locale's options keeps its digits but drops grouping, so 12345 stays "12345"
    // and never becomes "12,345".
    plain.setNumberOptions(plain.numberOptions() | QLocale::OmitGroupSeparator);
    return plain.toString(id);
}

qint64 InvoiceFormats::wholeSeconds(double seconds)
{
    return integerChecked<qint64>(seconds).value_or(0);
}
