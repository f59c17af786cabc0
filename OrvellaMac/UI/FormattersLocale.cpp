// The locale-dependent parts of the shared formatters (dates, percentages, decimals), on ICU.
#include "UI/Formatters.h"

#include "Core/DateTimeFormat.h"

#include <QBuffer>
#include <QImage>
#include <QStringList>

#include <unicode/numfmt.h>
#include <unicode/reldatefmt.h>

#include <cmath>
#include <map>
#include <memory>

namespace {

icu::Locale icuLocale(const QLocale &locale)
{
    // QLocale::name() gives the language_territory form, such as "de_DE", which ICU reads as a
    // locale id.
    return icu::Locale(locale.name().toUtf8().constData());
}

QString fromIcu(const icu::UnicodeString &text)
{
    // ICU and QString both hold UTF-16, so the buffer is read as QChars with its length; the
    // QString keeps its own copy.
    return QString(reinterpret_cast<const QChar *>(text.getBuffer()), text.length());
}

// Formatters are costly to build and are used for every row of a table, so each thread keeps
// one per locale (and pattern) once built.
const icu::RelativeDateTimeFormatter *relativeFormatter(const QLocale &locale,
                                                        UDateRelativeDateTimeFormatterStyle style = UDAT_STYLE_SHORT)
{
    // The cache is per thread, so no lock is needed. It is keyed by locale name and style, and its
    // entries live as long as the thread.
    thread_local std::map<std::pair<QString, int>, std::unique_ptr<icu::RelativeDateTimeFormatter>> cache;
    auto &slot = cache[{locale.name(), int(style)}];
    if (!slot) {
        UErrorCode status = U_ZERO_ERROR;
        auto formatter = std::make_unique<icu::RelativeDateTimeFormatter>(icuLocale(locale), nullptr, style,
                                                                          UDISPCTX_CAPITALIZATION_NONE, status);
        // Nothing is cached on failure, so the next call tries to build the formatter again; the
        // caller gets null and falls back.
        if (U_FAILURE(status))
            return nullptr;
        slot = std::move(formatter);
    }
    return slot.get();
}

struct RelativeUnit
{
    URelativeDateTimeUnit unit;
    double seconds;
};

} // namespace

QString formatWholePercent(double fraction, const QLocale &locale)
{
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::NumberFormat> format(icu::NumberFormat::createPercentInstance(icuLocale(locale), status));
    if (U_FAILURE(status) || !format)
        return QString::number(std::lround(fraction * 100.0)) + QLatin1Char('%');
    // No fraction digits, so 0.256 rounds to 26 percent.
    format->setMaximumFractionDigits(0);
    icu::UnicodeString text;
    format->format(fraction, text);
    return fromIcu(text);
}

QString formatDecimal(double value, int maxFractionDigits, const QLocale &locale)
{
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::NumberFormat> format(icu::NumberFormat::createInstance(icuLocale(locale), status));
    if (U_FAILURE(status) || !format)
        return QString::number(value, 'f', maxFractionDigits);
    // A minimum of zero drops trailing zeros: 1.50 to two digits gives "1.5".
    format->setMinimumFractionDigits(0);
    format->setMaximumFractionDigits(maxFractionDigits);
    icu::UnicodeString text;
    format->format(value, text);
    return fromIcu(text);
}

std::optional<QByteArray> encodePNGData(const QImage &image)
{
    if (image.isNull())
        return std::nullopt;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The image is written as PNG into `bytes` through the buffer opened above.
    if (!image.save(&buffer, "PNG"))
        return std::nullopt;
    return bytes;
}

QString formatRelativeDate(const QDateTime &date, const QDateTime &reference, const QLocale &locale)
{
    return formatRelativeDate(date, reference, locale, RelativeDateStyle::abbreviated);
}

QString formatRelativeDate(const QDateTime &date, const QDateTime &reference, const QLocale &locale,
                           RelativeDateStyle style)
{
    // Largest unit first, with a month taken as 30 days and a year as 365.
    static constexpr RelativeUnit units[] = {
        {UDAT_REL_UNIT_YEAR, 365.0 * 86400.0}, {UDAT_REL_UNIT_MONTH, 30.0 * 86400.0},
        {UDAT_REL_UNIT_WEEK, 7.0 * 86400.0},   {UDAT_REL_UNIT_DAY, 86400.0},
        {UDAT_REL_UNIT_HOUR, 3600.0},          {UDAT_REL_UNIT_MINUTE, 60.0},
    };
    // Positive when `date` is after `reference`, which is the future; negative for the past.
    const double seconds = double(reference.msecsTo(date)) / 1000.0;
    RelativeUnit chosen {UDAT_REL_UNIT_SECOND, 1.0};
    for (const RelativeUnit &unit : units) {
        // Takes the first unit the distance reaches. Example: -5400 s (90 minutes ago) is at least
        // 3600, so hours are chosen, and trunc(-1.5) gives -1, that is "1 hr. ago". Under a minute
        // stays in seconds.
        if (std::fabs(seconds) >= unit.seconds) {
            chosen = unit;
            break;
        }
    }
    const bool named = style == RelativeDateStyle::namedWide;
    const icu::RelativeDateTimeFormatter *formatter = relativeFormatter(locale, named ? UDAT_STYLE_LONG : UDAT_STYLE_SHORT);
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString text;
    // The named style uses format(), which can give words such as "yesterday". The abbreviated
    // style always writes the number through formatNumeric(). Both take the truncated count.
    if (formatter && named)
        formatter->format(std::trunc(seconds / chosen.seconds), chosen.unit, text, status);
    else if (formatter)
        formatter->formatNumeric(std::trunc(seconds / chosen.seconds), chosen.unit, text, status);
    // With no formatter, or a failed format, the locale's short date and time is returned instead.
    if (!formatter || U_FAILURE(status))
        return locale.toString(date, QLocale::ShortFormat);
    return fromIcu(text);
}

QString formatDateSkeleton(const QDateTime &date, const char *skeleton, const QLocale &locale)
{
    // The skeleton is read as Latin-1 and handed to DateTimeFormat, which picks the locale's
    // pattern.
    return DateTimeFormat::formatSkeleton(date, QString::fromLatin1(skeleton), locale);
}
