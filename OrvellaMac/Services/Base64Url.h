#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Unpadded base64url (RFC 4648, section 5), the encoding of WebAuthn's binary fields.
namespace Base64Url {

// Bytes of a base64url text (padding optional), or none when it is not valid base64url.
std::optional<QByteArray> decode(QStringView text);
// base64url text without "=" padding.
QString encode(const QByteArray &bytes);

} // namespace Base64Url
