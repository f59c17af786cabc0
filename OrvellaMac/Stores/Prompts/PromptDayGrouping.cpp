/*
 * Splits prompt sessions into day sections for the prompts list. Each session's start is placed in
 * `timeZone` and its date compared with today's date there. Today and yesterday get fixed ids and
 * labels, the rest of the week gets the weekday name, and older days get a short date. A hash from
 * section id to position sends later sessions into a section already made, so sections appear in
 * the order of their first session.
 */
#include "PromptDayGrouping.h"

#include "Core/DateTimeFormat.h"

#include <QCoreApplication>
#include <QHash>

namespace {

QString shortDay(const QDate &day, const QLocale &locale)
{
    return DateTimeFormat::formatDay(day, DateTimeFormat::Kind::monthDay, locale);
}

struct PromptDayGroupingText
{
    // Gives this helper tr() under the PromptDayGrouping context, the name the section titles are
    // translated under.
    Q_DECLARE_TR_FUNCTIONS(PromptDayGrouping)
};

} // namespace

qint64 PromptDayBucket::promptCount() const
{
    qint64 count = 0;
    for (const PromptsSessionData &session : sessions)
        count += qint64(session.prompts.size());
    return count;
}

namespace PromptDayGrouping {

std::vector<PromptDayBucket> buckets(const std::vector<PromptsSessionData> &sessions, const QDateTime &now,
                                     const QLocale &locale, const QTimeZone &timeZone)
{
    const QDate today = now.toTimeZone(timeZone).date();
    std::vector<PromptDayBucket> result;
    QHash<QString, std::size_t> indexOf;
    for (const PromptsSessionData &session : sessions) {
        const QDateTime start = session.startTime.toTimeZone(timeZone);
        const QDate day = start.date();
        // A start on a date after today gives a negative count and falls to the dated branch.
        const qint64 days = day.daysTo(today);
        const QString key = day.toString(QStringLiteral("yyyy-MM-dd"));
        PromptDayBucket bucket;
        if (days == 0) {
            // Whole hours rounded toward zero: a session started 1 h 59 min ago is "Today" and one
            // started 2 h ago is "Earlier today", so one date can yield two sections.
            const qint64 hours = start.secsTo(now) / 3600;
            if (hours < 2)
                bucket = {QStringLiteral("today"), PromptDayGroupingText::tr("Today"), shortDay(day, locale), {}};
            else
                bucket = {QStringLiteral("earlierToday"), PromptDayGroupingText::tr("Earlier today"), shortDay(day, locale), {}};
        } else if (days == 1) {
            bucket = {QStringLiteral("yesterday"), PromptDayGroupingText::tr("Yesterday"), shortDay(day, locale), {}};
        } else if (days >= 2 && days <= 6) {
            // Two to six days back, the title is the weekday name with the short date beside it;
            // the id stays the date key.
            bucket = {key, locale.dayName(day.dayOfWeek(), QLocale::LongFormat), shortDay(day, locale), {}};
        } else {
            // Older days use the short date as the title and leave `when` empty.
            bucket = {key, shortDay(day, locale), QString(), {}};
        }
        if (const auto found = indexOf.constFind(bucket.id); found != indexOf.constEnd()) {
            result[*found].sessions.push_back(session);
            continue;
        }
        bucket.sessions.push_back(session);
        indexOf.insert(bucket.id, result.size());
        result.push_back(std::move(bucket));
    }
    return result;
}

} // namespace PromptDayGrouping
