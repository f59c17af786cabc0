/*
 * Starts the crash reporter once per process from build information, then forwards user identity
 * and handled errors to it. start stores the client in file-level state that setUser, clearUser
 * and captureErrorWithContext read. Each of these does nothing until start has succeeded.
 * resetForTesting clears that state so start can run again.
 */
#include "CrashReporting.h"
#include "Core/LogCategory.h"

Q_LOGGING_CATEGORY(lcCrashReporting, "CrashReporting")

namespace CrashReporting {

namespace {

constexpr char macApplicationId[] = "dev.orvella.desktop";
constexpr char iosApplicationId[] = "dev.orvella.ios";

// Set together with started by a successful start, so it is non-null whenever started is true.
CrashReporter *startedClient = nullptr;
bool started = false;

} // namespace

std::optional<QString> reportingKey(const CrashReportingBuildInfo &info)
{
    if (!info.reportingKey)
        return std::nullopt;
    const QString key = info.reportingKey->trimmed();
    // A key still containing "$(" is a build setting that was never expanded and is treated as
    // absent, like a blank one.
    if (key.isEmpty() || key.contains(QLatin1String("$(")))
        return std::nullopt;
    return key;
}

QString releaseName(const CrashReportingBuildInfo &info, ClientPlatform platform)
{
    const QString id = QString::fromLatin1(platform == ClientPlatform::Macos ? macApplicationId : iosApplicationId);
    return id + QLatin1Char('@') + info.version.value_or(QStringLiteral("0")) + QLatin1Char('+')
           + info.build.value_or(QStringLiteral("0"));
}

void start(const CrashReportingBuildInfo &info, ClientPlatform platform, CrashReporter *client)
{
    // A second call keeps the first client and options, even when it passes another client.
    if (started)
        return;
    const auto key = reportingKey(info);
    // A missing key or a null client leaves started false, so a later call with both can still
    // start reporting.
    if (!key || !client) {
        logDebug(lcCrashReporting, "No crash reporting key configured; crash reporting is off");
        return;
    }
    CrashReporter::Options options;
    options.projectKey = *key;
    options.environment = QStringLiteral("production");
    options.releaseName = releaseName(info, platform);
    // distribution is the raw build, left unset when absent, unlike the "0" the release name puts
    // in its place.
    options.distribution = info.build;
    options.tags.insert(QStringLiteral("platform"), RegulationChallenges::platformRawValue(platform));
    client->start(options);
    startedClient = client;
    started = true;
    logInfo(lcCrashReporting, "Crash reporting started (environment: %s)", "production");
}

bool isStarted()
{
    return started;
}

void setUser(qint64 id, const std::optional<QString> &name, const std::optional<QString> &email)
{
    if (!started)
        return;
    // The id is always sent; name and email are added only when present and non-empty.
    CrashReporter::User user{QString::number(id), std::nullopt, std::nullopt};
    if (name && !name->isEmpty())
        user.name = name;
    if (email && !email->isEmpty())
        user.email = email;
    startedClient->setUser(user);
}

void clearUser()
{
    if (started)
        startedClient->setUser(std::nullopt);
}

void setUser(const std::optional<::User> &user)
{
    if (user)
        setUser(user->id, user->login, user->email);
    else
        clearUser();
}

void captureErrorWithContext(const QString &description, const QString &context)
{
    if (started)
        startedClient->captureError(description, {{QStringLiteral("orvella.context"), context}});
}

void resetForTesting()
{
    started = false;
    startedClient = nullptr;
}

CrashReportingBuildInfo buildInfo()
{
    CrashReportingBuildInfo info;
    // An empty build-time key leaves reportingKey unset. Version and build are always set here.
    const QString key = QStringLiteral(ORVELLA_CRASH_REPORTING_KEY);
    if (!key.isEmpty())
        info.reportingKey = key;
    info.version = QStringLiteral(ORVELLA_VERSION);
    info.build = QStringLiteral(ORVELLA_BUILD_NUMBER);
    return info;
}

} // namespace CrashReporting
