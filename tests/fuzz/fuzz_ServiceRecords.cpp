// REST answers: the passkey records and the server's error envelope.
#include "Services/PasskeyRecords.h"
#include "Services/ResponseDecodingError.h"
#include "Services/ServerErrorEnvelope.h"

#include <QJsonDocument>

#include <cstdint>

namespace {

// Decodes one record type, taking a decoding error as an expected outcome; any other exception
// still reaches the fuzzer.
template<typename Record>
void decode(const QJsonObject &object)
{
    try {
        Record::fromJson(object);
    } catch (const ResponseDecodingError &) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray body = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    // A body that is not a JSON object gives an empty object, which every decoder still receives.
    const QJsonObject object = QJsonDocument::fromJson(body).object();
    decode<PasskeyLoginBeginResponse>(object);
    decode<PasskeyLoginResponse>(object);
    decode<PasskeyRegistrationOptions>(object);
    decode<PasskeyResponse>(object);
    // The error envelope is read from the raw bytes rather than from the parsed object.
    ServerErrorEnvelope::decode(body);
    ServerErrorEnvelope::message(400, body);
    return 0;
}
