/*
 * Posts a beacon with the system time zone and the client platform, carrying the stored token when
 * there is one, and reads regulation challenges from the answer. The flags of all directives are
 * combined, and the challenges found join a pending queue without duplicates. The front of the
 * queue is the current challenge, and dismissCurrentChallenge removes it. A failed send is logged
 * at debug level and changes nothing.
 */
#include "BeaconService.h"

#include "Core/ErrorMessages.h"
#include "Core/LogCategory.h"
#include "Core/Logging.h"
#include "Core/ServiceConfiguration.h"
#include "JsonFields.h"
#include "KeychainService.h"
#include "RestCall.h"

#include <QNetworkAccessManager>
#include <QTimeZone>

Q_LOGGING_CATEGORY(lcBeacon, "Beacon")

BeaconService::BeaconService(KeychainService &keychain, QNetworkAccessManager &network, ClientPlatform platform,
                             QObject *parent)
    : QObject(parent), m_keychain(keychain), m_network(network), m_platform(platform)
{
}

QCoro::Task<> BeaconService::send()
{
    QPointer<BeaconService> self(this);
    const QUrl url = ServiceConfiguration::appendingPath(ServiceConfiguration::apiBaseUrl(), u"api/v1/beacon");
    const QJsonObject body{{QStringLiteral("timezone"), QString::fromUtf8(QTimeZone::systemTimeZoneId())},
                           {QStringLiteral("source"), RegulationChallenges::platformRawValue(m_platform)}};
    HttpResponse answer;
    try {
        // The token may be absent, so the beacon is sent signed out too.
        answer = co_await RestCall::postJson(&m_network, url, body, m_keychain.getToken());
    } catch (...) {
        logDebug(lcBeacon, "Beacon send failed: %s", qPrintable(Log::priv(userFacingErrorMessage(std::current_exception()))));
        co_return;
    }
    // Any status reaches this point, errors included, and its body is parsed all the same.
    logDebug(lcBeacon, "Beacon sent (status %d)", answer.status);
    if (!self)
        co_return;
    merge(challengesInAnswer(answer.body));
}

QList<RegulationChallenge> BeaconService::challengesInAnswer(const QByteArray &body)
{
    using namespace JsonFields;
    // A body that is not a JSON object gives no challenges.
    const std::optional<QJsonObject> json = RestCall::jsonObject(body);
    if (!json)
        return {};
    bool byteDance = false;
    bool alibaba = false;
    // A flag set in any directive counts: directives [{bdChallenge:true},{aliChallenge:false}]
    // give ByteDance only. A std::exception while reading discards the flags seen so far and gives
    // none.
    try {
        const std::optional<QJsonArray> directives = optionalArray(*json, QStringLiteral("directives"));
        for (const QJsonValue &value : directives.value_or(QJsonArray())) {
            const QJsonObject directive = objectElement(value, QStringLiteral("directives"));
            byteDance |= optionalBool(directive, QStringLiteral("bdChallenge")).value_or(false);
            alibaba |= optionalBool(directive, QStringLiteral("aliChallenge")).value_or(false);
        }
    } catch (const std::exception &) {
        return {};
    }
    QList<RegulationChallenge> challenges;
    // ByteDance always comes before Alibaba in the result.
    if (byteDance)
        challenges.append(RegulationChallenge::ByteDance);
    if (alibaba)
        challenges.append(RegulationChallenge::Alibaba);
    return challenges;
}

void BeaconService::merge(const QList<RegulationChallenge> &challenges)
{
    for (RegulationChallenge challenge : challenges) {
        // A challenge already pending is skipped. A signal goes out for each one added, so two new
        // challenges emit twice.
        if (m_pendingChallenges.contains(challenge))
            continue;
        m_pendingChallenges.append(challenge);
        Q_EMIT pendingChallengesChanged();
    }
}

void BeaconService::dismissCurrentChallenge()
{
    if (m_pendingChallenges.isEmpty())
        return;
    // The first entry is the current one. With none pending, nothing changes and nothing is
    // emitted.
    m_pendingChallenges.removeFirst();
    Q_EMIT pendingChallengesChanged();
}

#include "moc_BeaconService.cpp"
