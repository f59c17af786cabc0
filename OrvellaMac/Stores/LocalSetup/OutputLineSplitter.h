#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

// One cleaned line of a child's output. `replacesPrevious` is set when the line before it ended
// with a carriage return (a progress bar redrawing itself), so this one overwrites it.
struct OutputLine
{
    QString text;
    bool replacesPrevious = false;
    bool operator==(const OutputLine &) const = default;
};

// Cuts a child's merged output into cleaned lines as the bytes arrive. One per run, owned by
// the run; it is not thread-safe (the runner feeds it on the GUI thread).
class OutputLineSplitter
{
public:
    using Emit = std::function<void(const OutputLine &)>;

    // A line keeps its first bytes up to this bound (cut before a character that would straddle
    // it); the rest up to its end is dropped.
    static constexpr qsizetype maxLineBytes = 16 * 1024;

    explicit OutputLineSplitter(Emit emit);

    // Looks at each byte once, however the output is cut into reads.
    void append(const QByteArray &bytes);
    // Delivers a trailing partial line as if it had ended with a line feed.
    void flush();

    // A line without control characters and escape sequences: tabs become spaces, trailing
    // spaces go, any other text stays.
    static QString cleanLine(QStringView text);

private:
    void keep(QByteArrayView bytes);
    void emitLine(const QByteArray &bytes, bool endsWithCarriageReturn);

    Emit m_emit;
    // The unfinished line's bytes, at most maxLineBytes.
    QByteArray m_pending;
    // The unfinished line reached the bound: its bytes up to its end are dropped.
    bool m_lineIsFull = false;
    bool m_lineIsOpen = false;
};

// The whole output of a run as text, a replacing line overwriting the last one.
class CollectedOutput
{
public:
    void append(const OutputLine &line);
    const QStringList &lines() const { return m_lines; }

private:
    QStringList m_lines;
};
