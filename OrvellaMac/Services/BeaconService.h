#pragma once

#include "RegulationChallenge.h"

#include <QCoroTask>
#include <QList>
#include <QObject>

class KeychainService;
class QNetworkAccessManager;

// Sends the beacon once per run (time zone and platform, with the bearer token when signed in)
// and keeps the regulation challenges its answer asks for until the user has seen them. The
// service container owns the one instance; the main window presents the first pending challenge.
class BeaconService : public QObject
{
    Q_OBJECT

public:
    BeaconService(KeychainService &keychain, QNetworkAccessManager &network, ClientPlatform platform,
                  QObject *parent = nullptr);

    const QList<RegulationChallenge> &pendingChallenges() const { return m_pendingChallenges; }

    // Never throws; a failed beacon changes nothing.
    QCoro::Task<> send();
    // Drops the first pending challenge, if any.
    void dismissCurrentChallenge();

    // The challenges a beacon answer asks for, ByteDance before Alibaba; none for a body that
    // does not decode.
    static QList<RegulationChallenge> challengesInAnswer(const QByteArray &body);

Q_SIGNALS:
    void pendingChallengesChanged();

private:
    void merge(const QList<RegulationChallenge> &challenges);

    KeychainService &m_keychain;
    QNetworkAccessManager &m_network;
    ClientPlatform m_platform;
    QList<RegulationChallenge> m_pendingChallenges;
};
