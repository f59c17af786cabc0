// The route and session-reference codecs, which read saved window state.
#include "App/Navigation/MacRoute.h"
#include "App/Navigation/SessionRef.h"
#include "Core/DecodingError.h"

#include <QJsonDocument>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QJsonObject object =
        QJsonDocument::fromJson(QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size))).object();
    try {
        const MacRoute route = MacRoute::fromJson(object);
        // What decodes encodes back to an equal route.
        if (!(MacRoute::fromJson(route.toJson()) == route))
            __builtin_trap();
    } catch (const DecodingError &) {
    }
    try {
        SessionRef::fromJson(object);
    } catch (const DecodingError &) {
    }
    return 0;
}
