#pragma once

#include <QString>

#include <map>
#include <optional>
#include <vector>

class QJsonValue;
class TimelineAttributeValue;

// An event's attributes or tool parameters: JSON object members by key, in key order.
using TimelineAttributeMap = std::map<QString, TimelineAttributeValue>;

// One JSON value of an event's attributes or tool parameters, with the readers the timeline
// shows it through. Integers are held as numbers. A plain value; default-constructed it is null.
class TimelineAttributeValue
{
public:
    enum class Type { String, Number, Bool, Array, Object, Null };

    TimelineAttributeValue() = default;
    static TimelineAttributeValue string(QString text);
    static TimelineAttributeValue number(double value);
    static TimelineAttributeValue boolean(bool value);
    static TimelineAttributeValue array(std::vector<TimelineAttributeValue> elements);
    static TimelineAttributeValue object(TimelineAttributeMap members);
    static TimelineAttributeValue null() { return {}; }

    // The value of a parsed JSON value; none for an undefined one.
    static std::optional<TimelineAttributeValue> fromJson(const QJsonValue &json);
    QJsonValue toJson() const;

    Type type() const { return m_type; }
    bool isNull() const { return m_type == Type::Null; }
    bool isScalar() const { return m_type == Type::String || m_type == Type::Number || m_type == Type::Bool; }
    const std::vector<TimelineAttributeValue> &arrayElements() const { return m_array; }
    const TimelineAttributeMap &objectMembers() const { return m_object; }

    // A string's text; a number as an integer below 10^15 in magnitude when integral, else its
    // shortest round-trip text; "true"/"false"; none for arrays, objects and null.
    std::optional<QString> scalarText() const;
    // scalarText for scalars, "null", scalar arrays joined with ", ", other arrays and objects as
    // jsonText.
    QString displayText() const;
    // Compact JSON with sorted keys and unescaped slashes.
    QString jsonText() const;
    // A number, or a string that (trimmed of blanks but not line breaks) is one whole C-locale
    // floating-point number.
    std::optional<double> doubleValue() const;
    // doubleValue truncated toward zero while finite and below 9×10^15 in magnitude.
    std::optional<qint64> intValue() const;
    // A bool, or the string "true"/"false" in any letter case (not trimmed).
    std::optional<bool> boolValue() const;

    friend bool operator==(const TimelineAttributeValue &a, const TimelineAttributeValue &b);

private:
    Type m_type = Type::Null;
    QString m_string;
    double m_number = 0;
    bool m_bool = false;
    std::vector<TimelineAttributeValue> m_array;
    TimelineAttributeMap m_object;
};

// The members of a JSON object text. No text, an empty text, broken JSON or a top level that
// is no object all give an empty map: a partly decoded map is never returned.
TimelineAttributeMap decodeTimelineAttributes(const std::optional<QString> &text);
