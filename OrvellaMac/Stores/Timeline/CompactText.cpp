/*
 * Packs a QString into CompactText's 24 bytes in one of three forms picked at construction: inline
 * ASCII, a 16-byte UUID plus a case flag, or the QString's own shared block. The shared form keeps
 * the block header pointer, the characters pointer and a 7-byte size, and owns one reference on
 * the block. The copy constructor adds a reference, the destructor drops one, and moves and
 * assignments exchange raw bytes, so the count moves with them. Equality checks the form first,
 * then the bytes or, for a shared block, the characters.
 */
#include "CompactText.h"

#include <array>
#include <cstring>
#include <optional>
#include <utility>

namespace {

using TextBlock = QTypedArrayData<char16_t>; // the header of a QString's shared block

// Thirty-two hex digits plus four dashes.
constexpr qsizetype uuidLength = 36;
constexpr std::size_t headerOffset = 0;
// On a 64-bit build the header takes bytes 0–7, the characters pointer 8–15 and the size 16–22,
// which fills the 23 bytes before m_form.
constexpr std::size_t charsOffset = sizeof(void *);
constexpr std::size_t sizeOffset = 2 * sizeof(void *);
// Seven bytes hold any size below 2^56.
constexpr int sizeByteCount = 7;

struct CanonicalUuid
{
    std::array<unsigned char, 16> bytes{};
    bool uppercase = false;
};

// The dash positions of the 8-4-4-4-12 layout.
bool isUuidDash(qsizetype position)
{
    return position == 8 || position == 13 || position == 18 || position == 23;
}

// The 16 bytes of "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx" in hex digits of one case; none for any
// other text, mixed case included, since its bytes could not say which letters were which. A
// text without letters reads as lowercase, so that it has one form.
std::optional<CanonicalUuid> canonicalUuid(QStringView text)
{
    if (text.size() != uuidLength)
        return std::nullopt;
    CanonicalUuid uuid;
    bool lowercase = false;
    int nibble = 0;
    for (qsizetype i = 0; i < uuidLength; ++i) {
        const char16_t c = text[i].unicode();
        if (isUuidDash(i)) {
            if (c != u'-')
                return std::nullopt;
            continue;
        }
        int value = 0;
        if (c >= u'0' && c <= u'9') {
            value = c - u'0';
        } else if (c >= u'a' && c <= u'f') {
            value = c - u'a' + 10;
            lowercase = true;
        } else if (c >= u'A' && c <= u'F') {
            value = c - u'A' + 10;
            uuid.uppercase = true;
        } else {
            return std::nullopt;
        }
        // An even nibble fills the high half: "a3" gives 0xa0 | 0x3 = 0xa3. The bytes start at
        // zero, so OR-ing builds each byte.
        uuid.bytes[std::size_t(nibble / 2)] |= (nibble % 2 == 0) ? value << 4 : value;
        ++nibble;
    }
    // Rejected because toString would rebuild it in a single case and so not read back as given.
    if (lowercase && uuid.uppercase)
        return std::nullopt;
    return uuid;
}

QString uuidText(const unsigned char *bytes, bool uppercase)
{
    const char *digits = uppercase ? "0123456789ABCDEF" : "0123456789abcdef";
    QString text(uuidLength, Qt::Uninitialized);
    QChar *out = text.data();
    int nibble = 0;
    for (qsizetype i = 0; i < uuidLength; ++i) {
        if (isUuidDash(i)) {
            out[i] = u'-';
            continue;
        }
        const unsigned char byte = bytes[nibble / 2];
        out[i] = QLatin1Char(digits[(nibble % 2 == 0) ? byte >> 4 : byte & 0xf]);
        ++nibble;
    }
    return text;
}

bool fitsInline(QStringView text)
{
    // Each inline character takes one byte, so characters at 0x80 or above go to another form.
    if (text.size() > CompactText::maxInlineLength)
        return false;
    for (const QChar c : text) {
        if (c.unicode() >= 0x80)
            return false;
    }
    return true;
}

} // namespace

CompactText::CompactText(QString text)
{
    // A UUID text has 36 characters, more than 23, so it never fits inline. An empty text is
    // inline with m_form 0.
    if (fitsInline(text)) {
        for (qsizetype i = 0; i < text.size(); ++i)
            m_bytes[i] = static_cast<unsigned char>(text[i].unicode());
        m_form = std::uint8_t(text.size());
    } else if (const std::optional<CanonicalUuid> uuid = canonicalUuid(text)) {
        std::memcpy(m_bytes, uuid->bytes.data(), uuid->bytes.size());
        m_form = uuid->uppercase ? UppercaseUuid : LowercaseUuid;
    } else {
        adopt(std::move(text));
    }
}

