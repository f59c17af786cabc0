#pragma once

#include <QFrame>

#include <optional>

class CopyButton;
class QLabel;
class QTextEdit;
class QToolButton;
class ShellSyntaxHighlighter;

// A multi-line text in a framed monospaced box under a header with the line count, a wrap
// toggle and a copy button. Shell text is coloured; the box grows with its text up to an
// optional height and scrolls beyond it.
class CodeBlock : public QFrame
{
    Q_OBJECT

public:
    enum class Language { bash, plain };

    CodeBlock(QString code, Language language, std::optional<int> maxHeight = std::nullopt, QWidget *parent = nullptr);

    QString code() const { return m_code; }
    // Shows other code in the same block (an inspector handed the next item); the wrap choice stays.
    void setCode(const QString &code);
    qsizetype lineCount() const;
    bool wraps() const;
    QTextEdit *textArea() const { return m_text; }

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();
    void setWraps(bool wraps);
    void fitTextHeight();

    QString m_code;
    std::optional<int> m_maxHeight;
    QLabel *m_lineCount = nullptr;
    QToolButton *m_wrapToggle = nullptr;
    CopyButton *m_copyButton = nullptr;
    QTextEdit *m_text = nullptr;
    ShellSyntaxHighlighter *m_highlighter = nullptr;
    // Whether the text area has had a width from a layout yet.
    bool m_laidOut = false;
};

// One shell command on one line, cut in the middle where it does not fit, with an optional
// caption above and an icon-only copy button beside it.
class CopyableCommand : public QFrame
{
    Q_OBJECT

public:
    CopyableCommand(QString command, std::optional<QString> title, bool showsBackground, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    bool m_showsBackground;
    CopyButton *m_copyButton;
};
