/*
 * Colours shell text by tokenizing the whole document with BashSyntaxHighlighter and caching each
 * non-plain token as a run with an absolute position. highlightBlock then clips each run to the
 * current block and formats only the overlap. setDark switches the colour variant and rehighlights
 * everything.
 */
#include "UI/ShellSyntaxHighlighter.h"

#include <QTextDocument>

ShellSyntaxHighlighter::ShellSyntaxHighlighter(QTextDocument *document)
    : QSyntaxHighlighter(document)
{
}

void ShellSyntaxHighlighter::setDark(bool isDark)
{
    if (m_isDark == isDark)
        return;
    m_isDark = isDark;
    rehighlight();
}

void ShellSyntaxHighlighter::refreshRuns()
{
    // The document's revision does not move when its undo stack is off (setPlainText), so
    // the text itself tells whether the runs are current.
    const QString text = document() ? document()->toPlainText() : QString();
    // Also requires runs to exist, so a text holding only plain tokens is tokenized again for each
    // block.
    if (text == m_text && !m_runs.isEmpty())
        return;
    m_text = text;
    m_runs.clear();
    int position = 0;
    for (const auto &token : BashSyntaxHighlighter::highlight(text)) {
        const int length = int(token.text.size());
        // Plain tokens only advance the position and add no run.
        if (token.type != BashSyntaxHighlighter::TokenType::plain)
            m_runs.append({position, length, token.type});
        position += length;
    }
}

void ShellSyntaxHighlighter::highlightBlock(const QString &text)
{
    refreshRuns();
    const int blockStart = currentBlock().position();
    const int blockEnd = blockStart + int(text.size());
    for (const Run &run : std::as_const(m_runs)) {
        const int start = std::max(run.start, blockStart);
        // For example, a run at 5 of length 10 against a block spanning 8–12 gives start 8 and end
        // 12, which formats 4 characters from offset 0.
        const int end = std::min(run.start + run.length, blockEnd);
        if (start >= end)
            continue;
        if (const auto color = BashSyntaxHighlighter::color(run.type))
            setFormat(start - blockStart, end - start, color->resolved(m_isDark));
    }
}

#include "moc_ShellSyntaxHighlighter.cpp"
