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

// The fields of a normalized object: "__typename" and "id" make it the record "User:<id>".
inline const FieldSelection userFields[] = {
    {QLatin1StringView("__typename"), {}, QLatin1StringView("String!")},
    {QLatin1StringView("id"), {}, QLatin1StringView("ID!")},
    {QLatin1StringView("name"), {}, QLatin1StringView("String!")},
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
                {QLatin1StringView("user"), arguments, QLatin1StringView("User"), userFields}};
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
            static const FieldSelection settingsFields[] = {{QLatin1StringView("theme"), {}, QLatin1StringView("String!")}};
            static const FieldSelection fields[] = {
                {QLatin1StringView("settings"), {}, QLatin1StringView("Settings!"), settingsFields}};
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
                {QLatin1StringView("renameUser"), arguments, QLatin1StringView("User!"), userFields}};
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
            static const FieldSelection fields[] = {{QLatin1StringView("markAllRead"), {}, QLatin1StringView("Int!")}};
            return fields;
        }
    };
};

static_assert(OrvellaAPI::QueryOperation<FetchUserQuery>);
static_assert(OrvellaAPI::QueryOperation<FetchSettingsQuery>);
static_assert(OrvellaAPI::MutationOperation<RenameUserMutation>);
static_assert(OrvellaAPI::MutationOperation<MarkAllReadMutation>);

} // namespace TestOperations
