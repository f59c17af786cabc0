#pragma once

#include "ShellAliasListItem.h"

#include <QList>
#include <QSet>
#include <QString>

#include <optional>
#include <vector>

// What the aliases screen makes of a loaded list, kept free of widgets so it is tested on its
// own: the search, the sort order, the counts and the disable confirmation.

// One sort key of the aliases table: a column and its direction.
struct ShellAliasSort
{
    enum class Column { key, value, shell, type, status, host, country, cliVersion, updated };
    Column column = Column::updated;
    bool ascending = false;

    friend bool operator==(const ShellAliasSort &, const ShellAliasSort &) = default;
};

// A disable waiting for the user's confirmation: the active aliases' ids in list order, and
// the alias's name when exactly one is concerned.
struct DisableRequest
{
    QList<qint64> ids;
    std::optional<QString> name;

    friend bool operator==(const DisableRequest &, const DisableRequest &) = default;
};

namespace ShellAliasesView {

// The search text without the spaces and tabs around it; line breaks stay.
QString trimmedSearch(const QString &searchText);
// The rows whose name, expansion, host, shell or description contains the trimmed search text
// (ignoring case and diacritics; all rows for a blank search), sorted by the keys in order.
std::vector<ShellAliasListItem> visibleRows(const ShellAliasesList &list, const QString &searchText,
                                            const std::vector<ShellAliasSort> &sortOrder);
// Whether `a` comes before `b` under the keys, the first deciding first.
bool lessThan(const ShellAliasListItem &a, const ShellAliasListItem &b, const std::vector<ShellAliasSort> &sortOrder);

// "250 aliases" (the service's total).
QString subtitle(qint64 totalCount);
// "3 of 24 aliases · 20 active" while the search hides rows, else "24 aliases · 20 active";
// the active count is over all loaded rows.
QString statusSummary(const ShellAliasesList &list, qsizetype visibleCount);
// "Showing the newest 100 of 250" when the service holds more than were loaded.
std::optional<QString> statusDetail(const ShellAliasesList &list);

// The loaded active rows among `ids`, in list order; none when no such row exists.
std::optional<DisableRequest> disableRequest(const ShellAliasesList *list, const QSet<qint64> &ids);
// "Disable “gs”?" or "Disable 3 Aliases?".
QString confirmationTitle(const DisableRequest &request);

} // namespace ShellAliasesView
