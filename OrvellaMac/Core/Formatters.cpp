/*
 * Turns counts, durations, costs, hours, paths, terminal identifiers and country names into
 * display text, and parses the service's date strings. Each public function stands alone. The
 * helpers in the anonymous namespace hold the shared pieces: picking a compact unit, splitting a
 * home path, the table from names to codes and the zone-offset parser. The country table and the
 * compiled regular expressions are function-local statics, built on first use and only read after
 * that. Locale-dependent choices come from the QLocale passed in, and the C locale gets the
 * English forms.
 */
#include "Formatters.h"

#include "Core/DateTimeFormat.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>
#include <QStringList>

#include <array>
#include <cmath>
#include <cstdlib>

namespace {

// Words of the formatters, in the translation context "Formatters".
struct FormattersText
{
    Q_DECLARE_TR_FUNCTIONS(Formatters)
};

quint64 magnitude(qint64 n)
{
    // Negating in unsigned arithmetic keeps the most negative value representable.
    return n < 0 ? quint64(0) - quint64(n) : quint64(n);
}

// Drops only a final ".0": "2.0" becomes "2" and "10.0" becomes "10", while "1.05" is left as it
// is.
QString withoutTrailingPointZero(QString text)
{
    if (text.endsWith(QLatin1String(".0")))
        text.chop(2);
    return text;
}

// Only the language is checked, so every Chinese script and region gets the 万/亿 units.
bool isChinese(const QLocale &locale)
{
    return locale.language() == QLocale::Chinese;
}

// Picks the largest unit that size (the magnitude) reaches and divides the signed value by it,
// keeping one decimal: 12345 gives "12.3K", or "1.2万" in Chinese, and -2500000 gives "-2.5M".
// Below the smallest unit the result is empty, and the caller falls back to its own text.
QString localizedCompact(double value, double size, bool chinese)
{
    if (chinese) {
        if (size >= 100'000'000.0)
            return QString::asprintf("%.1f", value / 100'000'000.0) + QStringLiteral("亿");
        if (size >= 10'000.0)
            return QString::asprintf("%.1f", value / 10'000.0) + QStringLiteral("万");
        return {};
    }
    if (size >= 1e9)
        return QString::asprintf("%.1fB", value / 1e9);
    if (size >= 1e6)
        return QString::asprintf("%.1fM", value / 1e6);
    if (size >= 1000.0)
        return QString::asprintf("%.1fK", value / 1000.0);
    return {};
}

// An empty remainder means the home folder itself, so no slash follows the tilde.
QString homeRemainder(const QString &rest)
{
    return rest.isEmpty() ? QStringLiteral("~") : QStringLiteral("~/") + rest;
}

// Splits at "/" like a split that drops empty pieces and stops after three pieces: the
// fourth piece keeps the rest of the path exactly as written.
QStringList splitHomePath(const QString &path)
{
    QStringList pieces;
    qsizetype start = 0;
    for (qsizetype i = 0; i < path.size(); ++i) {
        if (path.at(i) != QLatin1Char('/'))
            continue;
        // Empty pieces from leading or repeated slashes are skipped and do not count toward the
        // three.
        const bool appended = i > start;
        if (appended)
            pieces.append(path.mid(start, i - start));
        start = i + 1;
        // After the third piece the scan stops with start just past that piece's slash, so the
        // tail becomes the fourth piece, slashes and all: "/Users/a/src/app/x" gives Users, a,
        // src, "app/x".
        if (appended && pieces.size() == 3)
            break;
    }
    // Text after the last slash, or the whole tail after a break, becomes the final piece; a
    // trailing slash leaves nothing to add.
    if (start < path.size())
        pieces.append(path.mid(start));
    return pieces;
}

// The first two pieces are the prefix folder and the user name, so the rest, joined again, is the
// part under home: "/Users/a/src/app/x" gives "~/src/app/x" and "/Users/a" gives "~". With only
// the prefix folder, as in "/Users/", there is no home to shorten and nothing is returned.
std::optional<QString> abbreviatedUnder(const QString &path, const QString &prefix)
{
    if (!path.startsWith(prefix))
        return std::nullopt;
    const QStringList pieces = splitHomePath(path);
    if (pieces.size() <= 1)
        return std::nullopt;
    return homeRemainder(pieces.mid(2).join(QLatin1Char('/')));
}

// Adds one fixed offset to a single scalar; countryFlagEmoji drops any result that falls outside
// the scalar range.
char32_t regionalIndicator(char32_t scalar)
{
    return scalar + 127397;
}

// Rejects values above U+10FFFF and the surrogate range, since neither is a Unicode scalar value.
bool isValidScalar(char32_t scalar)
{
    return scalar <= 0x10FFFF && !(scalar >= 0xD800 && scalar <= 0xDFFF);
}

const QHash<QString, QString> &countryCodesByName()
{
    // Built on the first call. C++ runs the initializer of a function-local static only once, even
    // when first calls race.
    static const QHash<QString, QString> table = [] {
        // The array size must equal the 69 pairs listed. A new pair means raising it, because more
        // initializers than the size will not compile.
        static constexpr std::array<std::pair<const char *, const char *>, 69> entries {{
            {"united states", "US"}, {"united states of america", "US"}, {"usa", "US"},
            {"united kingdom", "GB"}, {"great britain", "GB"}, {"england", "GB"},
            {"china", "CN"}, {"people's republic of china", "CN"}, {"prc", "CN"},
            {"hong kong", "HK"}, {"macau", "MO"}, {"taiwan", "TW"}, {"japan", "JP"},
            {"south korea", "KR"}, {"korea", "KR"}, {"north korea", "KP"}, {"germany", "DE"},
            {"france", "FR"}, {"italy", "IT"}, {"spain", "ES"}, {"portugal", "PT"},
            {"netherlands", "NL"}, {"belgium", "BE"}, {"luxembourg", "LU"},
            {"switzerland", "CH"}, {"austria", "AT"}, {"ireland", "IE"}, {"sweden", "SE"},
            {"norway", "NO"}, {"finland", "FI"}, {"denmark", "DK"}, {"iceland", "IS"},
            {"poland", "PL"}, {"czech republic", "CZ"}, {"czechia", "CZ"}, {"russia", "RU"},
            {"russian federation", "RU"}, {"ukraine", "UA"}, {"india", "IN"},
            {"pakistan", "PK"}, {"bangladesh", "BD"}, {"singapore", "SG"}, {"malaysia", "MY"},
            {"indonesia", "ID"}, {"thailand", "TH"}, {"vietnam", "VN"}, {"philippines", "PH"},
            {"australia", "AU"}, {"new zealand", "NZ"}, {"canada", "CA"}, {"mexico", "MX"},
            {"brazil", "BR"}, {"argentina", "AR"}, {"chile", "CL"}, {"colombia", "CO"},
            {"peru", "PE"}, {"south africa", "ZA"}, {"egypt", "EG"}, {"nigeria", "NG"},
            {"kenya", "KE"}, {"saudi arabia", "SA"}, {"united arab emirates", "AE"},
            {"uae", "AE"}, {"israel", "IL"}, {"turkey", "TR"}, {"greece", "GR"},
            {"romania", "RO"}, {"hungary", "HU"}, {"bulgaria", "BG"},
        }};
        // Keys are lower case and are matched against the lowered input; several names share one
        // code.
        QHash<QString, QString> codes;
        for (const auto &[name, code] : entries)
            codes.insert(QString::fromUtf8(name), QString::fromLatin1(code));
        return codes;
    }();
    return table;
}

// Accepts "Z", "z", or a sign with two hour digits, an optional colon and two minute digits:
// "+05:30" and "+0530" both give 19800, and "-08:00" gives -28800. Hours above 23 or minutes above
// 59 give nothing.
std::optional<int> zoneOffsetSeconds(const QString &zone)
{
    if (zone == QLatin1String("Z") || zone == QLatin1String("z"))
        return 0;
    static const QRegularExpression offset(QStringLiteral("^([+-])(\\d{2}):?(\\d{2})$"));
    const QRegularExpressionMatch match = offset.match(zone);
    if (!match.hasMatch())
        return std::nullopt;
    const int hours = match.captured(2).toInt();
    const int minutes = match.captured(3).toInt();
    if (hours > 23 || minutes > 59)
        return std::nullopt;
    const int seconds = hours * 3600 + minutes * 60;
    return match.captured(1) == QLatin1String("-") ? -seconds : seconds;
}

} // namespace

// Worked values: 45 gives "45s" and 300 gives "5m". 7230 gives "2h" because its 30 leftover
// seconds are under a minute, and 3725 gives "1h 2m". Minutes come from the remainder within the
// hour, and seconds are never shown past 59. Negative input always takes the first branch.
QString formatCompactDuration(qint64 seconds)
{
    if (seconds <= 59)
        return QString::number(seconds) + QLatin1Char('s');
    const qint64 minutes = (seconds % 3600) / 60;
    if (seconds < 3600)
        return QString::number(minutes) + QLatin1Char('m');
    const qint64 hours = seconds / 3600;
    if (seconds % 3600 < 60)
        return QString::number(hours) + QLatin1Char('h');
    return QStringLiteral("%1h %2m").arg(hours).arg(minutes);
}

// The hour branch is chosen on the exact quotient, so 5400 gives "1.5h" and 3599 gives "59m"
// rather than "1.0h". Minutes are truncated to whole ones: 150 gives "2m".
QString formatDurationDecimalHours(qint64 seconds)
{
    if (seconds <= 59)
        return QString::number(seconds) + QLatin1Char('s');
    const double hours = double(seconds) / 3600.0;
    if (hours >= 1.0)
        return QString::asprintf("%.1fh", hours);
    return QString::number(seconds / 60) + QLatin1Char('m');
}

QString formatCompactCount(qint64 n)
{
    const quint64 m = magnitude(n);
    if (m < 1000)
        return QString::number(n);
    static constexpr std::array<char, 4> units {'K', 'M', 'B', 'T'};
    double v = double(m);
    int unit = -1;
    // Divides by 1000 until the value, rounded to the one decimal shown, is under 1000, so the
    // output never carries four digits. For 999999 an unrounded check would stop at 999.999,
    // printed as "1000K"; here it goes on to 0.999999, shown as "1M". For 1500 the result is
    // "1.5K" and for -2000 it is "-2K". After T the loop ends, so larger values keep more digits
    // before the "T".
    for (int step = 0; step < 4; ++step) {
        if (std::round(v * 10.0) / 10.0 < 1000.0)
            break;
        v /= 1000.0;
        unit = step;
    }
    QString text = withoutTrailingPointZero(QString::asprintf("%.1f", v));
    // The sign is added after the magnitude is formatted, so qint64's minimum needs no negation in
    // signed arithmetic.
    if (n < 0)
        text.prepend(QLatin1Char('-'));
    if (unit >= 0)
        text.append(QLatin1Char(units[size_t(unit)]));
    return text;
}

QString formatLocalizedCompactInt(qint64 n, const QLocale &locale)
{
    // The magnitude picks the unit and the signed value gives the digits. Below 1000, or below
    // 10000 in Chinese, plain digits are returned.
    const QString compact = localizedCompact(double(n), double(magnitude(n)), isChinese(locale));
    return compact.isEmpty() ? QString::number(n) : compact;
}

QString formatLocalizedCompactDouble(double x, const QLocale &locale)
{
    // Below the first unit the value is shown with one decimal: 12.34 gives "12.3".
    const QString compact = localizedCompact(x, std::fabs(x), isChinese(locale));
    return compact.isEmpty() ? QString::asprintf("%.1f", x) : compact;
}

// Decimals grow as amounts shrink: 12.5 gives "$12.50", 0.125 gives "$0.125" and 0.00123 gives
// "$0.0012". Zero and negative amounts take the four-decimal branch.
QString formatCostUSD(double dollars)
{
    if (dollars >= 1.0)
        return QString::asprintf("$%.2f", dollars);
    if (dollars >= 0.01)
        return QString::asprintf("$%.3f", dollars);
    return QString::asprintf("$%.4f", dollars);
}

QString formatCostCentsUSD(double dollars)
{
    // Only amounts strictly between zero and one cent get "<$0.01"; zero prints as "$0.00".
    if (dollars > 0 && dollars < 0.01)
        return QStringLiteral("<$0.01");
    return QString::asprintf("$%.2f", dollars);
}

QString formatGroupedInteger(qint64 n, const QLocale &locale)
{
    // Works on a copy with OmitGroupSeparator cleared, so separators appear even when the caller's
    // locale had them off: 1234567 in US English gives "1,234,567".
    QLocale grouped = locale;
    grouped.setNumberOptions(grouped.numberOptions() & ~QLocale::OmitGroupSeparator);
    return grouped.toString(n);
}

QString formatHourLabel(qint64 hour, const QLocale &locale)
{
    // Qt's "C" locale reads as English here, as in the rest of the interface's texts.
    if (locale.language() != QLocale::C && !DateTimeFormat::usesTwelveHourClock(locale)) {
        // The hour is wrapped into 0...23 for QTime, so -1 becomes 23 and 25 becomes 1. The fixed
        // date at UTC offset zero keeps any zone or daylight shift from moving the hour.
        const QTime time(int((hour % 24 + 24) % 24), 0);
        return DateTimeFormat::formatSkeleton(QDateTime(QDate(2000, 1, 1), time, Qt::OffsetFromUTC, 0),
                                              QStringLiteral("H"), locale);
    }
    // On a 12-hour clock, hours 0 and 12 show as 12: 0 gives "12 AM", 12 gives "12 PM" and 13
    // gives "1 PM". The translated pattern sets where the number goes.
    const qint64 onClock = hour % 12 == 0 ? 12 : hour % 12;
    return hour < 12 ? FormattersText::tr("%1 AM", "hour of the day").arg(onClock)
                     : FormattersText::tr("%1 PM", "hour of the day").arg(onClock);
}

QString localizedWeekdayName(const QString &englishName, const QLocale &locale)
{
    // Matching against a fixed US English locale keeps the result independent of the system
    // language. Qt numbers days from 1 (Monday) to 7 (Sunday), and the same number picks the
    // target locale's name. Case is ignored, so "tuesday" also matches.
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    for (int day = 1; day <= 7; ++day) {
        if (englishName.compare(english.dayName(day, QLocale::LongFormat), Qt::CaseInsensitive) == 0)
            return locale.dayName(day, QLocale::LongFormat);
    }
    return englishName;
}

QString abbreviateHomePath(const QString &path)
{
    // Tries /Users/ and then /home/. A path under neither, or one that is only the prefix folder,
    // comes back unchanged.
    if (auto users = abbreviatedUnder(path, QStringLiteral("/Users/")))
        return *users;
    if (auto home = abbreviatedUnder(path, QStringLiteral("/home/")))
        return *home;
    return path;
}

std::optional<QString> abbreviateHomeDirectory(const std::optional<QString> &path)
{
    if (!path)
        return std::nullopt;
    // Surrounding spaces and one trailing slash are removed first, and a lone "/" is kept:
    // "/Users/a/" becomes "/Users/a" and so gives "~".
    QString text = path->trimmed();
    if (text.isEmpty())
        return std::nullopt;
    if (text.size() > 1 && text.endsWith(QLatin1Char('/')))
        text.chop(1);
    for (const QLatin1String prefix : {QLatin1String("/Users/"), QLatin1String("/home/")}) {
        if (!text.startsWith(prefix))
            continue;
        // The text after the prefix, up to its first slash, is the user name, and what follows
        // that slash lies under home: "/Users/a/src" gives "~/src".
        const QString afterPrefix = text.mid(prefix.size());
        const qsizetype slash = afterPrefix.indexOf(QLatin1Char('/'));
        return slash < 0 ? QStringLiteral("~") : homeRemainder(afterPrefix.mid(slash + 1));
    }
    if (text == QLatin1String("/root"))
        return QStringLiteral("~");
    // Six is the length of "/root/", so "/root/x" gives "~/x".
    if (text.startsWith(QLatin1String("/root/")))
        return homeRemainder(text.mid(6));
    return text;
}

QString terminalDisplayName(const std::optional<QString> &identifier)
{
    // No identifier gives "Terminal", while an empty one comes back empty.
    if (!identifier)
        return QStringLiteral("Terminal");
    static const QHash<QString, QString> names {
        {QStringLiteral("vscode"), QStringLiteral("VS Code")}, {QStringLiteral("code"), QStringLiteral("VS Code")},
        {QStringLiteral("cursor"), QStringLiteral("Cursor")}, {QStringLiteral("iterm2"), QStringLiteral("iTerm")},
        {QStringLiteral("iterm"), QStringLiteral("iTerm")}, {QStringLiteral("warp"), QStringLiteral("Warp")},
        {QStringLiteral("alacritty"), QStringLiteral("Alacritty")}, {QStringLiteral("kitty"), QStringLiteral("Kitty")},
        {QStringLiteral("ghostty"), QStringLiteral("Ghostty")}, {QStringLiteral("zed"), QStringLiteral("Zed")},
        {QStringLiteral("terminal"), QStringLiteral("Terminal")},
        {QStringLiteral("apple_terminal"), QStringLiteral("Terminal")},
        {QStringLiteral("hyper"), QStringLiteral("Hyper")}, {QStringLiteral("windsurf"), QStringLiteral("Windsurf")},
    };
    // The lookup uses the lowered identifier, so "VSCode" and "vscode" both match. An unknown
    // identifier comes back lowered with its first character capitalized: "foot" and "FOOT" both
    // give "Foot".
    QString lower = identifier->toLower();
    if (const auto found = names.constFind(lower); found != names.constEnd())
        return *found;
    if (!lower.isEmpty())
        lower.replace(0, 1, lower.left(1).toUpper());
    return lower;
}

QString countryFlagEmoji(const QString &code)
{
    // Upper-casing first makes "de" and "DE" give the same result. Reading UCS-4 turns each
    // surrogate pair into one scalar before it is shifted.
    const QList<uint> scalars = code.toUpper().toUcs4();
    QList<uint> shifted;
    shifted.reserve(scalars.size());
    for (const uint scalar : scalars) {
        const char32_t indicator = regionalIndicator(char32_t(scalar));
        // Shifted values that are not Unicode scalars are dropped rather than passed on to
        // fromUcs4.
        if (isValidScalar(indicator))
            shifted.append(uint(indicator));
    }
    return QString::fromUcs4(reinterpret_cast<const char32_t *>(shifted.constData()), shifted.size());
}

std::optional<QString> countryFlagForName(const std::optional<QString> &name)
{
    if (!name)
        return std::nullopt;
    const QString text = name->trimmed();
    if (text.isEmpty())
        return std::nullopt;
    QString code;
    // Exactly two letters are taken as a code as they stand, upper-cased. Anything else is looked
    // up by its lowered English name, so " Germany " gives "DE".
    if (text.size() == 2 && text.at(0).isLetter() && text.at(1).isLetter())
        code = text.toUpper();
    else
        code = countryCodesByName().value(text.toLower());
    // An unknown name yields an empty code, and this size check turns that into no flag.
    if (code.size() != 2)
        return std::nullopt;
    return countryFlagEmoji(code);
}

std::optional<QDateTime> parseISO8601Date(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral(
        "^(\\d{4})-(\\d{2})-(\\d{2})[Tt](\\d{2}):(\\d{2}):(\\d{2})(?:\\.(\\d+))?(Z|z|[+-]\\d{2}:?\\d{2})$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const QDate date(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
    // The fraction is padded or cut to three digits of milliseconds: ".5" gives 500, ".123456"
    // gives 123, and no fraction gives 0.
    const int milliseconds = match.captured(7).leftJustified(3, QLatin1Char('0')).left(3).toInt();
    const QTime time(match.captured(4).toInt(), match.captured(5).toInt(), match.captured(6).toInt(), milliseconds);
    const std::optional<int> offset = zoneOffsetSeconds(match.captured(8));
    // An impossible date such as 2023-02-30, hour 24, second 60 or an out-of-range offset gives
    // nothing.
    if (!date.isValid() || !time.isValid() || !offset)
        return std::nullopt;
    // The offset is applied and the result is given in UTC: "2024-01-01T09:00:00+09:00" becomes
    // midnight UTC.
    return QDateTime(date, time, Qt::OffsetFromUTC, *offset).toUTC();
}

std::optional<QDateTime> parseDayDate(const QString &text)
{
    QList<int> numbers;
    // Only the first ten characters count, so "2024-03-09T12:00:00Z" reads as "2024-03-09"; empty
    // pieces from doubled dashes are skipped.
    const QStringList pieces = text.left(10).split(QLatin1Char('-'), Qt::SkipEmptyParts);
    for (const QString &piece : pieces) {
        bool ok = false;
        const int value = piece.toInt(&ok, 10);
        // Pieces that are not decimal numbers are dropped, which leaves fewer than three numbers
        // and so no date: "2024-03-9x" fails.
        if (ok)
            numbers.append(value);
    }
    if (numbers.size() != 3)
        return std::nullopt;
    const QDate day(numbers.at(0), numbers.at(1), numbers.at(2));
    if (!day.isValid())
        return std::nullopt;
    // startOfDay uses local time, so the same key gives a different instant in each time zone.
    return day.startOfDay();
}
