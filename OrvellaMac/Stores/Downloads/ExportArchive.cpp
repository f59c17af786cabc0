#include "ExportArchive.h"

#include "Core/Cancellation.h"
#include "Core/TransportError.h"
#include "Services/ServerErrorEnvelope.h"
#include "Stores/StoreError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTemporaryFile>

#include <memory>

namespace {

constexpr int kMaxCopies = 10000;

struct ExportArchiveText
{
    Q_DECLARE_TR_FUNCTIONS(ExportArchive)
};

// A failure of the download as the user reads it.
[[noreturn]] void throwFor(const FileDownload::Error &error, const QTemporaryFile &file)
{
    using Kind = FileDownload::Error::Kind;
    switch (error.kind()) {
    case Kind::HttpStatus:
        throw StoreError(ServerErrorEnvelope::message(*error.httpStatus(), error.errorBody()));
    case Kind::Incomplete:
        throw StoreError(ExportArchiveText::tr("The archive arrived incomplete and wasn't saved."));
    case Kind::TooLarge:
        throw StoreError(ExportArchiveText::tr("The archive is larger than an export can be and wasn't saved."));
    case Kind::TimedOut:
        throw TransportError(QNetworkReply::TimeoutError, ExportArchiveText::tr("The download timed out."));
    case Kind::WriteFailed:
        break;
    }
    throw StoreError(ExportArchiveText::tr("The archive couldn't be saved: %1").arg(file.errorString()));
}

std::unique_ptr<QTemporaryFile> openTemporaryFile(const QString &folder, const QString &jobId)
{
    // The desktop names its download folder whether or not it exists yet: a new account has none.
    if (!QDir().mkpath(folder))
        throw StoreError(ExportArchiveText::tr("The Downloads folder doesn't exist and couldn't be created."));
    // QTemporaryFile creates the file readable and writable by its owner only, and on Linux
    // without a name until the rename links it into place, so a failure leaves nothing behind.
    auto file = std::make_unique<QTemporaryFile>(QDir(folder).filePath(
        QStringLiteral(".orvella-export-%1-XXXXXX.part").arg(jobId)));
    if (!file->open())
        throw StoreError(ExportArchiveText::tr("The archive couldn't be saved: %1").arg(file->errorString()));
    return file;
}

QString moveIntoPlace(QTemporaryFile &file, const QString &folder, const QString &jobId)
{
    if (!file.flush())
        throw StoreError(ExportArchiveText::tr("The archive couldn't be saved: %1").arg(file.errorString()));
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
    throw StoreError(ExportArchiveText::tr("The archive couldn't be saved: %1").arg(file.errorString()));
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
    throw StoreError(ExportArchiveText::tr("The archive couldn't be saved: every file name is taken."));
}

FileDownload::Limits defaultLimits()
{
    return {std::chrono::seconds(60), std::chrono::minutes(30), qint64(4) * 1024 * 1024 * 1024};
}

QCoro::Task<QString> download(QNetworkAccessManager &manager, QUrl url, QString jobId, QString folder,
                              std::stop_token stop, FileDownload::Limits limits)
{
    throwIfCancelled(stop);
    if (!isSafeJobId(jobId))
        throw StoreError(ExportArchiveText::tr("The export's job ID can't name a file."));
    std::unique_ptr<QTemporaryFile> file = openTemporaryFile(folder, jobId);
    // The temporary file removes itself when a throw leaves this frame.
    // Only a body as long as its Content-Length is kept: a chunked one that Qt calls ended may
    // have been cut short at a chunk size it could not read.
    std::optional<FileDownload::Error> failure;
    qint64 size = 0;
    try {
        size = co_await FileDownload::toDevice(manager, QNetworkRequest(url), *file, limits,
                                               FileDownload::Framing::Length, stop);
    } catch (const FileDownload::Error &error) {
        failure = error;
    }
    if (failure)
        throwFor(*failure, *file);
    if (size == 0)
        throw StoreError(ExportArchiveText::tr("The archive arrived empty and wasn't saved."));
    co_return moveIntoPlace(*file, folder, jobId);
}

} // namespace ExportArchive