struct CompactText::SharedParts
{
    TextBlock *header = nullptr;
    char16_t *chars = nullptr;
    qsizetype size = 0;
};

CompactText::CompactText(const CompactText &other)
    : m_form(other.m_form)
{
    std::memcpy(m_bytes, other.m_bytes, sizeof m_bytes);
    if (m_form == Shared) {
        // A null header needs no reference taken.
        if (TextBlock *header = sharedParts().header)
            header->ref();
    }
}

CompactText::CompactText(CompactText &&other) noexcept
{
    // This value starts as the empty inline form, so the swap leaves `other` empty and safe to
    // destroy.
    swap(other);
}

CompactText &CompactText::operator=(const CompactText &other)
{
    // Copy and swap: the copy's destructor releases what this value held before.
    CompactText copy(other);
    swap(copy);
    return *this;
}

CompactText &CompactText::operator=(CompactText &&other) noexcept
{
    CompactText taken(std::move(other));
    swap(taken);
    return *this;
}

CompactText::~CompactText()
{
    if (m_form == Shared) {
        // Adopts this value's reference and drops it, freeing the block when it was the last.
        const SharedParts parts = sharedParts();
        QString::DataPointer released(parts.header, parts.chars, parts.size);
    }
}

QString CompactText::toString() const
{
    switch (m_form) {
    case LowercaseUuid:
    case UppercaseUuid:
        // Rebuilds the dashes and digits in the case the text was given in.
        return uuidText(m_bytes, m_form == UppercaseUuid);
    case Shared: {
        const SharedParts parts = sharedParts();
        QString::DataPointer data(parts.header, parts.chars, parts.size);
        data.ref(); // the QString's own reference; this value keeps its one
        return QString(std::move(data));
    }
    default:
        break;
    }
    // The empty form reads as a null QString, not an empty one.
    if (m_form == 0)
        return QString();
    // For inline text, m_form is the length.
    return QString::fromLatin1(reinterpret_cast<const char *>(m_bytes), m_form);
}

bool operator==(const CompactText &a, const CompactText &b)
{
    if (a.m_form != b.m_form)
        return false;
    if (a.m_form != CompactText::Shared)
        return std::memcmp(a.m_bytes, b.m_bytes, sizeof a.m_bytes) == 0;
    const CompactText::SharedParts aParts = a.sharedParts();
    const CompactText::SharedParts bParts = b.sharedParts();
    // Two separate blocks can hold equal text, so the characters are compared.
    return QStringView(aParts.chars, aParts.size) == QStringView(bParts.chars, bParts.size);
}

// Takes a reference of its own on the text's block, which `text` then drops as it goes: the
// block lives on with this value.
void CompactText::adopt(QString &&text)
{
    QString::DataPointer &data = text.data_ptr();
    TextBlock *header = data.d_ptr();
    char16_t *chars = data.data();
    std::memcpy(m_bytes + headerOffset, &header, sizeof header);
    std::memcpy(m_bytes + charsOffset, &chars, sizeof chars);
    const auto size = quint64(data.size);
    // The size is stored low byte first.
    for (int i = 0; i < sizeByteCount; ++i)
        m_bytes[sizeOffset + std::size_t(i)] = static_cast<unsigned char>(size >> (8 * i));
    m_form = Shared;
    // The reference is taken after the parts are stored. The caller's `text` drops its own
    // reference when it is destroyed.
    data.ref();
}

CompactText::SharedParts CompactText::sharedParts() const
{
    SharedParts parts;
    std::memcpy(&parts.header, m_bytes + headerOffset, sizeof parts.header);
    std::memcpy(&parts.chars, m_bytes + charsOffset, sizeof parts.chars);
    quint64 size = 0;
    for (int i = 0; i < sizeByteCount; ++i)
        size |= quint64(m_bytes[sizeOffset + std::size_t(i)]) << (8 * i);
    parts.size = qsizetype(size);
    return parts;
}

void CompactText::swap(CompactText &other) noexcept
{
    // Exchanging the raw bytes moves any shared reference with them, with no change to the count.
    std::swap(m_bytes, other.m_bytes);
    std::swap(m_form, other.m_form);
}
