#pragma once

#include "SessionDetailData.h"

#include "Stores/LoadableResource.h"

#include <QCoroTask>
#include <QObject>

#include <memory>
#include <optional>
#include <stop_token>

class GraphQLClient;

// One agent session in full, for the session workspace. The registry of the window that shows
// the session owns it under "session." followed by the session id. A session the service does
// not know leaves `detail` empty rather than failed.
class SessionDetailStore : public QObject
{
    Q_OBJECT

public:
    using Detail = LoadableResource<SessionDetailData>;

    static QString registryKey(const QString &sessionId) { return QStringLiteral("session.") + sessionId; }

    SessionDetailStore(QString sessionId, GraphQLClient &client, std::optional<qint64> userId,
                       QObject *parent = nullptr);
    ~SessionDetailStore() override;

    const QString &sessionId() const { return m_sessionId; }
    Detail &detail() { return *m_detail; }
    const Detail &detail() const { return *m_detail; }

    // A cached load unless the session is shown or refreshing.
    QCoro::Task<> loadIfNeeded();
    // Always asks the service; a shown session stays when that fails.
    QCoro::Task<> refresh();

    // The session, or none when the service does not know it.
    static QCoro::Task<std::optional<SessionDetailData>> fetchDetail(GraphQLClient &client, std::optional<qint64> userId,
                                                                     QString sessionId, FetchPolicy policy,
                                                                     std::stop_token stop);

private:
    QString m_sessionId;
    std::unique_ptr<Detail> m_detail;
};
