#include "DateTimeFormat.h"

#include <QTimeZone>

#include <unicode/dtitvfmt.h>
#include <unicode/dtptngen.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <map>
#include <memory>
#include <optional>

namespace {

icu::Locale icuLocale(const QLocale &locale)
{
    // Qt's "C" locale has no ICU counterpart (ICU's root writes months as "M12"): English words
    // on a 24-hour clock, as Qt writes it.
    const QString name = locale.language() == QLocale::C ? QStringLiteral("en_US@hours=h23") : locale.name();
    return icu::Locale(name.toUtf8().constData());
}

QString fromIcu(const icu::UnicodeString &text)
{
    QString result(reinterpret_cast<const QChar *>(text.getBuffer()), text.length());
    // ICU writes a narrow no-break space before "AM"/"PM"; the interface's English texts have
    // always had a plain space there.
    result.replace(QChar(0x202F), QLatin1Char(' '));
    // ICU sets a range's dash between thin spaces; the interface's ranges use plain ones.
    result.replace(QChar(0x2009), QLatin1Char(' '));
    return result;
}

icu::UnicodeString toIcu(const QString &text)
{
    return icu::UnicodeString(reinterpret_cast<const UChar *>(text.utf16()), int32_t(text.size()));
}

// Pattern generators and formatters are costly to build and serve every row of a table, so each
// thread keeps one generator per locale and one formatter per locale and pattern.
icu::DateTimePatternGenerator *generator(const QLocale &locale)
{
    thread_local std::map<QString, std::unique_ptr<icu::DateTimePatternGenerator>> cache;
    auto &slot = cache[locale.name()];
    if (!slot) {
        UErrorCode status = U_ZERO_ERROR;
        slot.reset(icu::DateTimePatternGenerator::createInstance(icuLocale(locale), status));
        if (U_FAILURE(status))
            slot.reset();
    }
    return slot.get();
}

// A table formats a time per cell it paints, with one of a few skeletons: each thread keeps the
// pattern found for each locale and skeleton, which the generator takes a while to find.
std::optional<icu::UnicodeString> bestPattern(const QString &skeleton, const QLocale &locale)
{
    thread_local std::map<std::pair<QString, QString>, std::optional<icu::UnicodeString>> cache;
    const auto [slot, added] = cache.try_emplace({locale.name(), skeleton});
    if (!added)
        return slot->second;
    icu::DateTimePatternGenerator *patterns = generator(locale);
    if (!patterns)
        return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString pattern = patterns->getBestPattern(toIcu(skeleton), status);
    if (!U_FAILURE(status))
        slot->second = pattern;
    return slot->second;
}

// Formatters write the wall-clock fields they are given as UTC, so that the caller's choice of
// zone is the only one that applies.
const icu::SimpleDateFormat *formatter(const icu::UnicodeString &pattern, const QLocale &locale)
{
    thread_local std::map<std::pair<QString, icu::UnicodeString>, std::unique_ptr<icu::SimpleDateFormat>> cache;
    auto &slot = cache[{locale.name(), pattern}];
    if (!slot) {
        UErrorCode status = U_ZERO_ERROR;
        auto format = std::make_unique<icu::SimpleDateFormat>(pattern, icuLocale(locale), status);
        if (U_FAILURE(status))
            return nullptr;
        format->adoptTimeZone(icu::TimeZone::createTimeZone(icu::UnicodeString(u"Etc/UTC")));
        slot = std::move(format);
    }
    return slot.get();
}

QDateTime shownIn(const QDateTime &moment)
{
    const Qt::TimeSpec spec = moment.timeSpec();
    return spec == Qt::TimeZone || spec == Qt::OffsetFromUTC ? moment : moment.toLocalTime();
}

QString formatWallClock(const QDateTime &shown, const icu::UnicodeString &pattern, const QLocale &locale)
{
    const icu::SimpleDateFormat *format = formatter(pattern, locale);
    const QDateTime wallClock(shown.date(), shown.time(), Qt::UTC);
    if (!format)
        return locale.toString(wallClock, QLocale::ShortFormat);
    icu::UnicodeString text;
    format->format(UDate(wallClock.toMSecsSinceEpoch()), text);
    return fromIcu(text);
}

QString dateSkeleton(const DateTimeFormat::Fields &fields, bool withYear)
{
    using namespace DateTimeFormat;
    QString skeleton;
    if (withYear)
        skeleton += QLatin1Char('y');
    switch (fields.month) {
    case Month::none: break;
    case Month::numeric: skeleton += QLatin1Char('M'); break;
    case Month::abbreviated: skeleton += QStringLiteral("MMM"); break;
    case Month::full: skeleton += QStringLiteral("MMMM"); break;
    }
    if (fields.weekday == Weekday::abbreviated)
        skeleton += QStringLiteral("EEE");
    else if (fields.weekday == Weekday::full)
        skeleton += QStringLiteral("EEEE");
    if (fields.day)
        skeleton += QLatin1Char('d');
    return skeleton;
}

QString timeSkeleton(DateTimeFormat::Time time)
{
    switch (time) {
    case DateTimeFormat::Time::none: return {};
    case DateTimeFormat::Time::minutes: return QStringLiteral("jmm");
    case DateTimeFormat::Time::seconds: return QStringLiteral("jmmss");
    }
    return {};
}

// The date and the time joined by the locale's medium date-time pattern ("{1}, {0}" in English),
// the same glue whatever the length of the date, so that long English dates read "Monday,
// December 14, 2026, 9:40 AM" as short ones do.
std::optional<icu::UnicodeString> combinedPattern(const QString &date, const QString &time, const QLocale &locale)
{
    const auto datePattern = date.isEmpty() ? std::optional<icu::UnicodeString>() : bestPattern(date, locale);
    const auto timePattern = time.isEmpty() ? std::optional<icu::UnicodeString>() : bestPattern(time, locale);
    if (!datePattern || !timePattern)
        return datePattern ? datePattern : timePattern;
    icu::DateTimePatternGenerator *patterns = generator(locale);
    icu::UnicodeString glue = patterns ? patterns->getDateTimeFormat() : icu::UnicodeString(u"{1} {0}");
    glue.findAndReplace(icu::UnicodeString(u"{1}"), *datePattern);
    glue.findAndReplace(icu::UnicodeString(u"{0}"), *timePattern);
    return glue;
}

bool withYear(DateTimeFormat::Year year, int shownYear, int currentYear)
{
    switch (year) {
    case DateTimeFormat::Year::never: return false;
    case DateTimeFormat::Year::always: return true;
    case DateTimeFormat::Year::unlessCurrent: return shownYear != currentYear;
    }
    return true;
}

} // namespace

