#pragma once

#include <QList>
#include <QMetaObject>

#include <initializer_list>

// The connections a view holds to the object it follows now (a resource its store may replace):
// dropped together when it follows another one and when the view goes, so neither a replaced
// object nor one outliving the view calls into it. A value member of the view.
class ScopedConnections
{
public:
    ScopedConnections() = default;
    ~ScopedConnections();
    ScopedConnections(const ScopedConnections &) = delete;
    ScopedConnections &operator=(const ScopedConnections &) = delete;

    // Drops the connections held and holds these instead.
    void replace(std::initializer_list<QMetaObject::Connection> connections);
    ScopedConnections &operator<<(const QMetaObject::Connection &connection);
    void clear();

private:
    QList<QMetaObject::Connection> m_connections;
};
