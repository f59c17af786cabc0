/*
 * clear disconnects each held connection and empties the list. replace and the destructor both
 * call it first, while operator<< only appends.
 */
#include "ScopedConnections.h"

#include <QObject>

ScopedConnections::~ScopedConnections()
{
    clear();
}

void ScopedConnections::replace(std::initializer_list<QMetaObject::Connection> connections)
{
    clear();
    // The new connections are stored only after clear, so none of the old ones remain held.
    m_connections = connections;
}

ScopedConnections &ScopedConnections::operator<<(const QMetaObject::Connection &connection)
{
    m_connections.append(connection);
    return *this;
}

void ScopedConnections::clear()
{
    for (const QMetaObject::Connection &connection : std::as_const(m_connections))
        QObject::disconnect(connection);
    m_connections.clear();
}
