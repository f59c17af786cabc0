// Day keys read from the service and from saved state.
#include "Stores/LocalDay.h"

#include <QTimeZone>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    if (const auto day = LocalDay::fromString(text))
        day->startDate(QTimeZone::utc());
    return 0;
}
