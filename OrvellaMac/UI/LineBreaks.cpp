#include "LineBreaks.h"

#include <QLabel>
#include <QRegularExpression>
#include <QSet>
#include <QTextBoundaryFinder>

#include <unicode/brkiter.h>
#include <unicode/unistr.h>

#include <memory>

namespace {

constexpr QChar kWordJoiner(0x2060);
constexpr QChar kNoBreakSpace(0x00A0);

enum class Script { japanese, korean, chinese, other };

Script scriptOf(const QLocale &locale)
{
    switch (locale.language()) {
    case QLocale::Japanese: return Script::japanese;
    case QLocale::Korean: return Script::korean;
    case QLocale::Chinese: return Script::chinese;
    default: return Script::other;
    }
}

bool isHangul(QChar c)
{
    return c.script() == QChar::Script_Hangul;
}

// The breaks Qt's own line breaking allows.
QSet<int> qtOpportunities(const QString &text)
{
    QSet<int> found;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
    for (qsizetype p = finder.toNextBoundary(); p > 0 && p < text.size(); p = finder.toNextBoundary())
        found.insert(int(p));
    return found;
}

// The breaks ICU allows: for Japanese with its phrase dictionary, so a line ends between
// bunsetsu ("この / コンピューターを / セットアップ") and not inside one. Qt's breaks where ICU
// has no line iterator for the language.
QSet<int> icuOpportunities(const QString &text, Script script)
{
    const char *name = script == Script::japanese ? "ja@lw=phrase" : script == Script::korean ? "ko" : "zh";
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> iterator(icu::BreakIterator::createLineInstance(icu::Locale(name), status));
    if (U_FAILURE(status) || !iterator)
        return qtOpportunities(text);
    QSet<int> found;
    const icu::UnicodeString unicode(reinterpret_cast<const UChar *>(text.utf16()), int32_t(text.size()));
    iterator->setText(unicode);
    for (int32_t position = iterator->next(); position != icu::BreakIterator::DONE; position = iterator->next()) {
        if (position > 0 && position < text.size())
            found.insert(int(position));
    }
    return found;
}

// Dates and times as the three languages write them: 2026年12月9日, 12月9日, 2026年11月,
// 2026년 12월 9일, 12월 14일, 2026/12/09, 9:40, 오전 9:26, 午後 2:41, 下午 2:41.
QRegularExpression datePattern()
{
    return QRegularExpression(QStringLiteral(
        "\\d{1,4}\\s?[年년]\\s?\\d{1,2}\\s?[月월](?:\\s?\\d{1,2}\\s?[日일])?"
        "|\\d{1,2}\\s?[月월]\\s?\\d{1,2}\\s?[日일]"
        "|\\d{4}[/.-]\\d{1,2}[/.-]\\d{1,2}"
        "|(?:(?:午前|午後|上午|下午|오전|오후)\\s?)?\\d{1,2}:\\d{2}(?::\\d{2})?"));
}

void removeInsideDates(const QString &text, QSet<int> &opportunities)
{
    const QRegularExpression pattern = datePattern();
    for (const QRegularExpressionMatch &match : pattern.globalMatch(text)) {
        for (int position = int(match.capturedStart()) + 1; position < match.capturedEnd(); ++position)
            opportunities.remove(position);
    }
}

// Counts the characters a line would show after `position`: spaces and the joiners draw nothing.
int shownAfter(const QString &text, int position)
{
    int shown = 0;
    for (int i = position; i < text.size(); ++i) {
        if (!text.at(i).isSpace() && text.at(i) != kWordJoiner && !text.at(i).isLowSurrogate())
            ++shown;
    }
    return shown;
}

} // namespace

namespace LineBreaks {

bool shapesLines(const QLocale &locale)
{
    return scriptOf(locale) != Script::other;
}

QList<int> opportunities(const QString &text, const QLocale &locale)
{
    const Script script = scriptOf(locale);
    QSet<int> allowed = script == Script::other ? qtOpportunities(text) : icuOpportunities(text, script);
    // Korean keeps a word whole and breaks at the spaces between words.
    if (script == Script::korean) {
        for (auto it = allowed.begin(); it != allowed.end();) {
            if (isHangul(text.at(*it - 1)) && isHangul(text.at(*it)))
                it = allowed.erase(it);
            else
                ++it;
        }
    }
    removeInsideDates(text, allowed);
    QList<int> sorted(allowed.cbegin(), allowed.cend());
    std::sort(sorted.begin(), sorted.end());
    // A last line of one character reads as a mistake: the break before it goes.
    while (!sorted.isEmpty() && script != Script::other && shownAfter(text, sorted.last()) < 2)
        sorted.removeLast();
    return sorted;
}

QString joined(const QString &text, const QLocale &locale)
{
    if (scriptOf(locale) == Script::other || text.isEmpty())
        return text;
    const QList<int> allowed = opportunities(text, locale);
    const QSet<int> allowedSet(allowed.cbegin(), allowed.cend());
    QString result;
    result.reserve(text.size() + text.size() / 2);
    int copied = 0;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
    for (qsizetype p = finder.toNextBoundary(); p > 0 && p < text.size(); p = finder.toNextBoundary()) {
        if (allowedSet.contains(int(p)) || text.at(p - 1) == QLatin1Char('\n'))
            continue;
        // Qt breaks after a space whatever follows it: a space inside a date becomes a no-break
        // space instead.
        if (text.at(p - 1) == QLatin1Char(' ')) {
            result += QStringView(text).mid(copied, p - 1 - copied);
            result += kNoBreakSpace;
        } else {
            result += QStringView(text).mid(copied, p - copied);
            result += kWordJoiner;
        }
        copied = int(p);
    }
    result += QStringView(text).mid(copied);
    return result;
}

QString plain(const QString &text)
{
    QString result = text;
    return result.remove(kWordJoiner).replace(kNoBreakSpace, QLatin1Char(' '));
}

void setText(QLabel *label, const QString &text)
{
    label->setText(joined(text));
}

} // namespace LineBreaks