namespace DateTimeFormat {

QString format(const QDateTime &moment, const Fields &fields, const QLocale &locale, const QDateTime &now)
{
    const QDateTime shown = shownIn(moment);
    const QDateTime shownNow = shown.timeSpec() == Qt::LocalTime ? now.toLocalTime() : now.toTimeZone(shown.timeZone());
    const bool year = withYear(fields.year, shown.date().year(), shownNow.date().year());
    const auto pattern = combinedPattern(dateSkeleton(fields, year), timeSkeleton(fields.time), locale);
    if (!pattern)
        return locale.toString(shown, QLocale::ShortFormat);
    return formatWallClock(shown, *pattern, locale);
}

QString formatDay(const QDate &day, const Fields &fields, const QLocale &locale, const QDate &today)
{
    Fields dateOnly = fields;
    dateOnly.time = Time::none;
    const bool year = withYear(fields.year, day.year(), today.year());
    const auto pattern = bestPattern(dateSkeleton(dateOnly, year), locale);
    if (!pattern)
        return locale.toString(day, QLocale::ShortFormat);
    return formatWallClock(QDateTime(day, QTime(12, 0), Qt::UTC), *pattern, locale);
}

QString formatDayRange(const QDate &first, const QDate &last, const Fields &fields, const QLocale &locale)
{
    Fields dateOnly = fields;
    dateOnly.time = Time::none;
    const QString skeleton = dateSkeleton(dateOnly, fields.year != Year::never);
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::DateIntervalFormat> format(
        icu::DateIntervalFormat::createInstance(toIcu(skeleton), icuLocale(locale), status));
    if (U_FAILURE(status) || !format)
        return formatDay(first, fields, locale, first) + QStringLiteral(" \u2013 ") + formatDay(last, fields, locale, first);
    format->adoptTimeZone(icu::TimeZone::createTimeZone(icu::UnicodeString(u"Etc/UTC")));
    const auto noon = [](const QDate &day) { return UDate(QDateTime(day, QTime(12, 0), Qt::UTC).toMSecsSinceEpoch()); };
    const icu::DateInterval interval(noon(first), noon(last));
    icu::UnicodeString text;
    icu::FieldPosition position;
    format->format(&interval, text, position, status);
    if (U_FAILURE(status))
        return formatDay(first, fields, locale, first) + QStringLiteral(" \u2013 ") + formatDay(last, fields, locale, first);
    return fromIcu(text);
}

QString formatTime(const QDateTime &moment, Time precision, const QLocale &locale)
{
    const auto pattern = bestPattern(timeSkeleton(precision == Time::none ? Time::minutes : precision), locale);
    const QDateTime shown = shownIn(moment);
    if (!pattern)
        return locale.toString(shown.time(), QLocale::ShortFormat);
    return formatWallClock(shown, *pattern, locale);
}

bool usesTwelveHourClock(const QLocale &locale)
{
    // "j" asks for the locale's preferred hour field: "h" or "K" on a 12-hour clock.
    const auto pattern = bestPattern(QStringLiteral("j"), locale);
    if (!pattern)
        return true;
    return pattern->indexOf(u'h') >= 0 || pattern->indexOf(u'K') >= 0;
}

QString formatSkeleton(const QDateTime &moment, const QString &skeleton, const QLocale &locale)
{
    const auto pattern = bestPattern(skeleton, locale);
    const QDateTime shown = shownIn(moment);
    if (!pattern)
        return locale.toString(shown.date(), QLocale::ShortFormat);
    return formatWallClock(shown, *pattern, locale);
}

} // namespace DateTimeFormat
