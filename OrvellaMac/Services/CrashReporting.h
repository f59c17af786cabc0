#pragma once

#include "Services/RegulationChallenge.h"
#include "Services/User.h"

#include <QMap>
#include <QString>

#include <optional>

// The crash and error reporting client, behind the application's own start-up code.
class CrashReporter
{
public:
    struct Options
    {
        QString projectKey;
        bool debug = false;
        QString environment;
        QString releaseName;
        std::optional<QString> distribution;
        QMap<QString, QString> tags;
    };
    struct User
    {
        QString id;
        std::optional<QString> name;
        std::optional<QString> email;
    };

    virtual ~CrashReporter() = default;
    virtual void start(const Options &options) = 0;
    virtual void setUser(const std::optional<User> &user) = 0;
    // Reports a handled failure, with tags set on that report only.
    virtual void captureError(const QString &description, const QMap<QString, QString> &tags) = 0;
};

// What the build tells the start-up code: the reporting key and the version it reports under.
struct CrashReportingBuildInfo
{
    std::optional<QString> reportingKey;
    std::optional<QString> version;
    std::optional<QString> build;
};

namespace CrashReporting {

// The key to report under, or none when it is missing, blank or an unexpanded "$(…)" setting.
std::optional<QString> reportingKey(const CrashReportingBuildInfo &info);
// "<application id>@<version>+<build>", with "0" for a missing version or build.
QString releaseName(const CrashReportingBuildInfo &info, ClientPlatform platform);

// Starts the client once per process, and only with a key; later calls change nothing.
void start(const CrashReportingBuildInfo &info, ClientPlatform platform, CrashReporter *client);
bool isStarted();
// Does nothing unless reporting has started. Empty name or e-mail are left out.
void setUser(qint64 id, const std::optional<QString> &name, const std::optional<QString> &email);
void clearUser();
// The signed-in user (id, login, e-mail) when there is one; cleared when there is none.
void setUser(const std::optional<::User> &user);

// Reports a handled failure with the tag "orvella.context" set to `context`; does nothing unless
// reporting has started.
void captureErrorWithContext(const QString &description, const QString &context);

// Forgets the started client (tests only).
void resetForTesting();

// The build's own information: the key and version baked in at build time.
CrashReportingBuildInfo buildInfo();

} // namespace CrashReporting
