// The file names of a patch that an agent's tool call sent.
#include "Stores/Timeline/PatchFileHeaders.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString patch = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    parsePatchFileHeaders(patch);
    return 0;
}
