#pragma once

#include <QHash>
#include <QLocale>
#include <QString>
#include <QWidget>

class CodeBlock;
class InspectorPane;
class QVBoxLayout;

// The common frame of the turn, event and tool-call inspectors: it holds the pane built for
// the current item and swaps it for the next item of the same kind, carrying each code block's
// wrap choice (by the block's name) over to the block of the same name.
class InspectorPage : public QWidget
{
    Q_OBJECT

public:
    InspectorPane *pane() const { return m_pane; }

protected:
    InspectorPage(const QLocale &locale, QWidget *parent);

    // A pane for the next item; remembers the wrap choices of the shown pane's code blocks
    // first, so the new pane's blocks take them. Add sections, then show it with setPane.
    InspectorPane *newPane(QWidget *header);
    // Shows the pane in place of the previous one.
    void setPane(InspectorPane *pane);
    // A code block of the item's input or output, named so its wrap choice carries over.
    CodeBlock *makeCodeBlock(const QString &name, const QString &text);
    const QLocale &locale() const { return m_locale; }

private:
    QLocale m_locale;
    QVBoxLayout *m_layout;
    InspectorPane *m_pane = nullptr;
    QHash<QString, bool> m_wraps;
};
