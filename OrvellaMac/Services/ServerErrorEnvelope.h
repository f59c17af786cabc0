#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The service's JSON error body, {"error": "...", "code": 401}. Both members are required: a
// body that lacks either, or holds another type under it, is no envelope.
struct ServerErrorEnvelope
{
    QString error;
    qint64 code = 0;

    static std::optional<ServerErrorEnvelope> decode(const QByteArray &body);

    // The text to report for a failed REST call: the envelope's non-empty error; else
    // "HTTP <status>: <body>" for a short, non-empty UTF-8 body; else "HTTP <status>".
    static QString message(int status, const QByteArray &body);

    friend bool operator==(const ServerErrorEnvelope &, const ServerErrorEnvelope &) = default;
};

// The body as UTF-8 text, or nothing when the bytes are not valid UTF-8.
std::optional<QString> utf8Text(const QByteArray &bytes);
