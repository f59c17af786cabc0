// What a Secret Service sends the keychain: its public key for the session, a secret's IV and
// encrypted value, and an item's stored text. The input is three fields, each with a two-byte
// big-endian length, and the stored text after them; a short input leaves the later fields empty.
#include "Services/SecretServiceCipher.h"
#include "Services/SecretServiceClient.h"

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>
#include <cstdlib>

namespace {

QByteArrayView takeField(QByteArrayView &input)
{
    if (input.size() < 2) {
        input = {};
        return {};
    }
    const qsizetype length = qsizetype(quint8(input.at(0))) << 8 | quint8(input.at(1));
    const QByteArrayView field = input.sliced(2, std::min(length, input.size() - 2));
    input = input.sliced(2 + field.size());
    return field;
}

// Both ends of a session that agreed: what one seals, the other opens unchanged.
void roundTrip(const QByteArray &secret)
{
    SecretServiceCipher ours;
    SecretServiceCipher theirs;
    if (!ours.generateKeyPair() || !theirs.generateKeyPair())
        return;
    const QByteArray ourKey = ours.publicKey();
    if (!ours.agree(theirs.publicKey()) || !theirs.agree(ourKey))
        std::abort();
    const std::optional<SecretServiceCipher::Sealed> sealed = theirs.seal(secret);
    if (!sealed)
        std::abort();
    const std::optional<QByteArray> opened = SecretServiceClient::readSecret(ours, sealed->parameters, sealed->value);
    // One bound both ways: a secret whose sealed size a store accepts reads back whole, and one
    // over it, which a store refuses, is refused by a read too.
    if (sealed->value.size() <= SecretServiceClient::maxSealedBytes ? opened != secret : opened.has_value())
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArrayView input(reinterpret_cast<const char *>(data), qsizetype(size));
    const QByteArray publicKey = takeField(input).toByteArray();
    const QByteArray parameters = takeField(input).toByteArray();
    const QByteArray value = takeField(input).toByteArray();
    const QByteArray stored = input.toByteArray();

    SecretServiceCipher cipher;
    if (cipher.generateKeyPair() && cipher.agree(publicKey)) {
        SecretServiceClient::readSecret(cipher, parameters, value);
        // Nothing passes unencrypted once a key was agreed.
        const std::optional<SecretServiceCipher::Sealed> sealed = cipher.seal(value);
        if (sealed && (sealed->parameters.size() != 16 || (value.size() >= 8 && sealed->value.contains(value))))
            std::abort();
    }
    // A plain session passes the value through, within the bound.
    const std::optional<QByteArray> plain = SecretServiceClient::readSecret(SecretServiceCipher(), parameters, value);
    if (plain && *plain != value)
        std::abort();

    // Whatever stored text decodes, decodes the same once written again.
    const std::optional<QByteArray> decoded = SecretServiceClient::decodeStored(stored);
    if (decoded && SecretServiceClient::decodeStored(decoded->toBase64()) != decoded)
        std::abort();
    roundTrip(value);
    return 0;
}
