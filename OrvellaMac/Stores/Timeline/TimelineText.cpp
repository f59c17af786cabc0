/*
 * Implements the timeline's text helpers: grapheme-aware counting and cutting, trimming of blanks,
 * line splitting over Unicode breaks, and the formatters for durations, model ids, previews, tag
 * names, session offsets and attribute values. Characters are counted with QTextBoundaryFinder, so
 * a cut never falls inside a cluster. firstLinePreview chains stringSplitOnNewlines,
 * trimmedBlanks, characterCount and leadingCharacters. modelDisplayName hands the part after its
 * prefix to the Claude or GPT helper.
 */
#include "TimelineText.h"

#include "TimelineAttributeValue.h"

#include "Core/Formatters.h"

#include <QCoreApplication>
#include <QTextBoundaryFinder>

namespace {

bool isLineBreak(QChar c)
{
    switch (c.unicode()) {
    case 0x000A:
    case 0x000B:
    case 0x000C:
    case 0x000D:
    case 0x0085:
    case 0x2028:
    case 0x2029:
        return true;
    default:
        return false;
    }
}

// The first `count` characters (grapheme clusters) of the text.
QString leadingCharacters(QStringView text, qsizetype count)
{
    // The loop stops when the boundaries run out, so a count beyond the text's clusters gives the
    // whole text. end is always a cluster boundary.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.data(), text.size());
    qsizetype end = 0;
    for (qsizetype taken = 0; taken < count; ++taken) {
        const qsizetype next = finder.toNextBoundary();
        if (next < 0)
            break;
        end = next;
    }
    return text.first(end).toString();
}

bool isDigitsOnly(QStringView piece)
{
    if (piece.isEmpty())
        return false;
    for (QChar c : piece) {
        // QChar::isDigit accepts any Unicode decimal digit, not only ASCII ones.
        if (!c.isDigit())
            return false;
    }
    return true;
}

bool isDateStamp(QStringView piece)
{
    // Eight digits make a date stamp, such as 20251101 in claude-opus-4-5-20251101, and the
    // callers drop it from the name.
    return piece.size() == 8 && isDigitsOnly(piece);
}

QString withCapitalFirst(const QString &word)
{
    if (word.isEmpty())
        return word;
    // Only the first UTF-16 unit is upper-cased and the rest keeps its case, so "mini" gives
    // "Mini".
    return word.first(1).toUpper() + word.mid(1);
}

QString claudeDisplayName(const QString &rest)
{
    // For opus-4-5-20251101 the pieces are opus, 4, 5 and 20251101. The stamp goes, opus becomes
    // Opus, and 4 and 5 join as 4.5, giving Claude Opus 4.5.
    QStringList pieces = rest.split(QLatin1Char('-'), Qt::SkipEmptyParts);
    if (!pieces.isEmpty() && isDateStamp(pieces.last()))
        pieces.removeLast();
    QStringList words{QStringLiteral("Claude")};
    QStringList numbers;
    // Consecutive digit pieces gather in numbers until a word or the end, then join with dots into
    // one word.
    auto flush = [&] {
        if (!numbers.isEmpty())
            words.append(numbers.join(QLatin1Char('.')));
        numbers.clear();
    };
    for (const QString &piece : pieces) {
        if (isDigitsOnly(piece)) {
            numbers.append(piece);
            continue;
        }
        flush();
        words.append(withCapitalFirst(piece));
    }
    flush();
    return words.join(QLatin1Char(' '));
}

QString gptDisplayName(const QString &trimmed, const QString &rest)
{
    QStringList pieces = rest.split(QLatin1Char('-'), Qt::SkipEmptyParts);
    // With nothing after the prefix, as in "gpt-", the trimmed id is returned unchanged.
    if (pieces.isEmpty())
        return trimmed;
    // The first piece joins the prefix whatever it is, so 5-codex gives GPT-5 then Codex. Unlike
    // Claude names, later digit pieces stay separate words.
    QStringList words{QStringLiteral("GPT-") + pieces.takeFirst()};
    if (!pieces.isEmpty() && isDateStamp(pieces.last()))
        pieces.removeLast();
    for (const QString &piece : std::as_const(pieces))
        words.append(withCapitalFirst(piece));
    return words.join(QLatin1Char(' '));
}

bool isTagNameCharacter(QChar c)
{
    const char16_t u = c.unicode();
    // Names take ASCII letters and digits plus - _ . and :, so a name ends at the first other
    // character, such as > or a space.
    return (u < 0x80 && (c.isLetterOrNumber())) || u == u'-' || u == u'_' || u == u'.' || u == u':';
}

} // namespace

bool isBlankCharacter(QChar c)
{
    return c == QLatin1Char('\t') || c.category() == QChar::Separator_Space;
}

QString trimmedBlanks(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    // An all-blank text leaves begin equal to end and gives an empty string.
    while (begin < end && isBlankCharacter(text[begin]))
        ++begin;
    while (end > begin && isBlankCharacter(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin).toString();
}

qsizetype characterCount(QStringView text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.data(), text.size());
    qsizetype count = 0;
    while (finder.toNextBoundary() >= 0)
        ++count;
    return count;
}

