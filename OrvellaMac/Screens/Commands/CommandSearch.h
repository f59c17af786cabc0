#pragma once

#include "Stores/Commands/CommandRecords.h"
#include "Stores/Commands/CommandsQuery.h"
#include "Stores/Hosts/HostsData.h"
#include "UI/TokenizedSearchState.h"

#include <QList>
#include <QSet>
#include <QString>

#include <vector>

struct CommandsFilterSeed;

// The search syntax of the command history: which tokens narrow the list, how typed text
// becomes tokens, the suggestions, the conversions between a search state and a query, and the
// labels of exit statuses and hosts. Pure functions; the commands screen owns the state.
namespace CommandSearch {

using HostList = QList<HostsData::HostEdge>;

// The exit codes and shells the suggestions and the filter menus offer, in their order.
const std::vector<qint64> &suggestedExitCodes();
const QStringList &suggestedShells();

// The label of an exit code given as decimal text ("Success", "Exit 127 (not found)", "Exit 3");
// any text that is no decimal integer comes back unchanged.
QString exitStatusLabel(const QString &text);
// "<alias> (<hostname>)" for a host whose alias is set and differs, else the hostname.
QString hostDisplayLabel(const QString &hostname, const HostList &hosts);

// Up to 12 tokens to offer for the field text: programs, hosts, shells and exit statuses whose
// value or label contains the text ("kind:" narrows to one kind), none already in the field.
std::vector<SearchToken> suggestions(const QString &text, const std::vector<SearchToken> &tokens,
                                     const QList<TopCommandData> &topCommands, const HostList &hosts);
// The form in which a token from a menu, the strip or the context menu enters the search.
SearchToken normalizedToken(const SearchToken &token, const HostList &hosts);

// The query a search state stands for; project tokens, labels and unreadable statuses add nothing.
CommandsQuery query(const QString &text, const std::vector<SearchToken> &tokens);
// The search state that shows a query.
TokenizedSearchState searchState(const CommandsQuery &query);
// The search state a filter handed over by another screen stands for.
TokenizedSearchState seededSearchState(const CommandsFilterSeed &seed);
// The values of one kind as the filter menus compare them (shells lower-cased, statuses as
// decimal codes).
QSet<QString> selectedTokenValues(SearchToken::Kind kind, const std::vector<SearchToken> &tokens);

// A status token for an exit code: its decimal text, labelled "success" for 0.
SearchToken statusToken(qint64 code);

} // namespace CommandSearch
