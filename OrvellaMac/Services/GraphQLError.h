#pragma once

#include "Core/LocalizedError.h"

#include <QStringList>

// A GraphQL answer that carries no data, raised by the query and mutation runners: the texts of
// the errors the answer listed, or noData when it listed none. Carries no HTTP status.
class GraphQLError : public LocalizedError
{
public:
    enum class Kind { QueryErrors, MutationErrors, NoData };

    static GraphQLError queryErrors(QStringList messages);
    static GraphQLError mutationErrors(QStringList messages);
    static GraphQLError noData();

    Kind kind() const { return m_kind; }
    // One text per error of the answer, in its order; a text may be empty.
    QStringList messages() const { return m_messages; }

    // The non-empty texts joined by "; ", or a fixed text when none is left.
    QString errorDescription() const override;

private:
    GraphQLError(Kind kind, QStringList messages);

    Kind m_kind;
    QStringList m_messages;
};
