/*
 * Builds the texts the prompts browser shows for a session and finds where a keyword occurs in
 * them. Matching runs on a folded copy of the text: each character is decomposed, stripped of
 * non-spacing marks and case-folded. A parallel vector records the source position that each
 * folded character came from, so matches found in the folded copy map back to ranges of the
 * original text. The row title, the preview and the joined text all order prompts oldest first
 * through sortedPromptsByTime.
 */
#include "PromptsText.h"

#include "Stores/Sessions/SessionTitles.h"
#include "Stores/Timeline/TimelineText.h"

#include <QCoreApplication>

#include <algorithm>

namespace PromptsText {

namespace {

// The text folded for matching, with the source position of every folded character.
std::pair<QString, std::vector<qsizetype>> folded(const QString &text)
{
    QString result;
    std::vector<qsizetype> sources;
    result.reserve(text.size());
    sources.reserve(std::size_t(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Each UTF-16 unit is decomposed on its own. A precomposed "é" becomes "e" plus a
        // combining accent, and the accent is dropped below.
        const QString decomposed = QString(text.at(i)).normalized(QString::NormalizationForm_D);
        for (const QChar c : decomposed) {
            if (c.category() == QChar::Mark_NonSpacing)
                continue;
            for (const QChar f : QString(c).toCaseFolded()) {
                result.append(f);
                // Every folded character records its source position, so one that folds to two
                // characters adds two entries pointing at the same i.
                sources.push_back(i);
            }
        }
    }
    return {result, sources};
}

} // namespace

std::vector<Range> keywordRanges(const QString &text, const QString &keyword)
{
    // A keyword that folds to nothing, such as whitespace only, yields no ranges.
    const QString needle = folded(keyword.trimmed()).first;
    if (needle.isEmpty())
        return {};
    const auto [haystack, sources] = folded(text);
    std::vector<Range> ranges;
    qsizetype cursor = 0;
    while (cursor < haystack.size()) {
        const qsizetype found = haystack.indexOf(needle, cursor);
        if (found < 0)
            break;
        const qsizetype last = found + needle.size() - 1;
        // Example: with "Cafe" followed by a combining accent, the haystack is "cafe" and the
        // sources are 0 to 3. A match at 0 ends at source 3, so end starts at 4, and the loop
        // below extends it over the accent at 4 to give the range {0, 5}.
        const qsizetype start = sources[std::size_t(found)];
        qsizetype end = sources[std::size_t(last)] + 1;
        // Combining marks after the last letter belong to it.
        while (end < text.size() && text.at(end).category() == QChar::Mark_NonSpacing)
            ++end;
        ranges.push_back({start, end - start});
        // The cursor skips the whole match, so in "aaaa" the keyword "aa" yields ranges at 0 and 2
        // only, with no overlap.
        cursor = found + needle.size();
    }
    return ranges;
}

bool containsFolded(const QString &text, const QString &keyword)
{
    return folded(text).first.contains(folded(keyword).first);
}

std::vector<PromptData> sortedPromptsByTime(const std::vector<PromptData> &prompts)
{
    std::vector<PromptData> sorted = prompts;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const PromptData &a, const PromptData &b) { return a.timestamp < b.timestamp; });
    return sorted;
}

QString rowTitle(const PromptsSessionData &session)
{
    if (session.summaryTitle && !session.summaryTitle->isEmpty())
        return *session.summaryTitle;
    const auto sorted = sortedPromptsByTime(session.prompts);
    // Only the earliest prompt is tried. If its text is empty, the generic title is used even when
    // later prompts have text.
    if (!sorted.empty() && !sorted.front().prompt.isEmpty())
        return firstLinePreview(sorted.front().prompt, 80);
    return QCoreApplication::translate("PromptsText", "Coding Agent Session");
}

QString contextLine(const PromptsSessionData &session)
{
    QStringList parts;
    if (session.pwd) {
        parts << (session.pwd->isEmpty() ? QCoreApplication::translate("PromptsText", "Unknown")
                                         : SessionTitles::lastPathComponent(*session.pwd));
    }
    if (session.machineName && !session.machineName->isEmpty())
        parts << *session.machineName;
    // Drops empty parts, such as an empty last path component, so the join leaves no stray
    // separator.
    parts.removeAll(QString());
    return parts.join(QStringLiteral(" · "));
}

std::optional<QString> previewText(const PromptsSessionData &session, const QString &keyword)
{
    const auto sorted = sortedPromptsByTime(session.prompts);
    if (sorted.empty())
        return std::nullopt;
    const QString trimmed = keyword.trimmed();
    // A blank keyword skips the search and gives the earliest prompt.
    if (!trimmed.isEmpty()) {
        for (const PromptData &prompt : sorted) {
            if (containsFolded(prompt.prompt, trimmed))
                return prompt.prompt;
        }
    }
    return sorted.front().prompt;
}

QString allPromptsText(const PromptsSessionData &session)
{
    QStringList texts;
    for (const PromptData &prompt : sortedPromptsByTime(session.prompts))
        texts << prompt.prompt;
    return texts.join(QStringLiteral("\n\n"));
}

std::array<int, 14> dailyCounts(const std::vector<QDateTime> &startTimes, const QDateTime &now, const QTimeZone &timeZone)
{
    std::array<int, 14> counts{};
    const QDate today = now.toTimeZone(timeZone).date();
    for (const QDateTime &start : startTimes) {
        // Both moments are turned into calendar dates of timeZone before being compared. A start
        // time from yesterday gives days 1 and counts at index 12, and today's counts at index 13.
        const qint64 days = start.toTimeZone(timeZone).date().daysTo(today);
        // Start times in the future (negative days) and those older than 13 days are ignored.
        if (days >= 0 && days <= 13)
            ++counts[std::size_t(13 - days)];
    }
    return counts;
}

} // namespace PromptsText
