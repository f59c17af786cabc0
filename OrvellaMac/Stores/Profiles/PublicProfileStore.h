#pragma once

#include "PublicProfile.h"

#include "Stores/LoadableResource.h"

#include <QObject>

class GraphQLClient;

// One user's public profile as a loadable resource, shared by the profile sheet and the
// ranking inspector: the store registry owns it under "publicProfile." followed by the login
// exactly as given. Making it sends nothing; the views ask for the load.
class PublicProfileStore : public QObject
{
    Q_OBJECT

public:
    static QString registryKey(const QString &login) { return QStringLiteral("publicProfile.") + login; }
    using Resource = LoadableResource<PublicProfile>;

    PublicProfileStore(QString login, GraphQLClient &client, QObject *parent = nullptr);
    ~PublicProfileStore() override;

    QString login() const { return m_login; }
    Resource &resource() { return m_resource; }
    // The load error marks a private profile (a refresh error never does).
    bool isPrivate() const;

private:
    const QString m_login;
    Resource m_resource;
};
