#pragma once

#include "Core/LocalizedError.h"

#include <QByteArray>
#include <QCoroTask>

#include <chrono>
#include <stop_token>

class QIODevice;
class QNetworkAccessManager;
class QNetworkRequest;

// Fetching a file (an installer script, an export archive) straight into a device as it
// arrives, so that no body is held in memory, within bounds of time and size, and telling a
// whole body from one cut short. The callers own the device and decide what a failure means.
namespace FileDownload {

// What one download may cost. Silence ends it after `silence`, the whole after `deadline`
// however steadily the bytes come, and a body larger than `maxBytes` (announced or counted).
struct Limits
{
    std::chrono::milliseconds silence{60'000};
    std::chrono::milliseconds deadline{600'000};
    qint64 maxBytes = 64 * 1024 * 1024;
};

// Which bodies without a Content-Length may count as whole. Qt reads an unreadable chunk size
// ("zz", "-5") as the last chunk and ends such a reply without error, so a chunked body it calls
// ended may have been cut short: only a download whose loss is harmless (a picture that then
// fails to decode) takes it. Anything run or kept as whole asks for the length, and keeps a
// chunked body only where it can check the body's own end (an archive's end record).
enum class Framing {
    // A body as long as its Content-Length, a cached answer, an ended HTTP/2 stream, or a chunked
    // body that Qt ended.
    LengthOrChunks,
    // Only a body as long as its Content-Length, always fetched from the network. A chunked body
    // that Qt called ended fails as UncheckedChunks, for a caller that can check the body itself.
    Length,
};

// Why a download gave no whole body. Failures of the transfer itself (no connection) are
// TransportError instead.
class Error : public LocalizedError
{
public:
    enum class Kind { HttpStatus, Incomplete, UncheckedChunks, TooLarge, TimedOut, WriteFailed };

    explicit Error(Kind kind, int status = 0, QByteArray errorBody = {});

    Kind kind() const { return m_kind; }
    std::optional<int> httpStatus() const override;
    // The start of a failing answer's body (its first 64 KiB), for the service's message.
    const QByteArray &errorBody() const { return m_errorBody; }
    QString errorDescription() const override;

private:
    Kind m_kind;
    int m_status;
    QByteArray m_errorBody;
};

// Sends the request as a GET and writes a 2xx answer's body into `sink`; returns the bytes
// written. The body counts as whole only as `framing` says: a Content-Length always has to match,
// and a body ended only by the connection closing cannot be told from one cut short, and fails
// as Incomplete; under Framing::Length a chunked body fails as UncheckedChunks (the sink holds
// what Qt delivered), any other body without a length as Incomplete, and so does an answer whose
// Content-Length headers differ. Throws Error, TransportError, or
// CancellationError on a stop request; after any throw the sink may hold part of a body.
// The manager must outlive the call.
QCoro::Task<qint64> toDevice(QNetworkAccessManager &manager, QNetworkRequest request, QIODevice &sink, Limits limits,
                             Framing framing, std::stop_token stop);

} // namespace FileDownload
