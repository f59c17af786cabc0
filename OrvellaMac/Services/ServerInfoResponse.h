#pragma once

#include <QByteArray>
#include <QString>

// The service's answer to the server information request: its version and the commit it was
// built from. Both members are required text.
struct ServerInfoResponse
{
    QString version;
    QString gitCommit;

    // Throws ResponseDecodingError when the body is not a JSON object with both members as text.
    static ServerInfoResponse decode(const QByteArray &body);

    friend bool operator==(const ServerInfoResponse &, const ServerInfoResponse &) = default;
};
