/*
 * Builds, converts and reads the JSON values of event attributes. fromJson walks a parsed
 * QJsonValue into nested values, and toJson writes them back. The text readers build on one
 * another: displayText uses scalarText and jsonText. The numeric and boolean readers accept the
 * matching type or a string that parses as it. decodeTimelineAttributes joins parsing and fromJson
 * into an all-or-nothing map.
 */
#include "TimelineAttributeValue.h"

#include "TimelineText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QLocale>

#include <charconv>
#include <cmath>

// Each factory sets the type and the one member that type reads; the other members keep their
// defaults, which operator== never compares.
TimelineAttributeValue TimelineAttributeValue::string(QString text)
{
    TimelineAttributeValue value;
    value.m_type = Type::String;
    value.m_string = std::move(text);
    return value;
}

TimelineAttributeValue TimelineAttributeValue::number(double number)
{
    TimelineAttributeValue value;
    value.m_type = Type::Number;
    value.m_number = number;
    return value;
}

TimelineAttributeValue TimelineAttributeValue::boolean(bool flag)
{
    TimelineAttributeValue value;
    value.m_type = Type::Bool;
    value.m_bool = flag;
    return value;
}

TimelineAttributeValue TimelineAttributeValue::array(std::vector<TimelineAttributeValue> elements)
{
    TimelineAttributeValue value;
    value.m_type = Type::Array;
    value.m_array = std::move(elements);
    return value;
}

TimelineAttributeValue TimelineAttributeValue::object(TimelineAttributeMap members)
{
    TimelineAttributeValue value;
    value.m_type = Type::Object;
    value.m_object = std::move(members);
    return value;
}

std::optional<TimelineAttributeValue> TimelineAttributeValue::fromJson(const QJsonValue &json)
{
    // Arrays and objects decode element by element through this same function, and one element
    // that fails makes the whole value fail.
    switch (json.type()) {
    case QJsonValue::Null:
        return null();
    case QJsonValue::Bool:
        return boolean(json.toBool());
    case QJsonValue::Double:
        return number(json.toDouble());
    case QJsonValue::String:
        return string(json.toString());
    case QJsonValue::Array: {
        std::vector<TimelineAttributeValue> elements;
        const QJsonArray source = json.toArray();
        elements.reserve(source.size());
        for (const QJsonValue &element : source) {
            std::optional<TimelineAttributeValue> decoded = fromJson(element);
            if (!decoded)
                return std::nullopt;
            elements.push_back(std::move(*decoded));
        }
        return array(std::move(elements));
    }
    case QJsonValue::Object: {
        TimelineAttributeMap members;
        const QJsonObject source = json.toObject();
        for (auto it = source.begin(); it != source.end(); ++it) {
            std::optional<TimelineAttributeValue> decoded = fromJson(it.value());
            if (!decoded)
                return std::nullopt;
            // The map orders members by key whatever their order in the text, so toJson and
            // jsonText write keys in that order.
            members.insert_or_assign(it.key(), std::move(*decoded));
        }
        return object(std::move(members));
    }
    // Undefined, as QJsonObject::value gives for a missing key, is the only type with no decoded
    // value.
    case QJsonValue::Undefined:
        break;
    }
    return std::nullopt;
}

QJsonValue TimelineAttributeValue::toJson() const
{
    switch (m_type) {
    case Type::String:
        return m_string;
    case Type::Number:
        return m_number;
    case Type::Bool:
        return m_bool;
    case Type::Array: {
        QJsonArray elements;
        for (const TimelineAttributeValue &element : m_array)
            elements.append(element.toJson());
        return elements;
    }
    case Type::Object: {
        QJsonObject members;
        for (const auto &[key, member] : m_object)
            members.insert(key, member.toJson());
        return members;
    }
    case Type::Null:
        break;
    }
    return QJsonValue(QJsonValue::Null);
}

std::optional<QString> TimelineAttributeValue::scalarText() const
{
    switch (m_type) {
    case Type::String:
        return m_string;
    case Type::Number:
        // An integral value below 10^15 in magnitude is cast to qint64 and printed without a
        // fraction or exponent, so 3.0 gives "3"; the bound keeps the cast in range. Any other
        // number takes the shortest text that reads back to the same double, so 2.5 gives "2.5".
        if (std::isfinite(m_number) && std::trunc(m_number) == m_number && std::fabs(m_number) < 1e15)
            return QString::number(static_cast<qint64>(m_number));
        return QString::number(m_number, 'g', QLocale::FloatingPointShortest);
    case Type::Bool:
        return m_bool ? QStringLiteral("true") : QStringLiteral("false");
    case Type::Array:
    case Type::Object:
    case Type::Null:
        break;
    }
    return std::nullopt;
}

