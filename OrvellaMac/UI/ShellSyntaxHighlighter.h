#pragma once

#include "UI/BashSyntaxHighlighter.h"

#include <QList>
#include <QSyntaxHighlighter>

// Colours a text document holding shell commands by the runs of BashSyntaxHighlighter. The
// runs are cut from the whole document (a string may span lines) and applied line by line.
class ShellSyntaxHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT

public:
    explicit ShellSyntaxHighlighter(QTextDocument *document);

    void setDark(bool isDark);

protected:
    void highlightBlock(const QString &text) override;

private:
    struct Run
    {
        int start;
        int length;
        BashSyntaxHighlighter::TokenType type;
    };
    void refreshRuns();

    QList<Run> m_runs;
    QString m_text;
    bool m_isDark = false;
};
