/*
 * Cuts text into user-perceived characters, then walks them once. At each position it tries a
 * comment, string, variable, word, number and operator in that order, and falls back to one plain
 * character. Every branch consumes at least one character, and adjacent runs of one type are
 * merged, so joined tokens give back the input. A flag records whether the current command already
 * had its command word; `;`, `|`, `&` and newlines clear it. `color` maps each type to a fixed
 * colour, the secondary colour, or none.
 */
#include "UI/BashSyntaxHighlighter.h"

#include <QSet>
#include <QTextBoundaryFinder>

namespace BashSyntaxHighlighter {
namespace {

const QSet<QString> &keywords()
{
    static const QSet<QString> set {
        QStringLiteral("if"),     QStringLiteral("then"),     QStringLiteral("else"),   QStringLiteral("elif"),
        QStringLiteral("fi"),     QStringLiteral("for"),      QStringLiteral("while"),  QStringLiteral("until"),
        QStringLiteral("do"),     QStringLiteral("done"),     QStringLiteral("case"),   QStringLiteral("esac"),
        QStringLiteral("in"),     QStringLiteral("select"),   QStringLiteral("function"), QStringLiteral("return"),
        QStringLiteral("break"),  QStringLiteral("continue"), QStringLiteral("local"),  QStringLiteral("export"),
        QStringLiteral("source"), QStringLiteral("alias"),    QStringLiteral("unset"),  QStringLiteral("true"),
        QStringLiteral("false"),
    };
    return set;
}

// Characters are classified by their first code point, joining a surrogate pair. An `e` with a
// combining accent counts as the letter `e`; an empty string gives 0.
char32_t firstScalar(const QString &character)
{
    if (character.isEmpty())
        return 0;
    if (character.size() >= 2 && character.at(0).isHighSurrogate() && character.at(1).isLowSurrogate())
        return QChar::surrogateToUcs4(character.at(0), character.at(1));
    return character.at(0).unicode();
}

bool isLetter(const QString &c) { return QChar::isLetter(firstScalar(c)); }
bool isNumber(const QString &c) { return QChar::isNumber(firstScalar(c)); }
// A word must start with a letter or `_`, but may continue with digits, `-` and `.`, so `git-lfs`
// and `file.txt` are single words.
bool isWordPart(const QString &c)
{
    return isLetter(c) || isNumber(c) || c == QLatin1String("_") || c == QLatin1String("-") || c == QLatin1String(".");
}
bool isNewline(const QString &c)
{
    // `\r\n` is listed as one entry because the grapheme split keeps it as one character.
    static const QSet<QString> breaks {QStringLiteral("\n"), QStringLiteral("\r"), QStringLiteral("\r\n"),
                                       QStringLiteral("\v"), QStringLiteral("\f"), QString(QChar(0x85)),
                                       QString(QChar(0x2028)), QString(QChar(0x2029))};
    return breaks.contains(c);
}
bool isWhitespace(const QString &c) { return isNewline(c) || QChar::isSpace(firstScalar(c)); }

class Tokenizer
{
public:
    explicit Tokenizer(const QStringList &chars) : m_chars(chars) {}

    QList<Token> run()
    {
        while (m_pos < m_chars.size()) {
            if (!(comment() || string() || variable() || word() || number() || op()))
                other();
        }
        return m_tokens;
    }

private:
    const QString &at(qsizetype i) const { return m_chars.at(i); }
    bool has(qsizetype i) const { return i < m_chars.size(); }

    // Joins the characters from the current position up to `end`, extends the last token if it has
    // the same type, and moves the position to `end`. Two adjacent quoted strings therefore come
    // out as one string token.
    void push(qsizetype end, TokenType type)
    {
        const QString text = m_chars.mid(m_pos, end - m_pos).join(QString());
        if (!m_tokens.isEmpty() && m_tokens.last().type == type)
            m_tokens.last().text += text;
        else
            m_tokens.append({text, type});
        m_pos = end;
    }

    bool comment()
    {
        if (at(m_pos) != QLatin1String("#"))
            return false;
        // `#` starts a comment only at the start or after whitespace, `;`, `&` or `|`. In `a#b`
        // the `#` follows `a`, so it falls through to a plain character.
        if (m_pos > 0) {
            const QString &before = at(m_pos - 1);
            if (!isWhitespace(before) && before != QLatin1String(";") && before != QLatin1String("&")
                && before != QLatin1String("|"))
                return false;
        }
        qsizetype end = m_pos;
        // Stops before the newline so that `other()` consumes it and clears the command flag.
        while (has(end) && !isNewline(at(end)))
            ++end;
        push(end, TokenType::comment);
        return true;
    }

    bool string()
    {
        const QString quote = at(m_pos);
        if (quote != QLatin1String("'") && quote != QLatin1String("\""))
            return false;
        // Single quotes have no escapes. Inside double quotes a backslash also takes the next
        // character, so `"a\"b"` stays one string. An unclosed quote runs to the end of the text.
        const bool escapes = quote == QLatin1String("\"");
        qsizetype end = m_pos + 1;
        while (has(end)) {
            if (escapes && at(end) == QLatin1String("\\") && has(end + 1)) {
                end += 2;
                continue;
            }
            if (at(end++) == quote)
                break;
        }
        push(end, TokenType::string);
        return true;
    }

