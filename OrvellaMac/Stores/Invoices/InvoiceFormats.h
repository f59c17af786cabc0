#pragma once

#include <QLocale>
#include <QString>

// Money, percentages and invoice numbers as the invoice views and the invoice PDF write them.
namespace InvoiceFormats {

// US dollars in the locale's currency form ("$1,234.50"); "$0" for an amount that has no text.
QString money(double amount, int fractionDigits = 2, const QLocale &locale = QLocale());
// A fraction as a whole percentage ("35%").
QString wholePercent(double fraction, const QLocale &locale = QLocale());
// A fraction as a percentage with one decimal in the locale ("45.7%").
QString percentOneDecimal(double fraction, const QLocale &locale = QLocale());
// The invoice id without grouping separators, in every locale.
QString invoiceNumber(qint64 id, const QLocale &locale = QLocale());
// A second count truncated toward zero to whole seconds; 0 when it is not finite or does not
// fit 64 bits.
qint64 wholeSeconds(double seconds);

} // namespace InvoiceFormats
