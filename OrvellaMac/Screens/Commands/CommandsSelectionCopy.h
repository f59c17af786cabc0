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
    // Each slice is its own text: one text grown by every slice moved all it held at each
    // growth, tens of megabytes in one pass at a million rows. The slices are joined once all
    // are taken, about a megabyte a pass: the whole text is memory fresh from the system, whose
    // first write costs far more than the copy on a loaded machine.
    static constexpr qsizetype kCharactersJoinedPerPass = 500'000;

    CommandsSelectionCopy(const CommandsTableModel &model, std::vector<CommandsTable::RowSpan> spans,
                          QObject *parent = nullptr);

    qsizetype total() const { return m_total; }
    qsizetype done() const { return m_done; }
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
    void takeSlice();
    // Joins the slices taken, as many as a pass takes; whether all are joined into m_text.
    bool joinSlices();

    const CommandsTableModel &m_model;
    std::vector<CommandsTable::RowSpan> m_spans;
    std::size_t m_span = 0;
    int m_nextRow = 0;
    qsizetype m_total = 0;
    qsizetype m_done = 0;
    std::vector<QString> m_slices;
    std::size_t m_joined = 0;
    qsizetype m_length = 0;
    QString m_text;
    QTimer m_passes;
};
