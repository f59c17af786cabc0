/*
 * Turns the search screen's query into the service's CommandFilter and reads exit codes from
 * status tokens. isEmpty and commandFilter trim the text the same way, so text of only white space
 * counts as none in both.
 */
#include "CommandsQuery.h"

#include "Core/Narrowing.h"

bool CommandsQuery::isEmpty() const
{
    return text.trimmed().isEmpty() && programs.isEmpty() && hostnames.isEmpty() && shells.isEmpty()
        && exitCodes.empty();
}

OrvellaAPI::CommandFilter CommandsQuery::commandFilter() const
{
    OrvellaAPI::CommandFilter filter = emptyCommandFilter();
    filter.mainCommand = programs;
    filter.hostname = hostnames;
    filter.shell = shells;
    for (qint64 code : exitCodes) {
        // A code beyond 32 bits cannot travel as an Int; it matches no command anyway.
        if (const auto narrowed = narrowChecked<qint32>(code))
            filter.result.append(*narrowed);
    }
    // Two spaces, "ls -la" and a line break are sent as "ls -la".
    const QString trimmed = text.trimmed();
    if (!trimmed.isEmpty())
        filter.command = trimmed;
    return filter;
}

OrvellaAPI::CommandFilter emptyCommandFilter()
{
    return OrvellaAPI::CommandFilter{};
}

std::optional<qint64> parseExitStatusToken(const QString &text)
{
    const QString lower = text.toLower();
    if (lower == QLatin1String("success") || lower == QLatin1String("ok") || lower == QLatin1String("succeeded"))
        return 0;
    if (text.isEmpty())
        return std::nullopt;
    // The sign is optional: "-1" starts the digits at 1, while a lone "+" or "-" has no digits and
    // gives none.
    qsizetype digitsStart = (text.at(0) == QLatin1Char('+') || text.at(0) == QLatin1Char('-')) ? 1 : 0;
    if (digitsStart == text.size())
        return std::nullopt;
    // Only ASCII digits pass, with no trimming, so " 1" and "1.0" give none.
    for (qsizetype i = digitsStart; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            return std::nullopt;
    }
    // "+" is accepted by the digit check above; toLongLong takes it too and reports overflow.
    bool ok = false;
    const qint64 value = text.toLongLong(&ok, 10);
    // "99999999999999999999" passes the digit check but overflows 64 bits, so ok is false.
    if (!ok)
        return std::nullopt;
    return value;
}
