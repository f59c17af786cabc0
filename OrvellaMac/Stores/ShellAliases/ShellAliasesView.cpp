/*
 * Turns a loaded alias list into what the aliases screen shows. The trimmed search keeps the rows
 * whose folded text fields contain it, and a stable sort over several keys then orders them with
 * one locale collator made per call. The count texts read the same list. disableRequest keeps only
 * the active rows named in the selection, in list order, so confirmationTitle can name a single
 * alias. Every text is translated in the ShellAliases context.
 */
#include "ShellAliasesView.h"

#include "Core/Narrowing.h"
#include "Core/SearchFolding.h"

#include <QCollator>
#include <QCoreApplication>

#include <algorithm>

namespace {

// Holds no data; it only gives tr() the "ShellAliases" translation context.
struct ShellAliasesText
{
    Q_DECLARE_TR_FUNCTIONS(ShellAliases)
};

// Only a space and a tab count as blank, so line breaks and other white space stay in the search,
// unlike with QString::trimmed.
bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

template<typename T>
int compareValues(const T &a, const T &b)
{
    // A three-way result built from operator< alone, so a type with only < works: 3 against 5
    // gives -1, equal values give 0.
    return a < b ? -1 : (b < a ? 1 : 0);
}

int compareColumn(const ShellAliasListItem &a, const ShellAliasListItem &b, ShellAliasSort::Column column,
                  const QCollator &collator)
{
    using Column = ShellAliasSort::Column;
    switch (column) {
    case Column::key: return collator.compare(a.key, b.key);
    case Column::value: return collator.compare(a.value, b.value);
    case Column::shell: return collator.compare(a.shell, b.shell);
    // Type and status compare by the item's sort keys, not by their shown text.
    case Column::type: return compareValues(a.typeSortKey(), b.typeSortKey());
    case Column::status: return compareValues(a.statusSortKey(), b.statusSortKey());
    case Column::host: return collator.compare(a.hostname, b.hostname);
    case Column::country: return collator.compare(a.country, b.country);
    case Column::cliVersion: return collator.compare(a.cliVersion, b.cliVersion);
    case Column::updated: return compareValues(a.updatedAt, b.updatedAt);
    }
    // Reached only for a value outside the enumeration; that column then ties, and the next key
    // decides.
    return 0;
}

QCollator standardCollator()
{
    // The C locale's collator compares code points and ignores the numeric mode; the
    // standard order of names needs a real locale's rules.
    const QLocale locale = QLocale().language() == QLocale::C ? QLocale(QLocale::English, QLocale::UnitedStates)
                                                               : QLocale();
    QCollator collator(locale);
    // With these settings "g2" sorts before "g10", and "Gs" ties with "gs".
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(true);
    return collator;
}

bool lessThanWith(const ShellAliasListItem &a, const ShellAliasListItem &b, const std::vector<ShellAliasSort> &order,
                  const QCollator &collator)
{
    for (const ShellAliasSort &key : order) {
        const int result = compareColumn(a, b, key.column, collator);
        // The first key with a non-zero result decides, and a descending key flips it. A tie on
        // every key gives false, so equal rows never come before each other.
        if (result != 0)
            return key.ascending ? result < 0 : result > 0;
    }
    return false;
}

} // namespace

