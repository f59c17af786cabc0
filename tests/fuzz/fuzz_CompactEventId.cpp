// The timeline's compact event ids: any text the service sends as an id reads back as itself
// after every copy and move, and two ids are equal exactly when their texts are.
#include "Stores/Timeline/CompactText.h"

#include <QString>

#include <cstdint>
#include <utility>

namespace {

void expect(bool condition)
{
    if (!condition)
        __builtin_trap();
}

// The first byte chooses how the rest reads as text: Latin-1 (ASCII ids and UUIDs), UTF-8, or
// UTF-16 (every QChar, unpaired surrogates included).
QString textOf(const char *bytes, qsizetype size, char mode)
{
    switch (mode % 3) {
    case 0:
        return QString::fromLatin1(bytes, size);
    case 1:
        return QString::fromUtf8(bytes, size);
    default:
        return QString(reinterpret_cast<const QChar *>(bytes), size / 2);
    }
}

void checkOne(const QString &text)
{
    const CompactText compact(text);
    expect(compact.toString() == text);
    expect(compact.isEmpty() == text.isEmpty());
    // A detached copy of the characters makes the same value.
    expect(compact == CompactText(QString(text.constData(), text.size())));

    CompactText copy(compact);
    expect(copy == compact && copy.toString() == text);
    CompactText moved(std::move(copy));
    expect(moved.toString() == text);
    CompactText assigned(QStringLiteral("gen-1"));
    assigned = compact;
    expect(assigned.toString() == text);
    CompactText moveAssigned(QString(40, u'x'));
    moveAssigned = std::move(assigned);
    expect(moveAssigned.toString() == text);
    const CompactText &alias = moveAssigned;
    moveAssigned = alias;
    expect(moveAssigned.toString() == text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    const char *bytes = reinterpret_cast<const char *>(data);
    // The second byte splits the rest into two ids, compared with each other as well.
    const qsizetype rest = qsizetype(size) - 2;
    const qsizetype split = qsizetype(uint8_t(bytes[1])) % (rest + 1);
    const QString first = textOf(bytes + 2, split, bytes[0]);
    const QString second = textOf(bytes + 2 + split, rest - split, bytes[0]);
    checkOne(first);
    checkOne(second);
    expect((CompactText(first) == CompactText(second)) == (first == second));
    expect((CompactText(first) == CompactText(first.toUpper())) == (first == first.toUpper()));
    return 0;
}
