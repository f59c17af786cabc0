/*
 * Converts between bytes and base64url by mapping to and from Qt's standard base64.
 */
#include "Base64Url.h"

namespace Base64Url {

std::optional<QByteArray> decode(QStringView text)
{
    QByteArray base64 = text.toLatin1();
    // A length that leaves 1 over 4, such as 5 characters, cannot be base64 at all.
    if (text.size() != base64.size() || base64.size() % 4 == 1)
        return std::nullopt;
    base64.replace('-', '+').replace('_', '/');
    // Padding lets Qt's decoder take the text: 6 characters gain two "=" to reach 8.
    while (base64.size() % 4 != 0)
        base64.append('=');
    auto result = QByteArray::fromBase64Encoding(base64, QByteArray::AbortOnBase64DecodingErrors);
    if (!result)
        return std::nullopt;
    return *result;
}

QString encode(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

} // namespace Base64Url
