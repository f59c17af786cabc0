// The end of a chunked export, read to decide whether the archive is kept as whole: any bytes,
// with any offsets and sizes in their records, are read within the body.
#include "Stores/Downloads/ExportArchive.h"

#include <QBuffer>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    QBuffer file(&bytes);
    file.open(QIODevice::ReadOnly);
    ExportArchive::isWholeZip(file);
    return 0;
}
