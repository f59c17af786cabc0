#include "FileDownload.h"

#include "HttpExchange.h"

#include "Core/Cancellation.h"
#include "Core/TransportError.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <limits>
#include <memory>

namespace {

constexpr qint64 maxErrorBodyBytes = 64 * 1024;

// A 2xx answer; an answer of another scheme (a cached or data: one) has no status to fail on.
bool isSuccess(const QVariant &status)
{
    return !status.isValid() || (status.toInt() >= 200 && status.toInt() < 300);
}

// Whether every Content-Length the answer carries gives the same value, whether in headers of
// their own or in one list. Qt ends the body at the first value whatever the others say, so
// with differing values nothing tells where the body really ends (RFC 9112, section 6.3).
bool hasOneLength(const QNetworkReply &reply)
{
    std::optional<QByteArray> first;
    for (const auto &[name, value] : reply.rawHeaderPairs()) {
        if (name.compare("content-length", Qt::CaseInsensitive) != 0)
            continue;
        for (const QByteArray &part : value.split(',')) {
            const QByteArray length = part.trimmed();
            if (!first)
                first = length;
            else if (length != *first)
                return false;
        }
    }
    return true;
}

} // namespace

namespace FileDownload {

// What one download has written, and why it was ended from here, if it was. In the download's
// namespace, not a file's own: its coroutine frame holds one, and g++ warns of a field of a type
// in an anonymous namespace there.
struct Progress
{
    QIODevice *sink = nullptr;
    qint64 maxBytes = 0;
    qint64 written = 0;
    QByteArray errorBody;
    std::optional<FileDownload::Error::Kind> overrun;

    void end(QNetworkReply *reply, FileDownload::Error::Kind reason)
    {
        if (overrun)
            return;
        overrun = reason;
        // Queued, so the awaiting coroutine never resumes inside a signal of the reply.
        QMetaObject::invokeMethod(reply, [target = QPointer<QNetworkReply>(reply)] {
            if (target)
                target->abort();
        }, Qt::QueuedConnection);
    }

    void checkAnnouncedLength(QNetworkReply *reply)
    {
        if (!hasOneLength(*reply))
            return end(reply, FileDownload::Error::Kind::Incomplete);
        bool known = false;
        const qint64 announced = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
        if (known && announced > maxBytes && isSuccess(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute)))
            end(reply, FileDownload::Error::Kind::TooLarge);
    }

    void take(QNetworkReply *reply)
    {
        if (overrun)
            return;
        const QByteArray bytes = reply->readAll();
        if (bytes.isEmpty())
            return;
        if (!isSuccess(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute))) {
            errorBody.append(bytes.left(maxErrorBodyBytes - errorBody.size()));
            return;
        }
        if (bytes.size() > maxBytes - written)
            return end(reply, FileDownload::Error::Kind::TooLarge);
        if (sink->write(bytes) != bytes.size())
            return end(reply, FileDownload::Error::Kind::WriteFailed);
        written += bytes.size();
    }
};

// Ends what reaches the caller's sink once the call has ended, however it ends.
struct SinkRelease
{
    explicit SinkRelease(QNetworkReply *reply) : reply(reply) {}
    SinkRelease(const SinkRelease &) = delete;
    SinkRelease &operator=(const SinkRelease &) = delete;
    ~SinkRelease()
    {
        if (reply)
            QObject::disconnect(reply, &QNetworkReply::readyRead, nullptr, nullptr);
    }

    QPointer<QNetworkReply> reply;
};

} // namespace FileDownload

namespace {

using FileDownload::Progress;
using FileDownload::SinkRelease;

QNetworkRequest boundedRequest(QNetworkRequest request, const FileDownload::Limits &limits,
                               FileDownload::Framing framing)
{
    const auto silence = std::clamp<qint64>(limits.silence.count(), 1, std::numeric_limits<int>::max());
    request.setTransferTimeout(static_cast<int>(silence));
    // The body is counted as sent: no transparent decompression, whose length differs from
    // the announced one.
    request.setRawHeader("Accept-Encoding", "identity");
    // The cache keeps an answer without its Content-Length, so it could not be checked.
    if (framing == FileDownload::Framing::Length)
        request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    return request;
}

void watch(QNetworkReply *reply, const std::shared_ptr<Progress> &progress, std::chrono::milliseconds deadline)
{
    auto *timer = new QTimer(reply);
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, reply, [reply, progress] {
        progress->end(reply, FileDownload::Error::Kind::TimedOut);
    });
    timer->start(deadline);
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, progress] {
        progress->checkAnnouncedLength(reply);
    });
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, progress] { progress->take(reply); });
}

