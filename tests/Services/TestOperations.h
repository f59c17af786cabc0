#pragma once

#include "API/GraphQLOperation.h"

#include <QJsonObject>

#include <optional>
#include <span>

// Hand-written operations for the service client's tests, shaped like the generated ones.
namespace TestOperations {

using OrvellaAPI::Argument;
using OrvellaAPI::FieldSelection;
using OrvellaAPI::OperationKind;

// A field selection with its output type taken apart, as the generator writes it.
inline FieldSelection field(const char *name, const char *type, std::span<const FieldSelection> selections = {},
                            std::span<const Argument> arguments = {})
{
    const QLatin1StringView notation(type);
    return {QLatin1StringView(name), arguments, notation, selections, OrvellaAPI::outputTypeOf(notation, !selections.empty())};
}

// The fields of a normalized object: "__typename" and "id" make it the record "User:<id>".
inline const FieldSelection userFields[] = {
    field("__typename", "String!"),
    field("id", "ID!"),
    field("name", "String!"),
};

// A root selection set as the generated types give it: a view over the data's fields.
struct DataView
{
    explicit DataView(QJsonObject fields)
        : fields(std::move(fields))
    {
    }
    QJsonObject fields;
};

// query FetchUser($id: ID!) { user(id: $id) { __typename id name } }
struct FetchUserQuery
{
    static constexpr QLatin1StringView operationName{"FetchUser"};
    static constexpr OperationKind operationKind = OperationKind::Query;
    static constexpr QLatin1StringView operationDocument{
        "query FetchUser($id: ID!) { user(id: $id) { __typename id name } }"};

    QString id;
    std::optional<QJsonObject> variables() const { return QJsonObject{{QStringLiteral("id"), id}}; }

    struct Data : DataView
    {
        using DataView::DataView;
        static std::span<const FieldSelection> selections()
        {
            static const Argument arguments[] = {{QLatin1StringView("id"), Argument::Kind::Variable, QLatin1StringView("id")}};
            static const FieldSelection fields[] = {
                field("user", "User", userFields, arguments)};
            return fields;
        }
        QString userName() const { return fields.value(QLatin1String("user")).toObject().value(QLatin1String("name")).toString(); }
    };
};

// query FetchSettings { settings { theme } } — no variables, an object without identity.
struct FetchSettingsQuery
{
    static constexpr QLatin1StringView operationName{"FetchSettings"};
    static constexpr OperationKind operationKind = OperationKind::Query;
    static constexpr QLatin1StringView operationDocument{"query FetchSettings { settings { theme } }"};

    std::optional<QJsonObject> variables() const { return std::nullopt; }

    struct Data : DataView
    {
        using DataView::DataView;
        static std::span<const FieldSelection> selections()
        {
            static const FieldSelection settingsFields[] = {field("theme", "String!")};
            static const FieldSelection fields[] = {
                field("settings", "Settings!", settingsFields)};
            return fields;
        }
    };
};

// mutation RenameUser($id: ID!, $name: String!) { renameUser(input: {id: $id, name: $name}) { __typename id name } }
struct RenameUserMutation
{
    static constexpr QLatin1StringView operationName{"RenameUser"};
    static constexpr OperationKind operationKind = OperationKind::Mutation;
    static constexpr QLatin1StringView operationDocument{
        "mutation RenameUser($id: ID!, $name: String!) { renameUser(input: {id: $id, name: $name}) "
        "{ __typename id name } }"};

    QString id;
    QString name;
    std::optional<QJsonObject> variables() const
    {
        return QJsonObject{{QStringLiteral("id"), id}, {QStringLiteral("name"), name}};
    }

    struct Data : DataView
    {
        using DataView::DataView;
        static std::span<const FieldSelection> selections()
        {
            static const Argument arguments[] = {{QLatin1StringView("input"), Argument::Kind::Literal,
                                                  QLatin1StringView(R"({"id":{"$variable":"id"},"name":{"$variable":"name"}})")}};
            static const FieldSelection fields[] = {
                field("renameUser", "User!", userFields, arguments)};
            return fields;
        }
    };
};

// mutation MarkAllRead { markAllRead } — no variables.
struct MarkAllReadMutation
{
    static constexpr QLatin1StringView operationName{"MarkAllRead"};
    static constexpr OperationKind operationKind = OperationKind::Mutation;
    static constexpr QLatin1StringView operationDocument{"mutation MarkAllRead { markAllRead }"};

    std::optional<QJsonObject> variables() const { return std::nullopt; }

    struct Data : DataView
    {
        using DataView::DataView;
        static std::span<const FieldSelection> selections()
        {
            static const FieldSelection fields[] = {field("markAllRead", "Int!")};
            return fields;
        }
    };
};

static_assert(OrvellaAPI::QueryOperation<FetchUserQuery>);
static_assert(OrvellaAPI::QueryOperation<FetchSettingsQuery>);
static_assert(OrvellaAPI::MutationOperation<RenameUserMutation>);
static_assert(OrvellaAPI::MutationOperation<MarkAllReadMutation>);

} // namespace TestOperations