    bool variable()
    {
        // A `$` as the last character is not a variable.
        if (at(m_pos) != QLatin1String("$") || !has(m_pos + 1))
            return false;
        const QString &next = at(m_pos + 1);
        qsizetype end = m_pos + 2;
        // `${...}` runs to the closing brace inclusive, or to the end if the brace is missing.
        if (next == QLatin1String("{")) {
            while (has(end) && at(end) != QLatin1String("}"))
                ++end;
            if (has(end))
                ++end;
        } else if (isLetter(next) || next == QLatin1String("_")) {
            while (has(end) && (isLetter(at(end)) || isNumber(at(end)) || at(end) == QLatin1String("_")))
                ++end;
        } else if (!(next.size() == 1 && next.at(0).isDigit()) && !QStringLiteral("?#$@!*").contains(next)) {
            return false;
        }
        push(end, TokenType::variable);
        return true;
    }

    bool word()
    {
        if (!isLetter(at(m_pos)) && at(m_pos) != QLatin1String("_"))
            return false;
        qsizetype end = m_pos + 1;
        while (has(end) && isWordPart(at(end)))
            ++end;
        const QString text = m_chars.mid(m_pos, end - m_pos).join(QString());
        TokenType type = TokenType::plain;
        // Keywords are matched on the whole word. Otherwise the first word since the last
        // separator is the command: in `ls dir; cd x` the words `ls` and `cd` are commands, and
        // `dir` and `x` are plain. A keyword also sets the flag.
        if (keywords().contains(text))
            type = TokenType::keyword;
        else if (!m_commandSeen)
            type = TokenType::command;
        if (type != TokenType::plain)
            m_commandSeen = true;
        push(end, type);
        return true;
    }

    bool number()
    {
        // Digits right after a letter are already taken by `word()`, so `x1` stays one word.
        // `isNumber` also accepts non-ASCII digits.
        qsizetype end = m_pos;
        while (has(end) && isNumber(at(end)))
            ++end;
        if (end == m_pos)
            return false;
        push(end, TokenType::number);
        return true;
    }

    bool op()
    {
        const QString &c = at(m_pos);
        const bool doubled = has(m_pos + 1) && at(m_pos + 1) == c;
        // `|` and `&` clear the flag, so the next word is a command again. They then share the
        // doubled check with `>` and `<`, which takes `||`, `&&` and `>>` as one operator.
        if (c == QLatin1String("|") || c == QLatin1String("&")) {
            m_commandSeen = false;
        } else if (c == QLatin1String(";")) {
            m_commandSeen = false;
            push(m_pos + 1, TokenType::op);
            return true;
        } else if (c != QLatin1String(">") && c != QLatin1String("<")) {
            return false;
        }
        push(m_pos + (doubled ? 2 : 1), TokenType::op);
        return true;
    }

    // Reached for any character no branch accepts, which guarantees progress.
    void other()
    {
        if (isNewline(at(m_pos)))
            m_commandSeen = false;
        push(m_pos + 1, TokenType::plain);
    }

    // A reference: the list must outlive `run()`. `tokenize` builds and runs the tokenizer within
    // one expression.
    const QStringList &m_chars;
    QList<Token> m_tokens;
    qsizetype m_pos = 0;
    bool m_commandSeen = false;
};

} // namespace

QStringList characters(const QString &text)
{
    QStringList result;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    // Each piece spans from one grapheme boundary to the next, so the pieces joined give the text.
    for (qsizetype next = finder.toNextBoundary(); next != -1; next = finder.toNextBoundary()) {
        result.append(text.mid(start, next - start));
        start = next;
    }
    return result;
}

QList<Token> tokenize(const QStringList &chars)
{
    return Tokenizer(chars).run();
}

QList<Token> highlight(const QString &text)
{
    // Empty text returns early, before any boundary search.
    if (text.isEmpty())
        return {};
    return tokenize(characters(text));
}

std::optional<DualColor> color(TokenType type)
{
    // Colours are fixed RGB values wrapped in a `DualColor`.
    auto rgb = [](double r, double g, double b) { return DualColor::fixed(QColor::fromRgbF(float(r), float(g), float(b))); };
    switch (type) {
    case TokenType::plain:
        return std::nullopt;
    case TokenType::comment:
    case TokenType::op:
        // Comments and operators share the secondary colour; variables and numbers share one
        // colour further down.
        return VisualColors::secondary();
    case TokenType::string:
        return rgb(0.8, 0.4, 0.2);
    case TokenType::keyword:
        return rgb(0.65, 0.2, 0.75);
    case TokenType::variable:
    case TokenType::number:
        return rgb(0.2, 0.55, 0.85);
    case TokenType::command:
        return rgb(0.1, 0.5, 0.3);
    }
    // Reached only for a value outside the listed enumerators.
    return std::nullopt;
}

} // namespace BashSyntaxHighlighter
