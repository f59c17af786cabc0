#include "OutputLineSplitter.h"

#include <QStringDecoder>

OutputLineSplitter::OutputLineSplitter(Emit emit)
    : m_emit(std::move(emit))
{
}

void OutputLineSplitter::append(const QByteArray &bytes)
{
    m_pending.append(bytes);
    for (;;) {
        qsizetype end = -1;
        for (qsizetype i = 0; i < m_pending.size(); ++i) {
            if (m_pending.at(i) == '\r' || m_pending.at(i) == '\n') {
                end = i;
                break;
            }
        }
        if (end < 0)
            return;
        const bool carriageReturn = m_pending.at(end) == '\r';
        const QByteArray line = m_pending.left(end);
        m_pending.remove(0, end + 1);
        emitLine(line, carriageReturn);
    }
}

void OutputLineSplitter::flush()
{
    if (m_pending.isEmpty())
        return;
    const QByteArray line = m_pending;
    m_pending.clear();
    emitLine(line, false);
}

void OutputLineSplitter::emitLine(const QByteArray &bytes, bool endsWithCarriageReturn)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString decoded = decoder.decode(bytes);
    // A line that is not valid UTF-8 is dropped whole rather than shown half repaired.
    if (decoder.hasError())
        decoded.clear();
    const QString text = cleanLine(decoded);
    if (text.isEmpty()) {
        if (!endsWithCarriageReturn)
            m_lineIsOpen = false;
        return;
    }
    const bool replaces = m_lineIsOpen;
    m_lineIsOpen = endsWithCarriageReturn;
    m_emit(OutputLine{text, replaces});
}

namespace {

// Skips the escape sequence whose escape character stood just before `i`; returns the index
// after it.
qsizetype skipEscapeSequence(const QList<uint> &scalars, qsizetype i)
{
    const qsizetype n = scalars.size();
    if (i >= n)
        return i;
    if (scalars[i] == '[') {
        for (++i; i < n; ++i) {
            if (scalars[i] >= 64 && scalars[i] <= 126)
                return i + 1;
        }
        return n;
    }
    if (scalars[i] == ']') {
        for (++i; i < n; ++i) {
            if (scalars[i] == 7)
                return i + 1;
            if (scalars[i] == 27)
                return std::min(i + 2, n);
        }
        return n;
    }
    return i + 1;
}

} // namespace

QString OutputLineSplitter::cleanLine(QStringView text)
{
    const QList<uint> scalars = text.toUcs4();
    QList<uint> kept;
    kept.reserve(scalars.size());
    for (qsizetype i = 0; i < scalars.size();) {
        const uint c = scalars[i];
        if (c == 9) {
            kept.append(' ');
            ++i;
        } else if (c == 27) {
            i = skipEscapeSequence(scalars, i + 1);
        } else if (c < 32 || c == 127) {
            ++i;
        } else {
            kept.append(c);
            ++i;
        }
    }
    while (!kept.isEmpty() && kept.last() == ' ')
        kept.removeLast();
    return QString::fromUcs4(reinterpret_cast<const char32_t *>(kept.constData()), kept.size());
}

void CollectedOutput::append(const OutputLine &line)
{
    if (line.replacesPrevious && !m_lines.isEmpty())
        m_lines.last() = line.text;
    else
        m_lines.append(line.text);
}
