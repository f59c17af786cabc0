// The attribute map of a timeline event, as the service sends it (a JSON text in a string).
#include "Stores/Timeline/TimelineAttributeValue.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    decodeTimelineAttributes(text);
    return 0;
}
