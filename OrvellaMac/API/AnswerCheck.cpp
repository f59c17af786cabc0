#include "AnswerCheck.h"

#include <QJsonArray>
#include <QJsonValue>

#include <cmath>

namespace OrvellaAPI {

AnswerDecodingError::AnswerDecodingError(QString path, QString reason)
    : m_path(std::move(path))
    , m_reason(std::move(reason))
{
}

QString AnswerDecodingError::errorDescription() const
{
    return QStringLiteral("The answer does not match the operation at %1: %2").arg(m_path, m_reason);
}

namespace {

// Where the check stands, as a chain on the stack; the text is only built for an error.
struct PathStep
{
    const PathStep *parent;
    QLatin1StringView name; // empty for a list element
    qsizetype index;
};

QString pathText(const PathStep *step)
{
    if (!step)
        return QStringLiteral("data");
    QString text = step->parent ? pathText(step->parent) : QString();
    if (step->name.isEmpty())
        return text + QLatin1Char('[') + QString::number(step->index) + QLatin1Char(']');
    return text.isEmpty() ? QString(step->name) : text + QLatin1Char('.') + step->name;
}

[[noreturn]] void fail(const PathStep *step, const QString &reason)
{
    throw AnswerDecodingError(pathText(step), reason);
}

QString typeNameOf(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Bool: return QStringLiteral("a Boolean");
    case QJsonValue::Double: return QStringLiteral("a number");
    case QJsonValue::String: return QStringLiteral("a string");
    case QJsonValue::Array: return QStringLiteral("a list");
    case QJsonValue::Object: return QStringLiteral("an object");
    default: return QStringLiteral("null");
    }
}

void checkObject(std::span<const FieldSelection> selections, const QJsonObject &object, const PathStep *at);

bool isWholeNumber(const QJsonValue &value)
{
    if (!value.isDouble())
        return false;
    const double number = value.toDouble();
    // Whole and exactly representable, so that reading it as a 64-bit integer loses nothing.
    return std::trunc(number) == number && std::fabs(number) <= 9007199254740992.0;
}

void checkNamedValue(const FieldSelection &field, const QJsonValue &value, const PathStep *at)
{
    const char *expected = nullptr;
    switch (field.output.base) {
    case OutputType::Base::String:
        if (!value.isString())
            expected = "a string";
        break;
    case OutputType::Base::Enum:
        if (!value.isString())
            expected = "an enumeration value (a string)";
        break;
    case OutputType::Base::Int:
        if (!isWholeNumber(value))
            expected = "a whole number";
        break;
    case OutputType::Base::Float:
        if (!value.isDouble())
            expected = "a number";
        break;
    case OutputType::Base::Boolean:
        if (!value.isBool())
            expected = "a Boolean";
        break;
    case OutputType::Base::Object:
        if (!value.isObject())
            expected = "an object";
        else
            checkObject(field.selections, value.toObject(), at);
        break;
    }
    if (expected)
        fail(at, QStringLiteral("expected %1 of type %2, got %3")
                     .arg(QLatin1StringView(expected), field.type, typeNameOf(value)));
}

void checkValue(const FieldSelection &field, int level, const QJsonValue &value, const PathStep *at)
{
    if (value.isNull() || value.isUndefined()) {
        if (field.output.isNonNull(level))
            fail(at, value.isUndefined() ? QStringLiteral("missing value for non-null type %1").arg(field.type)
                                         : QStringLiteral("null for non-null type %1").arg(field.type));
        return;
    }
    if (level < field.output.listDepth) {
        if (!value.isArray())
            fail(at, QStringLiteral("expected a list of type %1, got %2").arg(field.type, typeNameOf(value)));
        const QJsonArray elements = value.toArray();
        for (qsizetype i = 0; i < elements.size(); ++i) {
            const PathStep step{at, {}, i};
            checkValue(field, level + 1, elements.at(i), &step);
        }
        return;
    }
    checkNamedValue(field, value, at);
}

void checkObject(std::span<const FieldSelection> selections, const QJsonObject &object, const PathStep *at)
{
    for (const FieldSelection &field : selections) {
        const PathStep step{at, field.name, 0};
        checkValue(field, 0, object.value(field.name), &step);
    }
}

} // namespace

void checkAnswer(std::span<const FieldSelection> selections, const QJsonObject &data)
{
    checkObject(selections, data, nullptr);
}

} // namespace OrvellaAPI
