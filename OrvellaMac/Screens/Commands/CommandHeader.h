#pragma once

#include "Stores/Commands/CommandDetail.h"

#include <QWidget>

class CodeBlock;
class QLabel;

// The heading block of one command, on the detail page and in the inspector: the outcome, the
// run time (and the start when asked), the command line in a code box and, when it differs,
// the line as typed before alias expansion.
class CommandHeader : public QWidget
{
    Q_OBJECT

public:
    CommandHeader(const CommandDetail &command, int maxHeight, bool showsStart, QWidget *parent = nullptr);

    CodeBlock *commandBlock() const { return m_command; }
    // Null when the command has no distinct original.
    CodeBlock *originalBlock() const { return m_original; }
    QLabel *startLabel() const { return m_start; }

    // The start as the page subtitle and the header show it: month, day, year, hour and minute.
    static QString startText(const CommandDetail &command, const QLocale &locale = QLocale());

private:
    CodeBlock *m_command;
    CodeBlock *m_original = nullptr;
    QLabel *m_start = nullptr;
};
