/*
 * Builds GraphQL errors only through named factories over a private constructor, and turns their
 * listed texts into one message for display.
 */
#include "GraphQLError.h"

#include <QCoreApplication>

GraphQLError::GraphQLError(Kind kind, QStringList messages)
    : m_kind(kind)
    , m_messages(std::move(messages))
{
}

GraphQLError GraphQLError::queryErrors(QStringList messages)
{
    return GraphQLError(Kind::QueryErrors, std::move(messages));
}

GraphQLError GraphQLError::mutationErrors(QStringList messages)
{
    return GraphQLError(Kind::MutationErrors, std::move(messages));
}

GraphQLError GraphQLError::noData()
{
    return GraphQLError(Kind::NoData, {});
}

QString GraphQLError::errorDescription() const
{
    if (m_kind == Kind::NoData)
        return QCoreApplication::translate("GraphQLError", "No data returned from server");
    // Empty texts are dropped before joining, so the messages ["", "Not found"] give "Not found"
    // rather than "; Not found".
    QStringList texts = m_messages;
    texts.removeAll(QString());
    const QString joined = texts.join(QStringLiteral("; "));
    return joined.isEmpty() ? QCoreApplication::translate("GraphQLError", "GraphQL request failed") : joined;
}
