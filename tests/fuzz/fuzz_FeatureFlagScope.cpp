// The user ids an administrator types as a feature flag's scope.
#include "API/FeatureFlagInputs.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    QString rejected;
    OrvellaAPI::parseFeatureFlagScope(text, &rejected);
    return 0;
}