QString TimelineAttributeValue::displayText() const
{
    switch (m_type) {
    case Type::String:
    case Type::Number:
    case Type::Bool:
        // Dereferencing is sound here: scalarText returns a value for each of these three types.
        return *scalarText();
    case Type::Null:
        return QStringLiteral("null");
    case Type::Array: {
        QStringList texts;
        for (const TimelineAttributeValue &element : m_array) {
            // One nested array or object turns the whole array into JSON text. For example, [1,
            // [2]] shows as JSON, while [1, "a", true] shows as 1, a, true.
            if (!element.isScalar())
                return jsonText();
            texts.append(*element.scalarText());
        }
        return texts.join(QStringLiteral(", "));
    }
    case Type::Object:
        break;
    }
    return jsonText();
}

QString TimelineAttributeValue::jsonText() const
{
    switch (m_type) {
    case Type::Array:
        // For an array or object, toJson returns the matching QJson container, so converting it
        // for QJsonDocument loses nothing.
        return QString::fromUtf8(QJsonDocument(toJson().toArray()).toJson(QJsonDocument::Compact));
    case Type::Object:
        return QString::fromUtf8(QJsonDocument(toJson().toObject()).toJson(QJsonDocument::Compact));
    default:
        break;
    }
    // A scalar is written as the only element of an array, without the brackets.
    const QByteArray wrapped = QJsonDocument(QJsonArray{toJson()}).toJson(QJsonDocument::Compact);
    // Compact output of ["x"] is the 5 bytes ["x"]; mid(1, size - 2) keeps the quoted, escaped
    // "x". A number, bool or null comes out bare, so 2 gives 2.
    return QString::fromUtf8(wrapped.mid(1, wrapped.size() - 2));
}

std::optional<double> TimelineAttributeValue::doubleValue() const
{
    if (m_type == Type::Number)
        return m_number;
    if (m_type != Type::String)
        return std::nullopt;
    // std::from_chars rejects a leading '+', so one plus sign is dropped after trimming. "+-1"
    // keeps its plus and then fails to parse. A lone "+" becomes empty and is caught just below.
    QByteArray text = trimmedBlanks(m_string).toUtf8();
    if (text.startsWith('+') && !text.startsWith("+-"))
        text.remove(0, 1);
    if (text.isEmpty())
        return std::nullopt;
    double parsed = 0;
    const char *end = text.constData() + text.size();
    // from_chars parses in the C locale whatever the app's locale, so "2,5" fails. An out-of-range
    // text such as "1e999" returns an error, and stop != end rejects trailing text such as
    // "2.5kg".
    const auto [stop, error] = std::from_chars(text.constData(), end, parsed);
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return parsed;
}

std::optional<qint64> TimelineAttributeValue::intValue() const
{
    if (m_type != Type::Number && m_type != Type::String)
        return std::nullopt;
    const std::optional<double> value = doubleValue();
    // The 9e15 bound stays below 2^53, where doubles still hold every integer, so the truncated
    // value is exact and fits qint64. Infinities and NaN parsed from text stop here too. "-3.9"
    // gives -3.
    if (!value || !std::isfinite(*value) || std::fabs(*value) >= 9e15)
        return std::nullopt;
    return static_cast<qint64>(std::trunc(*value));
}

std::optional<bool> TimelineAttributeValue::boolValue() const
{
    if (m_type == Type::Bool)
        return m_bool;
    if (m_type != Type::String)
        return std::nullopt;
    // Lowering makes "TRUE" and "True" match, but " true" with a blank does not.
    const QString lowered = m_string.toLower();
    if (lowered == QLatin1StringView("true"))
        return true;
    if (lowered == QLatin1StringView("false"))
        return false;
    return std::nullopt;
}

bool operator==(const TimelineAttributeValue &a, const TimelineAttributeValue &b)
{
    if (a.m_type != b.m_type)
        return false;
    // The types already match, so only the member that type uses is compared, and two nulls are
    // always equal. Numbers compare as doubles, so two NaN values are unequal.
    switch (a.m_type) {
    case TimelineAttributeValue::Type::String:
        return a.m_string == b.m_string;
    case TimelineAttributeValue::Type::Number:
        return a.m_number == b.m_number;
    case TimelineAttributeValue::Type::Bool:
        return a.m_bool == b.m_bool;
    case TimelineAttributeValue::Type::Array:
        return a.m_array == b.m_array;
    case TimelineAttributeValue::Type::Object:
        return a.m_object == b.m_object;
    case TimelineAttributeValue::Type::Null:
        break;
    }
    return true;
}

TimelineAttributeMap decodeTimelineAttributes(const std::optional<QString> &text)
{
    if (!text || text->isEmpty())
        return {};
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text->toUtf8(), &error);
    // A top-level array or scalar is refused like a parse error, so the result is always an
    // object's members or nothing.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return {};
    std::optional<TimelineAttributeValue> decoded = TimelineAttributeValue::fromJson(document.object());
    if (!decoded)
        return {};
    // The members are copied out of the decoded object, which is discarded.
    return decoded->objectMembers();
}
