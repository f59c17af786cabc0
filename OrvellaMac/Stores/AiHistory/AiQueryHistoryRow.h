#pragma once

#include "API/Operations/FetchAiQueryHistory.h"

#include <QDateTime>
#include <QString>

// One line of the AI query history table, made from one history edge. A plain value owned by
// the history's paged resource; its id is the table's row identity.
struct AiQueryHistoryRow
{
    using Edge = OrvellaAPI::FetchAiQueryHistoryQuery::Data::FetchUser::AiQueryHistory::Edge;

    qint64 id = 0;
    QString callId;
    QString query;          // as received, line breaks included
    QString aiModelName;
    qint64 duration = 0;    // milliseconds
    bool isSuccess = false; // only the raw status "success" counts
    QDateTime createdAt;    // the service sends milliseconds since 1970

    static AiQueryHistoryRow fromEdge(const Edge &edge);

    friend bool operator==(const AiQueryHistoryRow &, const AiQueryHistoryRow &) = default;
};
