#pragma once

#include "API/Operations/FetchPublicProfile.h"

#include <QDateTime>
#include <QString>
#include <QTimeZone>
#include <QUrl>

#include <exception>
#include <optional>
#include <vector>

// Another user's public profile, as the service publishes it, and what the views derive from
// it: the commands per day, the most used commands, the user's own link and the paid tier.
using PublicProfile = OrvellaAPI::FetchPublicProfileQuery::Data::FetchUser;

// One bar of the activity chart: the start of a local day and the commands run that day.
struct ProfileDailyCount
{
    QDateTime date;
    qint64 count = 0;
    bool operator==(const ProfileDailyCount &) const = default;
};

// One of the most used commands of the last seven days.
struct ProfileTopCommand
{
    QString command;
    qint64 count = 0;
    bool operator==(const ProfileTopCommand &) const = default;
};

namespace PublicProfiles {

// Whether a load failure means the profile is private: its user-facing text contains
// "not allowed" or "privacy" (exact case).
bool isPrivateProfileError(const std::exception_ptr &error);
bool isPrivateProfileMessage(const QString &message);

// The daily values dated by calendar day: the last one is yesterday, each earlier one a day
// before, at the start of the day in `zone`; today is never a bar.
std::vector<ProfileDailyCount> profileDailyCounts(const QList<qint64> &dailyCounts, const QDateTime &now,
                                                  const QTimeZone &zone = QTimeZone::systemTimeZone());
std::vector<ProfileDailyCount> profileDailyCounts(const PublicProfile &profile, const QDateTime &now,
                                                  const QTimeZone &zone = QTimeZone::systemTimeZone());
std::vector<ProfileTopCommand> profileTopCommands(const PublicProfile &profile);

// The user's own link: only an http or https address with a host, never any other text.
std::optional<QUrl> profileLinkURL(const QString &url);
// A paid tier that ends strictly after `now`.
bool isKestroveActive(std::optional<double> planEndAt, const QDateTime &now);

} // namespace PublicProfiles
