/*
 * Names a project by the Base64 text of the UTF-8 "host:path" and reads such a name back. Reading
 * is strict: the Base64 must decode without error, have a length that is a multiple of four and
 * not be empty, its bytes must be valid UTF-8, and a ":" must follow a non-empty host.
 */
#include "ProjectIdentifier.h"

#include <QByteArray>
#include <QStringDecoder>

QString projectIdentifier(const QString &host, const QString &path)
{
    const QByteArray text = (host + QLatin1Char(':') + path).toUtf8();
    return QString::fromLatin1(text.toBase64());
}

std::optional<ProjectLocation> decodeProjectIdentifier(const QString &identifier)
{
    const auto decoded = QByteArray::fromBase64Encoding(identifier.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // The length check rejects unpadded text; empty text is refused on its own, since it would
    // decode to nothing.
    if (!decoded || identifier.size() % 4 != 0 || identifier.isEmpty())
        return std::nullopt;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(*decoded);
    if (utf8.hasError())
        return std::nullopt;
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    // A colon at index 0 means an empty host; a missing colon gives -1. Both are refused.
    if (colon <= 0)
        return std::nullopt;
    return ProjectLocation{text.left(colon), text.mid(colon + 1)};
}
