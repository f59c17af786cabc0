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
    if (!document() || document()->revision() == m_revision)
        return;
    m_revision = document()->revision();
    m_runs.clear();
    int position = 0;
    for (const auto &token : BashSyntaxHighlighter::highlight(document()->toPlainText())) {
        const int length = int(token.text.size());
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
        const int end = std::min(run.start + run.length, blockEnd);
        if (start >= end)
            continue;
        if (const auto color = BashSyntaxHighlighter::color(run.type))
            setFormat(start - blockStart, end - start, color->resolved(m_isDark));
    }
}
