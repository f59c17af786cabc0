#pragma once

#include <QJsonObject>
#include <QLatin1StringView>
#include <QString>

#include <concepts>
#include <optional>
#include <span>
#include <string_view>

// The contract every GraphQL operation of the application follows, whether generated from its
// document or written by hand. An operation type is a value type with:
//
//   static constexpr QLatin1StringView operationName;      // "AdminSetFeatureFlagArchived"
//   static constexpr OrvellaAPI::OperationKind operationKind;
//   static constexpr QLatin1StringView operationDocument;  // the full document text
//   std::optional<QJsonObject> variables() const;         // none when the document declares none
//   struct Data { explicit Data(QJsonObject); static std::span<const FieldSelection> selections(); ... };
//
// `Data` is the root selection set: a read-only view over the answer's field dictionary (the
// JSON object of the root), with one accessor per selected field. Its selections describe the
// document's field tree; the GraphQL client walks them to keep its normalized cache.
namespace OrvellaAPI {

enum class OperationKind { Query, Mutation, Subscription };

// An argument of a field selection: a reference to a variable, or a literal written in the
// document, given as JSON text in which a variable reference nested in an object or list
// appears as {"$variable": "name"}.
struct Argument
{
    enum class Kind { Variable, Literal };

    QLatin1StringView name;
    Kind kind;
    QLatin1StringView value; // the variable's name, or the literal's JSON text
};

// The output type of a field, taken apart for the answer check: the named type's kind, how
// many list wrappers surround it, and which levels are non-null. Level 0 is the field itself,
// level listDepth the innermost element: "[Int!]!" is {Int, 1, 0b11}, "String" is {String, 0, 0}.
struct OutputType
{
    enum class Base : quint8 { String, Int, Float, Boolean, Enum, Object };

    Base base = Base::String;
    quint8 listDepth = 0;
    quint8 nonNullMask = 0;

    constexpr bool isNonNull(int level) const { return (nonNullMask >> level) & 1; }
};

// One field that a selection set selects: its name (operations use no aliases, so the name is
// also the response key), its arguments, its output type in GraphQL notation ("[Int!]!",
// "FeatureFlag!") and taken apart, and, for an object field, the nested selections.
struct FieldSelection
{
    QLatin1StringView name;
    std::span<const Argument> arguments = {};
    QLatin1StringView type = {};
    std::span<const FieldSelection> selections = {};
    OutputType output = {};
};

// The output type of a field from its GraphQL notation ("[Int!]!", "User"): named types other
// than the built-in scalars are objects when the field has selections, enumerations otherwise.
constexpr OutputType outputTypeOf(QLatin1StringView notation, bool hasSelections)
{
    std::string_view text(notation.data(), size_t(notation.size()));
    OutputType type;
    int level = 0;
    for (;;) {
        if (!text.empty() && text.back() == '!') {
            type.nonNullMask |= quint8(1u << level);
            text.remove_suffix(1);
        }
        if (text.size() < 2 || text.front() != '[' || text.back() != ']')
            break;
        text = text.substr(1, text.size() - 2);
        ++level;
    }
    type.listDepth = quint8(level);
    if (text == "Int")
        type.base = OutputType::Base::Int;
    else if (text == "Float")
        type.base = OutputType::Base::Float;
    else if (text == "Boolean")
        type.base = OutputType::Base::Boolean;
    else if (text == "String" || text == "ID")
        type.base = OutputType::Base::String;
    else
        type.base = hasSelections ? OutputType::Base::Object : OutputType::Base::Enum;
    return type;
}

template<typename Op>
concept Operation = requires(const Op &op) {
    { Op::operationName } -> std::convertible_to<QLatin1StringView>;
    { Op::operationKind } -> std::convertible_to<OperationKind>;
    { Op::operationDocument } -> std::convertible_to<QLatin1StringView>;
    { op.variables() } -> std::same_as<std::optional<QJsonObject>>;
    { Op::Data::selections() } -> std::same_as<std::span<const FieldSelection>>;
    requires std::constructible_from<typename Op::Data, QJsonObject>;
};

template<typename Op>
concept QueryOperation = Operation<Op> && (Op::operationKind == OperationKind::Query);

template<typename Op>
concept MutationOperation = Operation<Op> && (Op::operationKind == OperationKind::Mutation);

// What the GraphQL client needs of one operation, without its type.
struct OperationRequest
{
    QString name;
    OperationKind kind = OperationKind::Query;
    QString document;
    std::optional<QJsonObject> variables;
    std::span<const FieldSelection> selections;

    template<Operation Op>
    static OperationRequest of(const Op &operation)
    {
        return {QString(Op::operationName), Op::operationKind, QString(Op::operationDocument),
                operation.variables(), Op::Data::selections()};
    }
};

} // namespace OrvellaAPI
