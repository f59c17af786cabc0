#include "OutputLineSplitter.h"

#include <QStringDecoder>

#include <algorithm>
#include <utility>

namespace {

// Drops the UTF-8 character that the end of `bytes` cuts short, so that a line cut at the bound
// still decodes.
void dropCutCharacter(QByteArray &bytes)
{
    qsizetype lead = bytes.size();
    while (lead > 0 && bytes.size() - lead < 3 && (uchar(bytes.at(lead - 1)) & 0xc0) == 0x80)
        --lead;
    if (lead == 0)
        return;
    const uchar first = uchar(bytes.at(lead - 1));
    const qsizetype length = first >= 0xf0 ? 4 : first >= 0xe0 ? 3 : first >= 0xc0 ? 2 : 1;
    if (bytes.size() - (lead - 1) < length)
        bytes.truncate(lead - 1);
}

} // namespace

OutputLineSplitter::OutputLineSplitter(Emit emit)
    : m_emit(std::move(emit))
{
}

void OutputLineSplitter::append(const QByteArray &bytes)
{
    // Only the new bytes are searched: a long line arriving in small reads was once searched
    // from its start on every read.
    const auto isLineEnd = [](char c) { return c == '\r' || c == '\n'; };
    const auto begin = bytes.cbegin();
    auto start = begin;
    for (;;) {
        const auto end = std::find_if(start, bytes.cend(), isLineEnd);
        keep(QByteArrayView(bytes).sliced(start - begin, end - start));
        if (end == bytes.cend())
            return;
        m_lineIsFull = false;
        emitLine(std::exchange(m_pending, {}), *end == '\r');
        start = end + 1;
    }
}

void OutputLineSplitter::keep(QByteArrayView bytes)
{
    if (m_lineIsFull)
        return;
    const qsizetype room = maxLineBytes - m_pending.size();
    if (bytes.size() <= room) {
        m_pending.append(bytes);
        return;
    }
    m_pending.append(bytes.first(room));
    dropCutCharacter(m_pending);
    m_lineIsFull = true;
}

void OutputLineSplitter::flush()
{
    if (m_pending.isEmpty())
        return;
    const QByteArray line = std::exchange(m_pending, {});
    m_lineIsFull = false;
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
