#pragma once

#include "Stores/Commands/CommandDetail.h"

#include <QWidget>

#include <optional>

class CapsuleBadge;
class CodeBlock;
class OutcomeBadge;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;

// The heading block of one command, on the detail page and in the inspector: the outcome, the
// run time (and the start when asked), the command line in a code box and, when it differs,
// the line as typed before alias expansion. The inspector hands the same header each command it
// shows.
class CommandHeader : public QWidget
{
    Q_OBJECT

public:
    CommandHeader(const CommandDetail &command, int maxHeight, bool showsStart, QWidget *parent = nullptr);

    // Shows another command in the same widgets.
    void setCommand(const CommandDetail &command);

    CodeBlock *commandBlock() const { return m_command; }
    // Null when the command has no distinct original.
    CodeBlock *originalBlock() const;
    QLabel *startLabel() const { return m_start; }

    // The start as the page subtitle and the header show it: month, day, year, hour and minute.
    static QString startText(const CommandDetail &command, const QLocale &locale = QLocale());

private:
    void setOutcome(qint64 code);
    void setOriginal(const std::optional<QString> &original);
    void makeOriginalBox();

    QHBoxLayout *m_status;
    QVBoxLayout *m_stack;
    OutcomeBadge *m_outcome = nullptr;
    CapsuleBadge *m_duration;
    CodeBlock *m_command;
    QWidget *m_originalBox = nullptr;
    CodeBlock *m_original = nullptr;
    QLabel *m_start = nullptr;
};
