#include "InlineMarkdown.h"

#include "SessionSummaryText.h"

#include <QUrl>

#include <vector>

namespace InlineMarkdown {

namespace {

// One piece of the inline stream: finished markup, or an emphasis delimiter run still waiting
// for its partner. Tags found for a run are put before (closers) and after (openers) it.
struct Piece
{
    QString html;
    QChar delimiter;       // '*' or '_' for a run, null for markup
    int count = 0;         // characters of the run still unmatched
    bool canOpen = false;
    bool canClose = false;
    QString closingTags;   // emitted before the run's remaining characters
    QString openingTags;   // emitted after them
};

bool isPunctuationOrSpace(QChar c)
{
    return c.isNull() || c.isSpace() || c.isPunct() || c.isSymbol();
}

class Parser
{
public:
    Parser(const QString &text, const QColor &linkColor) : m_text(text), m_linkColor(linkColor) {}

    std::optional<QString> run(bool allowLinks)
    {
        while (m_pos < m_text.size()) {
            if (!step(allowLinks))
                return std::nullopt;
        }
        flushText();
        resolveEmphasis();
        QString html;
        for (const Piece &piece : m_pieces) {
            html += piece.closingTags;
            html += piece.delimiter.isNull() ? piece.html : QString(piece.count, piece.delimiter);
            html += piece.openingTags;
        }
        return html;
    }

private:
    bool step(bool allowLinks)
    {
        const QChar c = m_text.at(m_pos);
        if (c == QLatin1Char('\\') && m_pos + 1 < m_text.size() && m_text.at(m_pos + 1).isPunct()) {
            m_buffer += m_text.at(m_pos + 1);
            m_pos += 2;
            return true;
        }
        if (c == QLatin1Char('`'))
            return codeSpan();
        if (c == QLatin1Char('*') || c == QLatin1Char('_')) {
            delimiterRun(c);
            return true;
        }
        if (c == QLatin1Char('[') && allowLinks)
            return link();
        m_buffer += c;
        ++m_pos;
        return true;
    }

    bool codeSpan()
    {
        qsizetype run = 0;
        while (m_pos + run < m_text.size() && m_text.at(m_pos + run) == QLatin1Char('`'))
            ++run;
        const QString fence(run, QLatin1Char('`'));
        qsizetype search = m_pos + run;
        while (true) {
            const qsizetype close = m_text.indexOf(fence, search);
            if (close < 0)
                return false; // an unclosed code span
            qsizetype after = close + run;
            if (after < m_text.size() && m_text.at(after) == QLatin1Char('`')) {
                while (after < m_text.size() && m_text.at(after) == QLatin1Char('`'))
                    ++after;
                search = after;
                continue;
            }
            flushText();
            const QString code = m_text.mid(m_pos + run, close - m_pos - run);
            m_pieces.push_back(Piece{QStringLiteral("<code>") + code.toHtmlEscaped() + QStringLiteral("</code>")});
            m_pos = after;
            return true;
        }
    }

    void delimiterRun(QChar c)
    {
        qsizetype run = 0;
        while (m_pos + run < m_text.size() && m_text.at(m_pos + run) == c)
            ++run;
        const QChar before = m_pos > 0 ? m_text.at(m_pos - 1) : QChar();
        const QChar after = m_pos + run < m_text.size() ? m_text.at(m_pos + run) : QChar();
        const bool leftFlanking = !after.isNull() && !after.isSpace()
                                  && (!isPunctuationOrSpace(after) || isPunctuationOrSpace(before));
        const bool rightFlanking = !before.isNull() && !before.isSpace()
                                   && (!isPunctuationOrSpace(before) || isPunctuationOrSpace(after));
        Piece piece;
        piece.delimiter = c;
        piece.count = int(run);
        if (c == QLatin1Char('_')) {
            // snake_case stays as written.
            piece.canOpen = leftFlanking && (!rightFlanking || isPunctuationOrSpace(before));
            piece.canClose = rightFlanking && (!leftFlanking || isPunctuationOrSpace(after));
        } else {
            piece.canOpen = leftFlanking;
            piece.canClose = rightFlanking;
        }
        flushText();
        m_pieces.push_back(piece);
        m_pos += run;
    }

