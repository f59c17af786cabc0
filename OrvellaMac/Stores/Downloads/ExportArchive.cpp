#include "ExportArchive.h"

#include "Core/Cancellation.h"
#include "Core/TransportError.h"
#include "Services/HttpExchange.h"
#include "Services/ServerErrorEnvelope.h"
#include "Stores/StoreError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTemporaryFile>

#include <memory>

namespace {

constexpr qint64 kMaxErrorBodyBytes = 64 * 1024;
constexpr int kMaxCopies = 10000;

QString tr(const char *text)
{
    return QCoreApplication::translate("ExportArchive", text);
}

bool isSuccessStatus(const QVariant &status)
{
    return status.isValid() && status.toInt() >= 200 && status.toInt() < 300;
}

// Where the body of one answer goes while it arrives: a 2xx body into the file, any other
// into a short buffer for the error message.
struct Sink
{
    QTemporaryFile *file = nullptr;
    QByteArray errorBody;
    bool writeFailed = false;

    void take(QNetworkReply &reply)
    {
        const QByteArray bytes = reply.readAll();
        if (bytes.isEmpty())
            return;
        if (!isSuccessStatus(reply.attribute(QNetworkRequest::HttpStatusCodeAttribute))) {
            errorBody.append(bytes.left(kMaxErrorBodyBytes - errorBody.size()));
            return;
        }
        if (!writeFailed && file->write(bytes) != bytes.size()) {
            writeFailed = true;
            QMetaObject::invokeMethod(&reply, [target = QPointer<QNetworkReply>(&reply)] {
                if (target)
                    target->abort();
            }, Qt::QueuedConnection);
        }
    }
};

std::unique_ptr<QTemporaryFile> openTemporaryFile(const QString &folder, const QString &jobId)
{
    // The desktop names its download folder whether or not it exists yet: a new account has none.
    if (!QDir().mkpath(folder))
        throw StoreError(tr("The Downloads folder doesn't exist and couldn't be created."));
    // QTemporaryFile creates the file readable and writable by its owner only, and on Linux
    // without a name until the rename links it into place, so a failure leaves nothing behind.
    auto file = std::make_unique<QTemporaryFile>(QDir(folder).filePath(
        QStringLiteral(".orvella-export-%1-XXXXXX.part").arg(jobId)));
    if (!file->open())
        throw StoreError(tr("The archive couldn't be saved: %1").arg(file->errorString()));
    return file;
}

QString moveIntoPlace(QTemporaryFile &file, const QString &folder, const QString &jobId)
{
    if (!file.flush())
        throw StoreError(tr("The archive couldn't be saved: %1").arg(file.errorString()));
    file.close();
    // A rename never replaces an existing file; a name taken meanwhile moves on to the next.
    for (int attempt = 0; attempt < 8; ++attempt) {
        const QString destination = ExportArchive::freeDestination(folder, jobId);
        if (file.rename(destination)) {
            file.setAutoRemove(false);
            return destination;
        }
        if (!QFileInfo::exists(destination))
            break;
    }
    throw StoreError(tr("The archive couldn't be saved: %1").arg(file.errorString()));
}

} // namespace

namespace ExportArchive {

QString fileName(const QString &jobId, int copy)
{
    if (copy <= 0)
        return QStringLiteral("orvella-export-%1.zip").arg(jobId);
    return QStringLiteral("orvella-export-%1 (%2).zip").arg(jobId).arg(copy);
}

bool isSafeJobId(const QString &jobId)
{
    if (jobId.isEmpty())
        return false;
    for (const QChar c : jobId) {
        const bool allowed = (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
                             || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
                             || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.')
                             || c == QLatin1Char('_') || c == QLatin1Char('-');
        if (!allowed)
            return false;
    }
    return true;
}

QString freeDestination(const QString &folder, const QString &jobId)
{
    const QDir dir(folder);
    for (int copy = 0; copy < kMaxCopies; ++copy) {
        const QString candidate = dir.filePath(fileName(jobId, copy));
        if (!QFileInfo::exists(candidate) && !QFileInfo(candidate).isSymLink())
            return candidate;
    }
    throw StoreError(tr("The archive couldn't be saved: every file name is taken."));
}

QCoro::Task<QString> download(QNetworkAccessManager &manager, QUrl url, QString jobId, QString folder,
                              std::stop_token stop)
{
    throwIfCancelled(stop);
    if (!isSafeJobId(jobId))
        throw StoreError(tr("The export's job ID can't name a file."));
    std::unique_ptr<QTemporaryFile> file = openTemporaryFile(folder, jobId);

    QNetworkRequest request(url);
    request.setTransferTimeout(int(defaultTransferTimeout.count()));
    const HeldReply reply(manager.get(request));
    auto sink = std::make_shared<Sink>();
    sink->file = file.get();
    QNetworkReply *raw = reply.get();
    QObject::connect(raw, &QNetworkReply::readyRead, raw, [sink, raw] { sink->take(*raw); });
    std::stop_callback abortOnStop(stop, [target = QPointer<QNetworkReply>(raw)] {
        if (target)
            QMetaObject::invokeMethod(target, [target] { if (target) target->abort(); }, Qt::QueuedConnection);
    });
    co_await awaitFinished(raw);
    // The temporary file removes itself when a throw leaves this frame.
    throwIfCancelled(stop);
    sink->take(*raw);

    const QVariant status = raw->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid() && !isSuccessStatus(status))
        throw StoreError(ServerErrorEnvelope::message(status.toInt(), sink->errorBody));
    if (sink->writeFailed)
        throw StoreError(tr("The archive couldn't be saved: %1").arg(file->errorString()));
    if (raw->error() == QNetworkReply::OperationCanceledError || raw->error() == QNetworkReply::TimeoutError)
        throw TransportError(QNetworkReply::TimeoutError, tr("The download timed out."));
    if (raw->error() != QNetworkReply::NoError)
        throw TransportError::fromReply(*raw);
    if (!status.isValid())
        throw TransportError(QNetworkReply::ProtocolFailure, raw->errorString());
    co_return moveIntoPlace(*file, folder, jobId);
}

} // namespace ExportArchive
