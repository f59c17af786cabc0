#pragma once

#include "CommandsTable.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <vector>

// Gathers the selected commands' lines for the clipboard, one a line in list order. A long
// selection is gathered a slice of rows per pass of the event loop, so that no pass holds the
// GUI thread for longer than a frame: the rows belong to the GUI thread (an appended page moves
// a vector's rows, a refresh frees them), so a worker could read them only through a copy made
// here, which is the work itself. Owned by the commands view, which cancels it when the rows
// change under it.
class CommandsSelectionCopy : public QObject
{
    Q_OBJECT

public:
    // About a millisecond of the GUI thread's time in a Release build.
    static constexpr int kRowsPerPass = 20000;
    // The lines' length is added up first, this many rows a pass.
    static constexpr int kRowsMeasuredPerPass = 100000;

    CommandsSelectionCopy(const CommandsTableModel &model, std::vector<CommandsTable::RowSpan> spans,
                          QObject *parent = nullptr);

    qsizetype total() const { return m_total; }
    qsizetype done() const { return m_taken.done; }
    bool isRunning() const { return m_passes.isActive(); }

    // Gathers the first slice now, a longer selection the rest in later passes; `finished`
    // follows the last.
    void start();
    // Stops where it is: `finished` is not announced.
    void cancel();

Q_SIGNALS:
    // After each pass but the last.
    void progressed();
    void finished(const QString &text);

private:
    void gatherSlice();
    // Where a walk over the selected rows has come to: a span, a row in it, the rows walked.
    struct Cursor
    {
        std::size_t span = 0;
        int row = 0;
        qsizetype done = 0;
    };
    // Hands the command of each of the next `count` rows from `cursor` on to `take`.
    template<typename Take>
    void walk(Cursor &cursor, qsizetype count, Take &&take) const;

    const CommandsTableModel &m_model;
    std::vector<CommandsTable::RowSpan> m_spans;
    qsizetype m_total = 0;
    Cursor m_measured;
    qsizetype m_length = 0;
    Cursor m_taken;
    QString m_text;
    QTimer m_passes;
};
