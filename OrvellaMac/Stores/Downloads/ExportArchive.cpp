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

#include <algorithm>
#include <memory>
#include <optional>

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
    case Kind::UncheckedChunks:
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

constexpr qint64 endRecordSize = 22;
constexpr qint64 maxCommentSize = 0xffff;
constexpr qint64 zip64LocatorSize = 20;
constexpr qint64 zip64EndRecordSize = 56;

// Little-endian fields of a zip record.
quint64 field(QByteArrayView bytes, qsizetype at, int width)
{
    quint64 value = 0;
    for (int i = width - 1; i >= 0; --i)
        value = value << 8 | uchar(bytes.at(at + i));
    return value;
}

QByteArray readAt(QIODevice &file, qint64 offset, qint64 size)
{
    if (offset < 0 || !file.seek(offset))
        return {};
    return file.read(size);
}

// Where the end record starts in `tail`, the file's last bytes: the signature whose comment
// ends exactly at the end; -1 when there is none.
qsizetype endRecordAt(QByteArrayView tail)
{
    for (qsizetype at = tail.size() - endRecordSize; at >= 0; --at) {
        if (tail.sliced(at, 4) == QByteArrayView("PK\x05\x06")
            && at + endRecordSize + qint64(field(tail, at + 20, 2)) == tail.size())
            return at;
    }
    return -1;
}

// The central directory's entries, offset and size as the zip64 end record gives them, with
// that record's offset, which the directory ends at; none when the records are not there.
struct Directory
{
    quint64 entries = 0;
    quint64 offset = 0;
    quint64 size = 0;
    quint64 end = 0;
};

std::optional<Directory> zip64Directory(QIODevice &file, qint64 endRecord)
{
    const QByteArray locator = readAt(file, endRecord - zip64LocatorSize, zip64LocatorSize);
    if (locator.size() != zip64LocatorSize || !locator.startsWith("PK\x06\x07"))
        return std::nullopt;
    const quint64 recordOffset = field(locator, 8, 8);
    if (recordOffset > quint64(endRecord - zip64LocatorSize))
        return std::nullopt;
    const QByteArray record = readAt(file, qint64(recordOffset), zip64EndRecordSize);
    if (record.size() != zip64EndRecordSize || !record.startsWith("PK\x06\x06"))
        return std::nullopt;
    return Directory{field(record, 32, 8), field(record, 48, 8), field(record, 40, 8), recordOffset};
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

// The process's file-creation mask, read without changing it (umask() would, for every thread):
// Linux reports it in /proc/self/status; elsewhere the usual 022.
unsigned creationMask()
{
    QFile status(QStringLiteral("/proc/self/status"));
    // A /proc file tells no size, so it is read whole rather than up to its "end".
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (!line.startsWith("Umask:"))
                continue;
            bool ok = false;
            const unsigned mask = line.mid(6).trimmed().toUInt(&ok, 8);
            if (ok)
                return mask & 0777;
        }
    }
    return 022;
}

// What any other file the user saves gets: read and write for all, less the creation mask. A
// temporary file is made for its owner alone.
QFileDevice::Permissions savedFilePermissions()
{
    const unsigned mode = 0666 & ~creationMask();
    QFileDevice::Permissions permissions;
    const std::pair<unsigned, QFileDevice::Permissions> bits[] = {
        {0400, QFileDevice::ReadOwner | QFileDevice::ReadUser}, {0200, QFileDevice::WriteOwner | QFileDevice::WriteUser},
        {0040, QFileDevice::ReadGroup}, {0020, QFileDevice::WriteGroup},
        {0004, QFileDevice::ReadOther}, {0002, QFileDevice::WriteOther}};
    for (const auto &[bit, permission] : bits) {
        if (mode & bit)
            permissions |= permission;
    }
    return permissions;
}

QString moveIntoPlace(QTemporaryFile &file, const QString &folder, const QString &jobId)
{
    if (!file.flush())
        throw StoreError(ExportArchiveText::tr("The archive couldn't be saved: %1").arg(file.errorString()));
    file.close();
    file.setPermissions(savedFilePermissions());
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

bool isWholeZip(QIODevice &file)
{
    const qint64 size = file.size();
    if (size < endRecordSize)
        return false;
    const qint64 tailStart = std::max<qint64>(0, size - endRecordSize - maxCommentSize);
    const QByteArray tail = readAt(file, tailStart, size - tailStart);
    const qsizetype at = endRecordAt(tail);
    if (at < 0)
        return false;
    const qint64 endRecord = tailStart + at;
    std::optional<Directory> directory =
        Directory{field(tail, at + 10, 2), field(tail, at + 16, 4), field(tail, at + 12, 4), quint64(endRecord)};
    if (directory->entries == 0xffff || directory->offset == 0xffffffff || directory->size == 0xffffffff)
        directory = zip64Directory(file, endRecord);
    if (!directory || directory->entries == 0 || directory->offset > directory->end
        || directory->size != directory->end - directory->offset)
        return false;
    return readAt(file, qint64(directory->offset), 4) == "PK\x01\x02";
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
    std::optional<FileDownload::Error> failure;
    qint64 size = 0;
    try {
        size = co_await FileDownload::toDevice(manager, QNetworkRequest(url), *file, limits,
                                               FileDownload::Framing::Length, stop);
    } catch (const FileDownload::Error &error) {
        failure = error;
    }
    // Qt may call a chunked body ended where it was cut short: it is kept only as a whole zip.
    const bool wholeChunks = failure && failure->kind() == FileDownload::Error::Kind::UncheckedChunks
                             && isWholeZip(*file);
    if (failure && !wholeChunks)
        throwFor(*failure, *file);
    if (size == 0 && !wholeChunks)
        throw StoreError(ExportArchiveText::tr("The archive arrived empty and wasn't saved."));
    co_return moveIntoPlace(*file, folder, jobId);
}

} // namespace ExportArchive
