#pragma once

#include "UI/VisualColors.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The shell highlighter of code blocks: one left-to-right pass that cuts a command into typed
// runs of text. It never rejects input, and the runs joined give back the input exactly.
namespace BashSyntaxHighlighter {

enum class TokenType { plain, comment, string, keyword, variable, number, op, command };

struct Token
{
    QString text;
    TokenType type = TokenType::plain;

    bool operator==(const Token &) const = default;
};

// The text split into user-perceived characters (a letter with a combining mark is one).
QStringList characters(const QString &text);
// The runs of the characters; neighbouring runs of one type are merged.
QList<Token> tokenize(const QStringList &characters);
// The runs of the text; an empty text gives none.
QList<Token> highlight(const QString &text);
// The foreground colour of a type; none for plain text, which keeps the surrounding colour.
std::optional<DualColor> color(TokenType type);

} // namespace BashSyntaxHighlighter
