/*
 * Translates a SessionsQuery into the service's filter and order inputs, and maps sort fields to
 * and from their stored names. The filter is built by the shared ActivityInputs builder from the
 * query's choices, so whether a query counts as filtered depends on whether that builder returns
 * null. The order maps each SortField to its column and adds the direction.
 */
#include "SessionsQuery.h"

#include "API/ActivityInputs.h"

#include <array>

namespace {

using OrvellaAPI::ActivityInputs::SessionSortColumn;

// Both name lookups read this one table, so a field left out of it gets an empty name and can
// never be read back.
constexpr std::array<std::pair<SessionsQuery::SortField, const char *>, 4> sortFieldNames{{
    {SessionsQuery::SortField::startTime, "startTime"},
    {SessionsQuery::SortField::duration, "duration"},
    {SessionsQuery::SortField::tokens, "tokens"},
    {SessionsQuery::SortField::cost, "cost"},
}};

OrvellaAPI::ActivityInputs::SessionListChoice choiceOf(const SessionsQuery &query)
{
    OrvellaAPI::ActivityInputs::SessionListChoice choice;
    // Any brand other than claude is sent as codex.
    if (query.agent)
        choice.agent = *query.agent == AgentBrand::claude ? OrvellaAPI::AICodeClientType::claudeCode
                                                          : OrvellaAPI::AICodeClientType::codex;
    choice.projectId = query.projectId;
    choice.host = query.host;
    choice.path = query.path;
    // The prompt text is sent as the search text.
    choice.searchText = query.prompt;
    return choice;
}

} // namespace

bool SessionsQuery::isFiltered() const
{
    // Any query for which the built filter is null counts as unfiltered, whatever its fields hold.
    return !filterInput().isNull();
}

OrvellaAPI::Nullable<OrvellaAPI::AICodeSessionFilter> SessionsQuery::filterInput() const
{
    return OrvellaAPI::ActivityInputs::sessionFilter(choiceOf(*this));
}

OrvellaAPI::AICodeSessionOrderBy SessionsQuery::orderByInput() const
{
    // Given a starting value so the column is set even for a sortField outside the four cases.
    SessionSortColumn column = SessionSortColumn::startTime;
    switch (sortField) {
    case SortField::startTime:
        column = SessionSortColumn::startTime;
        break;
    case SortField::duration:
        column = SessionSortColumn::duration;
        break;
    case SortField::tokens:
        column = SessionSortColumn::tokens;
        break;
    case SortField::cost:
        column = SessionSortColumn::cost;
        break;
    }
    return OrvellaAPI::ActivityInputs::sessionOrder(column, ascending);
}

bool SessionsQuery::differsBeyondSort(const SessionsQuery &other) const
{
    // The other's sort is copied onto a copy of this query, so the comparison looks at the filter
    // fields only. Two queries that differ only in ascending give false.
    SessionsQuery sortedLikeOther = *this;
    sortedLikeOther.sortField = other.sortField;
    sortedLikeOther.ascending = other.ascending;
    return !(sortedLikeOther == other);
}

QString SessionsQuery::rawValue(SortField field)
{
    for (const auto &[value, name] : sortFieldNames) {
        if (value == field)
            return QString::fromLatin1(name);
    }
    // Reached only for a field that is missing from the table.
    return {};
}

std::optional<SessionsQuery::SortField> SessionsQuery::sortFieldFromRaw(const QString &raw)
{
    for (const auto &[value, name] : sortFieldNames) {
        // The match is exact and case-sensitive, so "Cost" gives none.
        if (raw == QLatin1String(name))
            return value;
    }
    return std::nullopt;
}
