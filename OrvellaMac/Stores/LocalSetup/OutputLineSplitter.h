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

    explicit OutputLineSplitter(Emit emit);

    void append(const QByteArray &bytes);
    // Delivers a trailing partial line as if it had ended with a line feed.
    void flush();

    // A line without control characters and escape sequences: tabs become spaces, trailing
    // spaces go, any other text stays.
    static QString cleanLine(QStringView text);

private:
    void emitLine(const QByteArray &bytes, bool endsWithCarriageReturn);

    Emit m_emit;
    QByteArray m_pending;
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
