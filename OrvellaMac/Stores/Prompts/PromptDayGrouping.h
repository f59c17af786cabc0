#pragma once

#include "PromptsSessionData.h"

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QTimeZone>

#include <vector>

// One day section of the prompts list.
struct PromptDayBucket
{
    QString id;    // "today", "earlierToday", "yesterday" or "yyyy-MM-dd"
    QString label; // the section title
    QString when;  // a short date beside the title, possibly empty
    std::vector<PromptsSessionData> sessions;

    qint64 promptCount() const;

    bool operator==(const PromptDayBucket &) const = default;
};

namespace PromptDayGrouping {

// The sessions in day sections, in the order the days first appear; sessions keep their order.
// Days are those of `timeZone` as seen at `now`.
std::vector<PromptDayBucket> buckets(const std::vector<PromptsSessionData> &sessions, const QDateTime &now,
                                     const QLocale &locale, const QTimeZone &timeZone = QTimeZone::systemTimeZone());

} // namespace PromptDayGrouping
