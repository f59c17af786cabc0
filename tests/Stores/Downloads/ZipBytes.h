#pragma once

#include <QByteArray>

// Small zip archives built byte by byte, for the tests of what counts as a whole export.
namespace ZipBytes {

inline QByteArray little(quint64 value, int width)
{
    QByteArray bytes;
    for (int i = 0; i < width; ++i)
        bytes.append(char((value >> (8 * i)) & 0xff));
    return bytes;
}

// The bytes of one stored entry named "a.txt" holding `content`.
inline QByteArray localEntry(const QByteArray &content)
{
    return "PK\x03\x04" + little(20, 2) + little(0, 2) + little(0, 2) + little(0, 4) + little(0, 4)
           + little(content.size(), 4) + little(content.size(), 4) + little(5, 2) + little(0, 2) + "a.txt" + content;
}

// An archive of `entries` stored copies of `content`, with its comment, and with zip64 end
// records when asked.
inline QByteArray archive(const QByteArray &content, int entries = 1, const QByteArray &comment = {},
                          bool zip64 = false)
{
    QByteArray zip;
    QByteArray directory;
    for (int i = 0; i < entries; ++i) {
        const quint64 offset = quint64(zip.size());
        zip += localEntry(content);
        directory += "PK\x01\x02" + little(20, 2) + little(20, 2) + little(0, 2) + little(0, 2) + little(0, 4)
                     + little(0, 4) + little(content.size(), 4) + little(content.size(), 4) + little(5, 2)
                     + little(0, 2) + little(0, 2) + little(0, 2) + little(0, 2) + little(0, 4) + little(offset, 4)
                     + "a.txt";
    }
    const quint64 directoryOffset = quint64(zip.size());
    zip += directory;
    if (zip64) {
        const quint64 recordOffset = quint64(zip.size());
        zip += "PK\x06\x06" + little(44, 8) + little(45, 2) + little(45, 2) + little(0, 4) + little(0, 4)
               + little(entries, 8) + little(entries, 8) + little(directory.size(), 8) + little(directoryOffset, 8);
        zip += "PK\x06\x07" + little(0, 4) + little(recordOffset, 8) + little(1, 4);
        return zip + "PK\x05\x06" + little(0, 2) + little(0, 2) + little(0xffff, 2) + little(0xffff, 2)
               + little(0xffffffff, 4) + little(0xffffffff, 4) + little(comment.size(), 2) + comment;
    }
    return zip + "PK\x05\x06" + little(0, 2) + little(0, 2) + little(entries, 2) + little(entries, 2)
           + little(directory.size(), 4) + little(directoryOffset, 4) + little(comment.size(), 2) + comment;
}

} // namespace ZipBytes
