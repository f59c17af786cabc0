#pragma once

#include "PromptsSessionData.h"

#include <QDateTime>
#include <QString>
#include <QTimeZone>

#include <array>
#include <optional>
#include <utility>
#include <vector>

// The texts the prompts browser shows for a session and its prompts. Pure functions.
namespace PromptsText {

// One highlighted stretch of a text: start and length in the text's own UTF-16 positions.
struct Range
{
    qsizetype start = 0;
    qsizetype length = 0;
    bool operator==(const Range &) const = default;
};

// Every occurrence of the trimmed keyword as one phrase, ignoring case and accents, from the
// start and without overlaps; none for a blank keyword.
std::vector<Range> keywordRanges(const QString &text, const QString &keyword);
// Whether the text holds the keyword, ignoring case and accents.
bool containsFolded(const QString &text, const QString &keyword);

// Oldest first; prompts of equal time keep their order.
std::vector<PromptData> sortedPromptsByTime(const std::vector<PromptData> &prompts);

// The summary title, else the earliest prompt's first line (80 characters), else "Coding Agent
// Session".
QString rowTitle(const PromptsSessionData &session);
// "app · studio": the project folder ("Unknown" for an empty path) and the machine.
QString contextLine(const PromptsSessionData &session);
// The earliest prompt holding the keyword, else the earliest prompt; none without prompts.
std::optional<QString> previewText(const PromptsSessionData &session, const QString &keyword);
// The prompts, oldest first, separated by blank lines.
QString allPromptsText(const PromptsSessionData &session);

// Sessions started on each of the last 14 days, today last.
std::array<int, 14> dailyCounts(const std::vector<QDateTime> &startTimes, const QDateTime &now,
                                const QTimeZone &timeZone = QTimeZone::systemTimeZone());

} // namespace PromptsText