QStringList stringSplitOnNewlines(QStringView text, int maxSplits, bool omitEmpty)
{
    QStringList pieces;
    int splits = 0;
    qsizetype start = 0;
    qsizetype i = 0;
    // Once maxSplits pieces are taken the loop stops, and the rest of the text, breaks included,
    // becomes the last piece.
    while (i < text.size() && (maxSplits < 0 || splits < maxSplits)) {
        if (!isLineBreak(text[i])) {
            ++i;
            continue;
        }
        // CR followed by LF is consumed as one break, so CR LF line ends do not leave empty pieces
        // between them.
        const qsizetype breakLength = (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ? 2 : 1;
        // With omitEmpty, an empty piece between two breaks is neither appended nor counted
        // against maxSplits.
        if (!omitEmpty || i > start) {
            pieces.append(text.sliced(start, i - start).toString());
            ++splits;
        }
        i += breakLength;
        start = i;
    }
    // The tail after the last break is added unless it is empty and empties are dropped: "a\n"
    // gives just "a", or "a" and "" without omitEmpty.
    if (!omitEmpty || start < text.size())
        pieces.append(text.sliced(start).toString());
    return pieces;
}

QString formatDurationMilliseconds(qint64 milliseconds)
{
    // Negative durations land here and print as 0ms.
    if (milliseconds < 1000)
        return QString::number(std::max<qint64>(milliseconds, 0)) + QStringLiteral("ms");
    // 1500 gives 1.5s, while 59999 rounds to 60.0s because one decimal is kept.
    if (milliseconds < 60000)
        return QString::number(static_cast<double>(milliseconds) / 1000.0, 'f', 1) + QLatin1Char('s');
    // The integer division drops the milliseconds below a whole second.
    return formatCompactDuration(milliseconds / 1000);
}

QString modelDisplayName(const QString &modelId)
{
    const QString trimmed = modelId.trimmed();
    // The prefix is matched without regard to case, but the helpers get the original case after
    // it: Claude-Opus keeps Opus.
    const QString lowered = trimmed.toLower();
    if (lowered.startsWith(QLatin1StringView("claude-")))
        return claudeDisplayName(trimmed.mid(7));
    if (lowered.startsWith(QLatin1StringView("gpt-")))
        return gptDisplayName(trimmed, trimmed.mid(4));
    return trimmed;
}

QString firstLinePreview(QStringView text, int limit)
{
    // The defaults already drop empty lines; the trimmed check below skips lines that hold only
    // blanks.
    const QStringList lines = stringSplitOnNewlines(text);
    for (const QString &line : lines) {
        const QString trimmed = trimmedBlanks(line);
        if (trimmed.isEmpty())
            continue;
        // A line longer than limit keeps limit - 1 clusters plus the ellipsis, which is exactly
        // limit characters. A limit of 0 or less gives the ellipsis alone.
        if (limit < characterCount(trimmed))
            return leadingCharacters(trimmed, std::max(limit - 1, 0)) + QChar(0x2026);
        return trimmed;
    }
    return QString();
}

std::optional<QString> leadingTagName(QStringView text)
{
    qsizetype i = 0;
    // QChar::isSpace also skips line breaks here, unlike trimmedBlanks.
    while (i < text.size() && text[i].isSpace())
        ++i;
    // A character must follow the <, and it must be an ASCII letter, so "</x>", "<1" and "<" give
    // none.
    if (i + 1 >= text.size() || text[i] != u'<')
        return std::nullopt;
    const QChar first = text[i + 1];
    if (first.unicode() >= 0x80 || !first.isLetter())
        return std::nullopt;
    const qsizetype begin = i + 1;
    qsizetype end = begin;
    while (end < text.size() && isTagNameCharacter(text[end]))
        ++end;
    // The name holds at least the first letter, since that letter passes isTagNameCharacter.
    return text.sliced(begin, end - begin).toString();
}

QString timelineOffsetText(const QDateTime &date, const QDateTime &sessionStart)
{
    // A date up to 999 ms before the start still gives 0 seconds and reaches "+0s" through the
    // last branch.
    const qint64 seconds = sessionStart.msecsTo(date) / 1000; // truncated toward zero
    if (seconds < 0)
        return QStringLiteral("+0s");
    // Hours drop the seconds: 3725 seconds gives +1h 2m.
    if (seconds >= 3600)
        return QStringLiteral("+%1h %2m").arg(seconds / 3600).arg((seconds % 3600) / 60);
    if (seconds >= 60)
        return QStringLiteral("+%1m %2s").arg(seconds / 60).arg(seconds % 60);
    return QStringLiteral("+%1s").arg(seconds);
}

QString formatTimelineAttributeValue(const QString &key, const TimelineAttributeValue &value, const QLocale &locale)
{
    // The key is lowered, so keys written with _MS or USD match as well.
    const QString k = key.toLower();
    // Bool is checked first, so a bool never reaches the numeric formats.
    if (value.type() == TimelineAttributeValue::Type::Bool)
        return *value.boolValue() ? QCoreApplication::translate("Timeline", "Yes")
                                  : QCoreApplication::translate("Timeline", "No");
    const std::optional<qint64> integer = value.intValue();
    // The key tests run in order: an integer under a usd_ms key is shown as a duration, not a
    // cost.
    if (integer && k.endsWith(QLatin1StringView("_ms")))
        return formatDurationMilliseconds(*integer);
    if (const std::optional<double> number = value.doubleValue(); number && k.contains(QLatin1StringView("usd")))
        return formatCostUSD(*number);
    // Token counts need an integer value; a key containing tokens or ending in token_count is
    // grouped by the given locale.
    if (integer && (k.contains(QLatin1StringView("tokens")) || k.endsWith(QLatin1StringView("token_count"))))
        return formatGroupedInteger(*integer, locale);
    return value.displayText();
}