namespace ShellAliasesView {

QString trimmedSearch(const QString &searchText)
{
    qsizetype begin = 0;
    qsizetype end = searchText.size();
    while (begin < end && isBlank(searchText.at(begin)))
        ++begin;
    while (end > begin && isBlank(searchText.at(end - 1)))
        --end;
    return searchText.mid(begin, end - begin);
}

bool lessThan(const ShellAliasListItem &a, const ShellAliasListItem &b, const std::vector<ShellAliasSort> &sortOrder)
{
    // Builds a fresh collator on every call; visibleRows builds one per sort instead.
    return lessThanWith(a, b, sortOrder, standardCollator());
}

std::vector<ShellAliasListItem> visibleRows(const ShellAliasesList &list, const QString &searchText,
                                            const std::vector<ShellAliasSort> &sortOrder)
{
    const QString query = trimmedSearch(searchText);
    std::vector<ShellAliasListItem> rows;
    if (query.isEmpty()) {
        // A blank search keeps every row, copied before the sort.
        rows = list.rows;
    } else {
        // The query is folded once and compared against each of the five fields of every row.
        const QString folded = foldedForSearch(query);
        for (const ShellAliasListItem &row : list.rows) {
            if (containsFolded(row.key, folded) || containsFolded(row.value, folded)
                || containsFolded(row.hostname, folded) || containsFolded(row.shell, folded)
                || containsFolded(row.details, folded))
                rows.push_back(row);
        }
    }
    const QCollator collator = standardCollator();
    // Stable, so rows that tie on every key keep the list's order; an empty sort order leaves the
    // rows as loaded.
    std::stable_sort(rows.begin(), rows.end(), [&](const ShellAliasListItem &a, const ShellAliasListItem &b) {
        return lessThanWith(a, b, sortOrder, collator);
    });
    return rows;
}

QString subtitle(qint64 totalCount)
{
    // English ships no catalogue, so the singular is a text of its own; other counts take the
    // catalogue's plural forms.
    return totalCount == 1 ? ShellAliasesText::tr("1 alias") : ShellAliasesText::tr("%n aliases", nullptr, countShown(totalCount));
}

QString statusSummary(const ShellAliasesList &list, qsizetype visibleCount)
{
    const auto active = std::count_if(list.rows.begin(), list.rows.end(),
                                      [](const ShellAliasListItem &row) { return row.isActive; });
    const qsizetype loaded = qsizetype(list.rows.size());
    // A visible count below the loaded count means the search hides rows: 3 visible of 24 loaded,
    // 20 active, gives "3 of 24 aliases · 20 active". The active count is over all loaded rows.
    if (visibleCount < loaded)
        return ShellAliasesText::tr("%1 of %n aliases · %2 active", nullptr, countShown(loaded)).arg(visibleCount).arg(active);
    // Otherwise the loaded count goes through subtitle, so a single row reads "1 alias · 1
    // active".
    return ShellAliasesText::tr("%1 · %2 active").arg(subtitle(loaded)).arg(active);
}

std::optional<QString> statusDetail(const ShellAliasesList &list)
{
    const qint64 loaded = qint64(list.rows.size());
    // As many loaded rows as the total, or more, hides nothing; 100 loaded of 250 gives "Showing
    // the newest 100 of 250".
    if (loaded >= list.totalCount)
        return std::nullopt;
    return ShellAliasesText::tr("Showing the newest %1 of %2").arg(loaded).arg(list.totalCount);
}

std::optional<DisableRequest> disableRequest(const ShellAliasesList *list, const QSet<qint64> &ids)
{
    if (!list)
        return std::nullopt;
    DisableRequest request;
    QString onlyName;
    for (const ShellAliasListItem &row : list->rows) {
        // Inactive rows and unselected ids are skipped, and a second row with an id already taken
        // adds nothing.
        if (row.isActive && ids.contains(row.id) && !request.ids.contains(row.id)) {
            request.ids.append(row.id);
            // Overwritten on each match; it is used only when exactly one id results.
            onlyName = row.key;
        }
    }
    if (request.ids.isEmpty())
        return std::nullopt;
    if (request.ids.size() == 1)
        request.name = onlyName;
    return request;
}

QString confirmationTitle(const DisableRequest &request)
{
    if (request.name)
        return ShellAliasesText::tr("Disable “%1”?").arg(*request.name);
    // countShown narrows the size for %n; a single alias has its own text, as in subtitle.
    const int count = countShown(request.ids.size());
    return count == 1 ? ShellAliasesText::tr("Disable 1 Alias?") : ShellAliasesText::tr("Disable %n Aliases?", nullptr, count);
}

} // namespace ShellAliasesView
