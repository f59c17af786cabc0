/*
 * Derives what the profile views show from a public profile: whether a load failure means a
 * private profile, the dated bars of the seven-day chart, the top commands, a checked personal
 * link and whether the paid tier is still running. Each function reads only its arguments and
 * keeps no state, so callers may use them in any order.
 */
#include "PublicProfile.h"

#include "Stores/StoreError.h"

namespace PublicProfiles {

bool isPrivateProfileMessage(const QString &message)
{
    // The match is a case-sensitive substring test, so "privacy settings" counts but "Not allowed"
    // does not.
    return message.contains(QLatin1String("not allowed")) || message.contains(QLatin1String("privacy"));
}

bool isPrivateProfileError(const std::exception_ptr &error)
{
    // A null exception pointer means no failure, so it never reads as private.
    if (!error)
        return false;
    return isPrivateProfileMessage(StoreError::fromError(error).message());
}

std::vector<ProfileDailyCount> profileDailyCounts(const QList<qint64> &dailyCounts, const QDateTime &now,
                                                  const QTimeZone &zone)
{
    std::vector<ProfileDailyCount> days;
    if (dailyCounts.isEmpty())
        return days;
    // Calendar days, not multiples of 24 hours: a day around a daylight-saving change is 23 or
    // 25 hours long and must still start at its own midnight.
    const QDate yesterday = now.toTimeZone(zone).date().addDays(-1);
    const qsizetype n = dailyCounts.size();
    for (qsizetype i = 0; i < n; ++i) {
        // Index i is dated n - 1 - i days before yesterday: with 7 values and yesterday on 10
        // March, index 0 gets 4 March and index 6 gets 10 March.
        const QDate day = yesterday.addDays(-(n - 1 - i));
        const QDateTime start = day.startOfDay(zone);
        // A day whose start cannot be expressed in `zone` is skipped, so the result can hold fewer
        // entries than `dailyCounts`.
        if (!start.isValid())
            continue;
        days.push_back(ProfileDailyCount{start, dailyCounts.at(i)});
    }
    return days;
}

std::vector<ProfileDailyCount> profileDailyCounts(const PublicProfile &profile, const QDateTime &now,
                                                  const QTimeZone &zone)
{
    return profileDailyCounts(profile.aggregated().dailyCountInLast7Days(), now, zone);
}

std::vector<ProfileTopCommand> profileTopCommands(const PublicProfile &profile)
{
    std::vector<ProfileTopCommand> commands;
    for (const auto &entry : profile.aggregated().topMainCommandsInLast7Days())
        commands.push_back(ProfileTopCommand{entry.command(), entry.count()});
    return commands;
}

std::optional<QUrl> profileLinkURL(const QString &text)
{
    if (text.isEmpty())
        return std::nullopt;
    // StrictMode refuses malformed text instead of quietly repairing it.
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    const QString scheme = url.scheme().toLower();
    if ((scheme != QLatin1String("http") && scheme != QLatin1String("https")) || url.host().isEmpty())
        return std::nullopt;
    return url;
}

bool isKestroveActive(std::optional<double> planEndAt, const QDateTime &now)
{
    // `planEndAt` is in seconds and `now` is converted from milliseconds. For example, now at
    // 1700000000500 ms gives 1700000000.5 s, so a plan ending at 1700000000 is already over.
    return planEndAt && *planEndAt > double(now.toMSecsSinceEpoch()) / 1000.0;
}

} // namespace PublicProfiles
