/*
 * Reads the service's JSON error body and builds the text reported for a failed REST call. decode
 * gives an envelope only when "code" reads as a whole number and "error" is a string. message
 * prefers the envelope's non-empty error. Otherwise it falls back to the status line, adding the
 * body when that body is valid UTF-8, non-empty and at most 512 grapheme clusters long.
 */
#include "ServerErrorEnvelope.h"

#include "Core/JsonNumber.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QStringDecoder>
#include <QTextBoundaryFinder>

#include <cmath>

namespace {

// Bodies longer than this many characters are left out of the message.
constexpr qsizetype maxBodyCharacters = 512;

std::optional<qint64> integerValue(const QJsonValue &value)
{
    return jsonWholeNumber(value);
}

// Counts user-perceived characters, not UTF-16 units: an "e" followed by a combining accent counts
// as 1, so accented or emoji text does not reach the 512 limit early.
qsizetype characterCount(const QString &text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    while (finder.toNextBoundary() != -1)
        ++count;
    return count;
}

} // namespace

std::optional<QString> utf8Text(const QByteArray &bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    // Empty bytes decode to an empty string without error, so they give an engaged empty text
    // rather than nothing.
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

std::optional<ServerErrorEnvelope> ServerErrorEnvelope::decode(const QByteArray &body)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    const std::optional<qint64> code = integerValue(object.value(QLatin1String("code")));
    const QJsonValue error = object.value(QLatin1String("error"));
    if (!code || !error.isString())
        return std::nullopt;
    return ServerErrorEnvelope{error.toString(), *code};
}

QString ServerErrorEnvelope::message(int status, const QByteArray &body)
{
    // Example: {"error":"","code":500} with status 500 decodes, but its empty error falls through,
    // giving "HTTP 500: {"error":"","code":500}".
    if (const auto envelope = decode(body); envelope && !envelope->error.isEmpty())
        return envelope->error;
    const QString prefix = QStringLiteral("HTTP ") + QString::number(status);
    const std::optional<QString> text = utf8Text(body);
    if (text && !text->isEmpty() && characterCount(*text) <= maxBodyCharacters)
        return prefix + QStringLiteral(": ") + *text;
    return prefix;
}
