#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>

class TimelineAttributeValue;

// The short texts the timeline, its inspector and its summaries write from event data, and the
// text primitives they share. Lengths and limits count characters (grapheme clusters). All are
// pure and may be called from any thread.

// The timeline's translation context ("Timeline"): TimelineText::tr("…"), seen by lupdate under
// the same context the texts are looked up in at run time.
struct TimelineText
{
    Q_DECLARE_TR_FUNCTIONS(Timeline)
};

// A tab or a Unicode space separator: white space that is not a line break.
bool isBlankCharacter(QChar c);
// The text without blanks (not line breaks) at either end.
QString trimmedBlanks(QStringView text);
// The number of characters (grapheme clusters).
qsizetype characterCount(QStringView text);

// Splits at LF, VT, FF, CR, NEL, U+2028 and U+2029 (CR LF is one break) at most maxSplits
// times (negative: no limit); empty pieces are dropped when omitEmpty is set.
QStringList stringSplitOnNewlines(QStringView text, int maxSplits = -1, bool omitEmpty = true);

// Up to 999: "999ms" (negative as "0ms"); below a minute: "1.5s"; else the compact duration of
// the whole seconds ("1m", "1h 1m").
QString formatDurationMilliseconds(qint64 milliseconds);
// "Claude Opus 4.5" for claude-opus-4-5-20251101, "GPT-5 Codex" for gpt-5-codex; any other id
// trimmed and unchanged.
QString modelDisplayName(const QString &modelId);
// The first line with content, trimmed of blanks, cut to `limit` characters with a trailing "…";
// empty when no line has content.
QString firstLinePreview(QStringView text, int limit);
// The limit the timeline's one-line summaries are cut to.
inline constexpr int previewLimit = 120;
// The name of the markup tag the text opens with ("command-name" for "<command-name>…").
std::optional<QString> leadingTagName(QStringView text);
// "+42s", "+2m 5s", "+1h 2m" from the session start; an earlier date gives "+0s".
QString timelineOffsetText(const QDateTime &date, const QDateTime &sessionStart);
// One attribute value as the inspector shows it under its key: Yes/No, a duration for "_ms"
// keys, a cost for "usd" keys, a grouped count for token keys, else its display text.
QString formatTimelineAttributeValue(const QString &key, const TimelineAttributeValue &value,
                                     const QLocale &locale = QLocale());
