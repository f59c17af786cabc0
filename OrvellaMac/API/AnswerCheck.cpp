#include "AnswerCheck.h"

#include "AnswerBytesCheck.h"

#include <QJsonArray>
#include <QJsonValue>
#include <QVarLengthArray>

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

QString typeNameOf(QJsonValue::Type type)
{
    switch (type) {
    case QJsonValue::Bool: return QStringLiteral("a Boolean");
    case QJsonValue::Double: return QStringLiteral("a number");
    case QJsonValue::String: return QStringLiteral("a string");
    case QJsonValue::Array: return QStringLiteral("a list");
    case QJsonValue::Object: return QStringLiteral("an object");
    default: return QStringLiteral("null");
    }
}

void checkObject(std::span<const FieldSelection> selections, const QJsonObject &object, const PathStep *at);

// Values are read through references into their container: a QJsonValue copy would take and
// drop a reference on the container for every field.
bool isWholeNumber(QJsonValueConstRef value)
{
    if (!value.isDouble())
        return false;
    const double number = value.toDouble();
    // Whole and exactly representable, so that reading it as a 64-bit integer loses nothing.
    return std::trunc(number) == number && std::fabs(number) <= 9007199254740992.0;
}

void checkNamedValue(const FieldSelection &field, QJsonValueConstRef value, QJsonValue::Type type,
                     const PathStep *at)
{
    const char *expected = nullptr;
    switch (field.output.base) {
    case OutputType::Base::String:
        if (type != QJsonValue::String)
            expected = "a string";
        break;
    case OutputType::Base::Enum:
        if (type != QJsonValue::String)
            expected = "an enumeration value (a string)";
        break;
    case OutputType::Base::Int:
        if (!isWholeNumber(value))
            expected = "a whole number";
        break;
    case OutputType::Base::Float:
        if (type != QJsonValue::Double)
            expected = "a number";
        break;
    case OutputType::Base::Boolean:
        if (type != QJsonValue::Bool)
            expected = "a Boolean";
        break;
    case OutputType::Base::Object:
        if (type != QJsonValue::Object)
            expected = "an object";
        else
            checkObject(field.selections, value.toObject(), at);
        break;
    }
    if (expected)
        fail(at, QStringLiteral("expected %1 of type %2, got %3")
                     .arg(QLatin1StringView(expected), field.type, typeNameOf(type)));
}

void checkAbsent(const FieldSelection &field, int level, bool missing, const PathStep *at)
{
    if (field.output.isNonNull(level))
        fail(at, missing ? QStringLiteral("missing value for non-null type %1").arg(field.type)
                         : QStringLiteral("null for non-null type %1").arg(field.type));
}

void checkValue(const FieldSelection &field, int level, QJsonValueConstRef value, const PathStep *at)
{
    const QJsonValue::Type type = value.type();
    if (type == QJsonValue::Null || type == QJsonValue::Undefined) {
        checkAbsent(field, level, type == QJsonValue::Undefined, at);
        return;
    }
    if (level < field.output.listDepth) {
        if (type != QJsonValue::Array)
            fail(at, QStringLiteral("expected a list of type %1, got %2").arg(field.type, typeNameOf(type)));
        const QJsonArray elements = value.toArray();
        qsizetype index = 0;
        for (auto it = elements.constBegin(), end = elements.constEnd(); it != end; ++it, ++index) {
            const PathStep step{at, {}, index};
            checkValue(field, level + 1, *it, &step);
        }
        return;
    }
    checkNamedValue(field, value, type, at);
}

// Where each selected field stands in the object, found in one walk over the object's keys: a
// key is matched against the selection's names (mostly by length alone), instead of searching
// the object once per field. Keys that no field selects are passed over.
using FieldPositions = QVarLengthArray<qsizetype, 32>;

FieldPositions fieldPositions(std::span<const FieldSelection> selections, const QJsonObject &object)
{
    FieldPositions positions(qsizetype(selections.size()), -1);
    const qsizetype count = qsizetype(selections.size());
    qsizetype next = 0; // answers mostly list the fields in the order searched last
    qsizetype position = 0;
    for (auto it = object.constBegin(), end = object.constEnd(); it != end; ++it, ++position) {
        const QString key = it.key();
        for (qsizetype tried = 0; tried < count; ++tried) {
            const qsizetype candidate = (next + tried) % count;
            if (positions[candidate] < 0 && selections[size_t(candidate)].name == key) {
                positions[candidate] = position;
                next = candidate + 1 == count ? 0 : candidate + 1;
                break;
            }
        }
    }
    return positions;
}

void checkObject(std::span<const FieldSelection> selections, const QJsonObject &object, const PathStep *at)
{
    const FieldPositions positions = fieldPositions(selections, object);
    const auto begin = object.constBegin();
    // Checked in the selection's order, so the first field at fault is the one reported.
    for (size_t i = 0; i < selections.size(); ++i) {
        const FieldSelection &field = selections[i];
        const PathStep step{at, field.name, 0};
        if (positions[qsizetype(i)] < 0)
            checkAbsent(field, 0, true, &step);
        else
            checkValue(field, 0, (begin + positions[qsizetype(i)]).value(), &step);
    }
}

} // namespace

void checkAnswer(std::span<const FieldSelection> selections, const QJsonObject &data)
{
    checkObject(selections, data, nullptr);
}

void checkAnswer(std::span<const FieldSelection> selections, const QJsonObject &data, QByteArrayView answer)
{
    if (!answerBytesPassCheck(selections, answer))
        checkAnswer(selections, data);
}

} // namespace OrvellaAPI
