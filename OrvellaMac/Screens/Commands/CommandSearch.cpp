/*
 * Turns the commands search field and its tokens into suggestions and a query, and back.
 * suggestions builds candidates from top commands, hosts, fixed shells and exit codes, drops those
 * already entered or of another kind, and keeps the first twelve that match. normalizedToken,
 * query, searchState and seededSearchState convert between tokens, CommandsQuery and filter seeds,
 * with shells lowercased and status tokens rebuilt from their parsed codes.
 */
#include "CommandSearch.h"

#include "App/Navigation/FilterSeeds.h"

#include <QCoreApplication>

#include <algorithm>

namespace CommandSearch {

namespace {

// Candidates keep their order, so once twelve are found the later kinds, such as exit codes, are
// cut first.
constexpr qsizetype kMaxSuggestions = 12;

const QString &successLabel()
{
    // The label status tokens carry for code 0; statusToken gives no other code a label.
    static const QString label = QStringLiteral("success");
    return label;
}

// A whole decimal integer with an optional sign, within 64 bits.
std::optional<qint64> decimalInteger(const QString &text)
{
    if (text.isEmpty())
        return std::nullopt;
    // A lone sign such as "-" gives start == size and is rejected next.
    const qsizetype start = (text.at(0) == QLatin1Char('+') || text.at(0) == QLatin1Char('-')) ? 1 : 0;
    if (start == text.size())
        return std::nullopt;
    for (qsizetype i = start; i < text.size(); ++i) {
        // isDigit also accepts non-ASCII digits, which all lie above '9', so this keeps only 0-9.
        if (!text.at(i).isDigit() || text.at(i).unicode() > '9')
            return std::nullopt;
    }
    bool ok = false;
    // toLongLong fails on overflow, so twenty nines give no value.
    const qint64 value = text.toLongLong(&ok, 10);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

std::optional<QString> hostLabel(const QString &hostname, const HostList &hosts)
{
    const QString label = hostDisplayLabel(hostname, hosts);
    // A label equal to the hostname means the host has no distinct alias, and the token shows the
    // hostname alone.
    return label == hostname ? std::nullopt : std::optional<QString>(label);
}

std::vector<SearchToken> candidates(const QList<TopCommandData> &topCommands, const HostList &hosts)
{
    std::vector<SearchToken> result;
    for (const TopCommandData &top : topCommands)
        result.push_back({SearchToken::Kind::Program, top.command, std::nullopt});
    // A hostname listed twice yields one candidate, from its first entry.
    QSet<QString> seenHosts;
    for (const auto &host : hosts) {
        const QString hostname = host.hostname();
        if (seenHosts.contains(hostname))
            continue;
        seenHosts.insert(hostname);
        result.push_back({SearchToken::Kind::Host, hostname, hostLabel(hostname, hosts)});
    }
    for (const QString &shell : suggestedShells())
        result.push_back({SearchToken::Kind::Shell, shell, std::nullopt});
    for (qint64 code : suggestedExitCodes())
        result.push_back(statusToken(code));
    return result;
}

bool matches(const SearchToken &token, const QString &query)
{
    // The query is already lowercased, so a value or alias in any case matches.
    return token.value.toLower().contains(query) || (token.label && token.label->toLower().contains(query));
}

} // namespace

const std::vector<qint64> &suggestedExitCodes()
{
    static const std::vector<qint64> codes{0, 1, 2, 126, 127, 130, 137, 143};
    return codes;
}

const QStringList &suggestedShells()
{
    static const QStringList shells{QStringLiteral("zsh"), QStringLiteral("bash"), QStringLiteral("fish")};
    return shells;
}

// Text that is not a whole number is returned as it is; "137" gives "Exit 137 (killed)" and "3"
// gives "Exit 3".
QString exitStatusLabel(const QString &text)
{
    const std::optional<qint64> code = decimalInteger(text);
    if (!code)
        return text;
    switch (*code) {
    case 0: return QCoreApplication::translate("CommandSearch", "Success");
    case 1: return QCoreApplication::translate("CommandSearch", "Exit 1 (error)");
    case 2: return QCoreApplication::translate("CommandSearch", "Exit 2 (misuse)");
    case 126: return QCoreApplication::translate("CommandSearch", "Exit 126 (not executable)");
    case 127: return QCoreApplication::translate("CommandSearch", "Exit 127 (not found)");
    case 130: return QCoreApplication::translate("CommandSearch", "Exit 130 (interrupted)");
    case 137: return QCoreApplication::translate("CommandSearch", "Exit 137 (killed)");
    case 143: return QCoreApplication::translate("CommandSearch", "Exit 143 (terminated)");
    default: return QCoreApplication::translate("CommandSearch", "Exit %1").arg(*code);
    }
}

QString hostDisplayLabel(const QString &hostname, const HostList &hosts)
{
    for (const auto &host : hosts) {
        if (host.hostname() != hostname)
            continue;
        const QString alias = host.alias();
        // Only the first host with this name counts; an empty alias or one equal to the hostname
        // gives the hostname alone.
        if (!alias.isEmpty() && alias != hostname)
            return alias + QStringLiteral(" (") + hostname + QLatin1Char(')');
        return hostname;
    }
    return hostname;
}

std::vector<SearchToken> suggestions(const QString &text, const std::vector<SearchToken> &tokens,
                                     const QList<TopCommandData> &topCommands, const HostList &hosts)
{
    QString q = text.trimmed().toLower();
    qsizetype start = 0;
    // Leading colons are dropped, so "::shell:z" reads as "shell:z".
    while (start < q.size() && q.at(start) == QLatin1Char(':'))
        ++start;
    q = q.mid(start);

    std::optional<SearchToken::Kind> kindFilter;
    if (const qsizetype colon = q.indexOf(QLatin1Char(':')); colon >= 0) {
        // The part before the first colon filters by kind only when it names a kind; otherwise the
        // whole text, colon included, is the query. "shell:" lists every shell.
        if (const auto kind = SearchToken::kindFromRawValue(q.left(colon))) {
            kindFilter = kind;
            q = q.mid(colon + 1);
        }
    }
    // Blank text suggests nothing, but a bare kind prefix lists that kind.
    if (q.isEmpty() && !kindFilter)
        return {};

    QSet<QString> present;
    // Ids of tokens already entered, so a candidate is never suggested a second time.
    for (const SearchToken &token : tokens)
        present.insert(token.id());

    std::vector<SearchToken> result;
    // The candidates are built anew on each call, so moving them out is harmless.
    for (SearchToken &candidate : candidates(topCommands, hosts)) {
        if (present.contains(candidate.id()) || (kindFilter && candidate.kind != *kindFilter))
            continue;
        if (!q.isEmpty() && !matches(candidate, q))
            continue;
        result.push_back(std::move(candidate));
        if (qsizetype(result.size()) == kMaxSuggestions)
            break;
    }
    return result;
}

SearchToken normalizedToken(const SearchToken &token, const HostList &hosts)
{
    switch (token.kind) {
    case SearchToken::Kind::Status:
        // Status tokens are rebuilt from the parsed code, so code 0 regains its label; text that
        // does not parse stays as typed.
        if (const auto code = parseExitStatusToken(token.value))
            return statusToken(*code);
        return token;
    case SearchToken::Kind::Shell:
        return {token.kind, token.value.toLower(), std::nullopt};
    case SearchToken::Kind::Host:
        // The host label is worked out again against the current host list.
        return {token.kind, token.value, hostLabel(token.value, hosts)};
    case SearchToken::Kind::Program:
    case SearchToken::Kind::Project:
        break;
    }
    return token;
}

// Project tokens and status tokens whose value does not parse add nothing to the query; the text
// is passed through unchanged.
CommandsQuery query(const QString &text, const std::vector<SearchToken> &tokens)
{
    CommandsQuery result;
    result.text = text;
    for (const SearchToken &token : tokens) {
        switch (token.kind) {
        case SearchToken::Kind::Program: result.programs.append(token.value); break;
        case SearchToken::Kind::Host: result.hostnames.append(token.value); break;
        case SearchToken::Kind::Shell: result.shells.append(token.value.toLower()); break;
        case SearchToken::Kind::Status:
            if (const auto code = parseExitStatusToken(token.value))
                result.exitCodes.push_back(*code);
            break;
        case SearchToken::Kind::Project: break;
        }
    }
    return result;
}

// Tokens come out grouped by kind in this order, not in the order they were entered; host tokens
// carry no label here.
TokenizedSearchState searchState(const CommandsQuery &query)
{
    TokenizedSearchState state;
    state.text = query.text;
    for (const QString &program : query.programs)
        state.tokens.push_back({SearchToken::Kind::Program, program, std::nullopt});
    for (const QString &hostname : query.hostnames)
        state.tokens.push_back({SearchToken::Kind::Host, hostname, std::nullopt});
    for (const QString &shell : query.shells)
        state.tokens.push_back({SearchToken::Kind::Shell, shell, std::nullopt});
    for (qint64 code : query.exitCodes)
        state.tokens.push_back(statusToken(code));
    return state;
}

TokenizedSearchState seededSearchState(const CommandsFilterSeed &seed)
{
    TokenizedSearchState state;
    if (seed.program)
        state.insert({SearchToken::Kind::Program, *seed.program, std::nullopt});
    if (seed.host)
        state.insert({SearchToken::Kind::Host, *seed.host, std::nullopt});
    // Shells are lowercased as in query, so seeded tokens compare equal to typed ones.
    if (seed.shell)
        state.insert({SearchToken::Kind::Shell, seed.shell->toLower(), std::nullopt});
    if (seed.exitStatus)
        state.insert(statusToken(*seed.exitStatus));
    return state;
}

QSet<QString> selectedTokenValues(SearchToken::Kind kind, const std::vector<SearchToken> &tokens)
{
    QSet<QString> values;
    for (const SearchToken &token : tokens) {
        if (token.kind != kind)
            continue;
        // Values are kept in the form query uses: shells lowercased, status codes as the decimal
        // of their parsed code, and unparseable status tokens left out.
        if (kind == SearchToken::Kind::Shell) {
            values.insert(token.value.toLower());
        } else if (kind == SearchToken::Kind::Status) {
            if (const auto code = parseExitStatusToken(token.value))
                values.insert(QString::number(*code));
        } else {
            values.insert(token.value);
        }
    }
    return values;
}

SearchToken statusToken(qint64 code)
{
    // Only code 0 gets a label; every other code shows its number.
    return {SearchToken::Kind::Status, QString::number(code),
            code == 0 ? std::optional<QString>(successLabel()) : std::nullopt};
}

} // namespace CommandSearch
