#pragma once

#include <QStringList>
#include <QTextCharFormat>
#include <QWidget>

class CopyButton;
class QPlainTextEdit;

// The scrolling monospaced console of the set-up's log: commands ("$ " lines) in blue, their
// output in the secondary colour, on a rounded well of a fixed height, optionally with its own
// "Copy Log" button below. Its owner passes the lines with a revision; a new revision appends
// what was added (or redraws when lines were dropped) and scrolls to the last line.
class SetupLogConsole : public QWidget
{
    Q_OBJECT

public:
    SetupLogConsole(int height, bool showsCopyButton, QWidget *parent = nullptr);

    void setLines(const QStringList &lines, int revision);
    const QStringList &lines() const { return m_lines; }
    // The lines joined by single line feeds, as "Copy Log" copies them.
    QString text() const;
    QPlainTextEdit *textView() const { return m_text; }
    CopyButton *copyButton() const { return m_copy; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void redraw();
    // The document's first line goes into its empty first block.
    void appendLine(const QString &line, bool first);
    void scrollToEnd();
    QTextCharFormat lineFormat(const QString &line) const;

    QPlainTextEdit *m_text;
    CopyButton *m_copy = nullptr;
    QStringList m_lines;
    int m_revision = -1;
};
