#pragma once

#include <QString>

#include <optional>
#include <set>
#include <vector>

// One filter criterion of a tokenized search field (one project, one host, ...).
struct SearchToken
{
    enum class Kind { Project, Host, Program, Shell, Status };

    Kind kind = Kind::Project;
    // The criterion as the filter uses it.
    QString value;
    // What the user sees instead of the value; none for tokens typed by the user.
    std::optional<QString> label;

    static std::vector<Kind> allKinds();
    static QString rawValue(Kind kind);
    // Exact (case-sensitive) match of a raw value.
    static std::optional<Kind> kindFromRawValue(const QString &raw);
    static QString systemImage(Kind kind);

    // "<kind>:<value>"; the label takes no part in identity.
    QString id() const;
    // "<kind>:<label or value>".
    QString displayText() const;

    bool operator==(const SearchToken &) const = default;
};

// The free text and the typed tokens of one screen's search field, with the screen's conflict
// rules. A value owned by the screen as view state.
struct TokenizedSearchState
{
    QString text;
    std::vector<SearchToken> tokens;
    // At most one of these kinds present at a time.
    std::set<SearchToken::Kind> exclusiveKinds;
    // At most one token of each of these kinds.
    std::set<SearchToken::Kind> singleValueKinds;

    // Adds the token at the end, after removing the same token and every token it conflicts with.
    void insert(const SearchToken &token);
    QStringList values(SearchToken::Kind kind) const;
    // Turns "key:value" words of the text into tokens (through insert) and keeps the others.
    void commitText();
    // Removes the last token (Backspace in an empty field); false when there is none.
    bool removeLastToken();

    bool operator==(const TokenizedSearchState &) const = default;
};
