#pragma once

#include "Services/FileDownload.h"

#include <QCoroTask>
#include <QString>
#include <QUrl>

#include <stop_token>

class QIODevice;
class QNetworkAccessManager;

// Saving one export archive into a folder. The name comes from the service's job id, so it is
// checked before it names a file; an existing file is never replaced (a free name like
// "orvella-export-<job> (1).zip" is taken); the body streams into an owner-only temporary file
// beside the destination that is renamed into place only when complete.
namespace ExportArchive {

// "orvella-export-<jobId>.zip", or with " (n)" before ".zip" for n > 0.
QString fileName(const QString &jobId, int copy = 0);
// Letters, digits, ".", "_" and "-" only, and not empty.
bool isSafeJobId(const QString &jobId);
// The first "orvella-export-<jobId>[ (n)].zip" in the folder that no file takes.
QString freeDestination(const QString &folder, const QString &jobId);

// Whether the device holds a whole zip archive with at least one entry: its end record (or the
// zip64 one) closes the data, and the central directory it points at ends right before it.
// A chunked body is checked this way, as Qt calls chunks ended where it could not read a size.
bool isWholeZip(QIODevice &file);

// An archive's bounds: 60 s of silence, 30 minutes in all, 4 GiB.
FileDownload::Limits defaultLimits();

// Fetches the archive and saves it in `folder`; returns the saved file's path. Only a 2xx body
// that is not empty and as long as its Content-Length, or a chunked one that is a whole zip
// archive, is saved (see FileDownload::toDevice): any other status throws a StoreError with the
// service's message, a body cut short, without a length, empty or over the limit a StoreError,
// silence or the deadline a TransportError that says the download timed out. Another transfer failure throws what the
// transfer throws, a stop request CancellationError; in every failure the temporary file is gone
// and no file was written. The manager must outlive the call.
QCoro::Task<QString> download(QNetworkAccessManager &manager, QUrl url, QString jobId, QString folder,
                              std::stop_token stop = {}, FileDownload::Limits limits = defaultLimits());

} // namespace ExportArchive
