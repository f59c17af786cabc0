#pragma once

#include "API/Operations/FetchAiQueryDetail.h"

#include <QLocale>
#include <QString>

#include <optional>

// The detail of one AI query as the service answers it; the history store keeps it unchanged.
using AiQueryHistoryItem = OrvellaAPI::FetchAiQueryDetailQuery::Data::FetchUser::AiQueryHistoryItem;

// City, region and country, the missing and empty ones left out, joined with ", "; nothing
// when none is left.
std::optional<QString> aiQueryLocation(const AiQueryHistoryItem &item);
// The call's error text; nothing when it is empty.
std::optional<QString> aiQueryErrorMessage(const AiQueryHistoryItem &item);
// What the answer box says when the answer is empty: the failure, or that nothing was stored.
QString aiQueryResponseEmptyMessage(const AiQueryHistoryItem &item);
// Whether the query succeeded: only the raw status "success" counts.
bool aiQueryIsSuccess(const AiQueryHistoryItem &item);

// A duration in milliseconds: whole milliseconds below one second (negative ones included),
// else seconds with two decimals ("999 ms", "1.23 sec").
QString formatAiQueryDuration(qint64 milliseconds, const QLocale &locale = QLocale());
// Credits with exactly two decimals ("1.50").
QString formatAiQueryCredits(double credits, const QLocale &locale = QLocale());