    bool link()
    {
        if (m_closingBracket.empty())
            matchBrackets();
        const qsizetype i = m_closingBracket[std::size_t(m_pos)];
        if (i < 0 || i + 1 >= m_text.size() || m_text.at(i + 1) != QLatin1Char('(')) {
            m_buffer += m_text.at(m_pos); // a bracket that opens no link
            ++m_pos;
            return true;
        }
        // The address ends at the parenthesis that balances the opening one.
        qsizetype close = i + 2;
        for (int open = 0; close < m_text.size(); ++close) {
            const QChar c = m_text.at(close);
            if (c == QLatin1Char('('))
                ++open;
            else if (c == QLatin1Char(')') && open-- == 0)
                break;
        }
        if (close >= m_text.size())
            return false; // "[label](" without its end
        const QString address = m_text.mid(i + 2, close - i - 2).trimmed();
        if (address.contains(QLatin1Char(' ')) || address.contains(QLatin1Char('\n')))
            return false; // titles and spaced addresses are not read
        const auto label = Parser(m_text.mid(m_pos + 1, i - m_pos - 1), m_linkColor).run(false);
        if (!label)
            return false;
        flushText();
        const QUrl url(address, QUrl::StrictMode);
        if (SessionSummaryText::isWebLink(url) && !url.host().isEmpty()) {
            const QString style = m_linkColor.isValid()
                                      ? QStringLiteral(" style=\"color: %1; text-decoration: none\"").arg(m_linkColor.name())
                                      : QString();
            m_pieces.push_back(Piece{QStringLiteral("<a href=\"") + url.toString(QUrl::FullyEncoded).toHtmlEscaped()
                                     + QStringLiteral("\"") + style + QStringLiteral(">") + *label
                                     + QStringLiteral("</a>")});
        } else {
            m_pieces.push_back(Piece{*label});
        }
        m_pos = close + 1;
        return true;
    }

    // The closing bracket of every opening one, in one pass over the text, so that a text of
    // many brackets that open no link is read in linear time. A backslash escapes the character
    // after it; a bracket closes the nearest one still open.
    void matchBrackets()
    {
        m_closingBracket.assign(std::size_t(m_text.size()), -1);
        std::vector<qsizetype> open;
        for (qsizetype i = 0; i < m_text.size(); ++i) {
            const QChar c = m_text.at(i);
            if (c == QLatin1Char('\\')) {
                ++i;
            } else if (c == QLatin1Char('[')) {
                open.push_back(i);
            } else if (c == QLatin1Char(']') && !open.empty()) {
                m_closingBracket[std::size_t(open.back())] = i;
                open.pop_back();
            }
        }
    }

    void flushText()
    {
        if (m_buffer.isEmpty())
            return;
        m_pieces.push_back(Piece{m_buffer.toHtmlEscaped()});
        m_buffer.clear();
    }

    // Pairs each closing run with the nearest open run of the same character, two characters
    // (strong) when both have two, else one (emphasis), until neither can match further. Runs
    // between a matched pair can no longer match across it, so they leave the open lists; each
    // run joins and leaves a list at most once.
    void resolveEmphasis()
    {
        std::vector<std::size_t> openStars;
        std::vector<std::size_t> openUnderscores;
        for (std::size_t index = 0; index < m_pieces.size(); ++index) {
            Piece &piece = m_pieces[index];
            if (piece.delimiter.isNull())
                continue;
            const bool star = piece.delimiter == QLatin1Char('*');
            std::vector<std::size_t> &same = star ? openStars : openUnderscores;
            std::vector<std::size_t> &other = star ? openUnderscores : openStars;
            while (piece.canClose && piece.count > 0 && !same.empty()) {
                const std::size_t opener = same.back();
                pair(m_pieces[opener], piece);
                if (m_pieces[opener].count == 0)
                    same.pop_back();
                while (!other.empty() && other.back() > opener)
                    other.pop_back();
            }
            if (piece.canOpen && piece.count > 0)
                same.push_back(index);
        }
    }

    static void pair(Piece &open, Piece &close)
    {
        while (open.count > 0 && close.count > 0) {
            const int used = open.count >= 2 && close.count >= 2 ? 2 : 1;
            const QString tag = used == 2 ? QStringLiteral("b") : QStringLiteral("i");
            open.count -= used;
            close.count -= used;
            open.openingTags.prepend(QLatin1Char('<') + tag + QLatin1Char('>'));
            close.closingTags.append(QStringLiteral("</") + tag + QLatin1Char('>'));
        }
    }

    const QString &m_text;
    QColor m_linkColor;
    qsizetype m_pos = 0;
    QString m_buffer;
    std::vector<Piece> m_pieces;
    std::vector<qsizetype> m_closingBracket; // by opening position, -1 for none
};

} // namespace

std::optional<QString> toHtml(const QString &markdown, const QColor &linkColor)
{
    const auto body = Parser(markdown, linkColor).run(true);
    if (!body)
        return std::nullopt;
    return QStringLiteral("<div style=\"white-space: pre-wrap\">") + *body + QStringLiteral("</div>");
}

} // namespace InlineMarkdown
