#pragma once

#include <QString>

#include <cstdint>

// A text held in 24 bytes that reads back as the very text it was made from. Short ASCII texts
// (up to 23 characters) and canonical UUID texts (8-4-4-4-12 hex digits, all lowercase or all
// uppercase) live inside the value with no heap block; any other text keeps its QString's
// implicitly shared block. A timeline event holds one for the service's event id, and a session
// holds tens of thousands of events.
// One text has one form, so values compare by form and content without building their texts.
class CompactText
{
public:
    static constexpr int maxInlineLength = 23;

    CompactText() = default;
    CompactText(QString text); // NOLINT(google-explicit-constructor): stands in for a QString
    CompactText(const CompactText &other);
    CompactText(CompactText &&other) noexcept;
    CompactText &operator=(const CompactText &other);
    CompactText &operator=(CompactText &&other) noexcept;
    ~CompactText();

    // The text as given; an empty text reads back as a null QString.
    QString toString() const;
    bool isEmpty() const { return m_form == 0; }

    friend bool operator==(const CompactText &a, const CompactText &b);

private:
    // m_form: 0 to maxInlineLength is the length of an inline ASCII text; the other values below.
    enum Form : std::uint8_t { LowercaseUuid = 0x40, UppercaseUuid = 0x41, Shared = 0x80 };

    // The shared form's QString block header (null for static text), characters and size.
    struct SharedParts;
    void adopt(QString &&text);
    SharedParts sharedParts() const;
    void swap(CompactText &other) noexcept;

    // Inline: the characters, unused bytes zero. UUID: its 16 bytes, the rest zero. Shared: the
    // QString's block header and data pointers, then its size in the remaining 7 bytes.
    alignas(void *) unsigned char m_bytes[23] = {};
    std::uint8_t m_form = 0;
};

static_assert(sizeof(CompactText) == 24);