// How a finished 2xx body ended, as far as the framing asked for tells.
enum class Ending { Whole, Cut, UncheckedChunks };

Ending ending(const QNetworkReply &reply, qint64 written, FileDownload::Framing framing)
{
    const bool fromCache = reply.attribute(QNetworkRequest::SourceIsFromCacheAttribute).toBool();
    bool known = false;
    const qint64 announced = reply.header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
    if (known && !fromCache)
        return announced == written ? Ending::Whole : Ending::Cut;
    // Qt fails a chunked body whose last chunk never came, though not one whose chunk size it
    // could not read (see Framing).
    const bool chunked = reply.rawHeader("Transfer-Encoding").toLower().contains("chunked");
    if (framing == FileDownload::Framing::Length)
        return chunked && !fromCache ? Ending::UncheckedChunks : Ending::Cut;
    // The cache keeps only answers that arrived whole, without their framing headers; an HTTP/2
    // stream ends with its own end mark, and Qt fails one that breaks off before it.
    if (fromCache || reply.attribute(QNetworkRequest::Http2WasUsedAttribute).toBool() || chunked)
        return Ending::Whole;
    return Ending::Cut;
}

// The outcome of a finished reply whose body was not ended from here.
void throwUnlessWhole(const QNetworkReply &reply, const Progress &progress, FileDownload::Framing framing)
{
    using Kind = FileDownload::Error::Kind;
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QNetworkReply::NetworkError error = reply.error();
    if (error == QNetworkReply::OperationCanceledError || error == QNetworkReply::TimeoutError)
        throw FileDownload::Error(Kind::TimedOut);
    if (!isSuccess(status))
        throw FileDownload::Error(Kind::HttpStatus, status.toInt(), progress.errorBody);
    // A failure after the headers of a 2xx answer cut its body short.
    if (error != QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied && status.isValid())
        throw FileDownload::Error(Kind::Incomplete);
    if (error != QNetworkReply::NoError)
        throw TransportError::fromReply(reply);
    switch (ending(reply, progress.written, framing)) {
    case Ending::Whole:
        return;
    case Ending::Cut:
        throw FileDownload::Error(Kind::Incomplete);
    case Ending::UncheckedChunks:
        throw FileDownload::Error(Kind::UncheckedChunks);
    }
}

} // namespace

namespace FileDownload {

Error::Error(Kind kind, int status, QByteArray errorBody)
    : m_kind(kind), m_status(status), m_errorBody(std::move(errorBody))
{
}

std::optional<int> Error::httpStatus() const
{
    return m_kind == Kind::HttpStatus ? std::optional(m_status) : std::nullopt;
}

QString Error::errorDescription() const
{
    switch (m_kind) {
    case Kind::HttpStatus:
        return QCoreApplication::translate("FileDownload", "The server answered with status %1.").arg(m_status);
    case Kind::Incomplete:
    case Kind::UncheckedChunks:
        return QCoreApplication::translate("FileDownload", "The download was incomplete.");
    case Kind::TooLarge:
        return QCoreApplication::translate("FileDownload", "The download is too large.");
    case Kind::TimedOut:
        return QCoreApplication::translate("FileDownload", "The download timed out.");
    case Kind::WriteFailed:
        return QCoreApplication::translate("FileDownload", "The download couldn't be saved.");
    }
    return {};
}

QCoro::Task<qint64> toDevice(QNetworkAccessManager &manager, QNetworkRequest request, QIODevice &sink, Limits limits,
                             Framing framing, std::stop_token stop)
{
    throwIfCancelled(stop);
    const HeldReply reply(manager.get(boundedRequest(std::move(request), limits, framing)));
    QNetworkReply *raw = reply.get();
    auto progress = std::make_shared<Progress>();
    progress->sink = &sink;
    progress->maxBytes = limits.maxBytes;
    watch(raw, progress, limits.deadline);
    // The sink is the caller's: nothing reaches it once this call has ended.
    const SinkRelease releaseSink(raw);
    const std::stop_callback<QueuedAbort> abortOnStop(stop, QueuedAbort{raw});
    co_await awaitFinished(raw);
    throwIfCancelled(stop);
    progress->take(raw);
    if (progress->overrun)
        throw Error(*progress->overrun);
    throwUnlessWhole(*raw, *progress, framing);
    co_return progress->written;
}

} // namespace FileDownload
