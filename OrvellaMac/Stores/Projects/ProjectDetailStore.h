#pragma once

#include "ProjectData.h"

#include "Stores/LoadableResource.h"
#include "Stores/Sessions/SessionsStore.h"

#include <QCoroTask>
#include <QObject>

#include <memory>
#include <optional>

class GraphQLClient;

// One project with its own sessions list, shared by the project's detail screen and the
// projects inspector through the registry key "project." followed by the project identifier.
// A project the service does not know leaves `detail` empty.
class ProjectDetailStore : public QObject
{
    Q_OBJECT

public:
    using Detail = LoadableResource<ProjectDetailData>;

    static QString registryKey(const QString &projectId) { return QStringLiteral("project.") + projectId; }

    ProjectDetailStore(GraphQLClient &client, std::optional<qint64> userId, QString projectId, QObject *parent = nullptr);
    ~ProjectDetailStore() override;

    const QString &projectId() const { return m_projectId; }
    Detail &detail() { return *m_detail; }
    SessionsStore &sessions() { return *m_sessions; }

    // The detail and the sessions' first page, side by side.
    QCoro::Task<> loadIfNeeded();
    // Both from the service.
    QCoro::Task<> refresh();

private:
    QString m_projectId;
    std::unique_ptr<Detail> m_detail;
    std::unique_ptr<SessionsStore> m_sessions;
};
