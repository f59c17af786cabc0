/*
 * Gives search tokens their kind names, ids and icon names, and keeps a search state's tokens
 * under conflict rules while turning typed key:value words into tokens. insert applies the rules,
 * and both commitText and the search field's insertToken go through it. Appending to tokens
 * directly skips them.
 */
#include "TokenizedSearchState.h"

#include <QStringList>

#include <algorithm>

std::vector<SearchToken::Kind> SearchToken::allKinds()
{
    // kindFromRawValue searches this list, so a kind left out of it is never parsed from text.
    return {Kind::Project, Kind::Host, Kind::Program, Kind::Shell, Kind::Status};
}

QString SearchToken::rawValue(Kind kind)
{
    switch (kind) {
    case Kind::Project: return QStringLiteral("project");
    case Kind::Host: return QStringLiteral("host");
    case Kind::Program: return QStringLiteral("program");
    case Kind::Shell: return QStringLiteral("shell");
    case Kind::Status: return QStringLiteral("status");
    }
    // Reached only for a value outside the enumerators, giving an empty name.
    return {};
}

std::optional<SearchToken::Kind> SearchToken::kindFromRawValue(const QString &raw)
{
    for (Kind kind : allKinds()) {
        if (rawValue(kind) == raw)
            return kind;
    }
    return std::nullopt;
}

QString SearchToken::systemImage(Kind kind)
{
    switch (kind) {
    case Kind::Project: return QStringLiteral("folder");
    case Kind::Host: return QStringLiteral("desktopcomputer");
    case Kind::Program: return QStringLiteral("terminal");
    case Kind::Shell: return QStringLiteral("chevron.right.square");
    case Kind::Status: return QStringLiteral("checkmark.circle");
    }
    return {};
}

QString SearchToken::id() const
{
    // The id uses the value, never the label, so tokens of equal kind and value match whatever
    // their labels.
    return rawValue(kind) + QLatin1Char(':') + value;
}

QString SearchToken::displayText() const
{
    // The shown text prefers the label and falls back to the value.
    return rawValue(kind) + QLatin1Char(':') + label.value_or(value);
}

void TokenizedSearchState::insert(const SearchToken &token)
{
    // Before appending, insert drops any token with the same id. If this kind takes one value, it
    // drops every token of that kind. If this kind is exclusive, it drops tokens of the other
    // exclusive kinds. The new token always ends up last.
    const bool single = singleValueKinds.contains(token.kind);
    const bool exclusive = exclusiveKinds.contains(token.kind);
    std::erase_if(tokens, [&](const SearchToken &existing) {
        return existing.id() == token.id() || (single && existing.kind == token.kind)
            || (exclusive && exclusiveKinds.contains(existing.kind) && existing.kind != token.kind);
    });
    tokens.push_back(token);
}

QStringList TokenizedSearchState::values(SearchToken::Kind kind) const
{
    QStringList result;
    for (const SearchToken &token : tokens) {
        if (token.kind == kind)
            result.append(token.value);
    }
    return result;
}

void TokenizedSearchState::commitText()
{
    QStringList kept;
    // Empty runs between spaces are skipped, so the kept text is rejoined with single spaces.
    // "Host:web01 deploy" gives a Host token "web01" and leaves "deploy"; "::host:a:b" gives a
    // Host token "a:b"; "host:" and "size:3" stay text.
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &word : words) {
        // Leading colons are empty pieces before the key; the first ':' after the key splits.
        qsizetype keyStart = 0;
        while (keyStart < word.size() && word.at(keyStart) == QLatin1Char(':'))
            ++keyStart;
        const qsizetype colon = word.indexOf(QLatin1Char(':'), keyStart + 1);
        // A word becomes a token only with a non-empty key and a non-empty value. The key is
        // matched without regard to case, and the value is kept as typed.
        if (keyStart < word.size() && colon > keyStart && colon + 1 < word.size()) {
            const QString key = word.mid(keyStart, colon - keyStart).toLower();
            if (const auto kind = SearchToken::kindFromRawValue(key)) {
                insert(SearchToken{*kind, word.mid(colon + 1), std::nullopt});
                continue;
            }
        }
        kept.append(word);
    }
    text = kept.join(QLatin1Char(' '));
}

bool TokenizedSearchState::removeLastToken()
{
    // Returning false when there are no tokens lets the field pass Backspace on to the edit.
    if (tokens.empty())
        return false;
    tokens.pop_back();
    return true;
}
