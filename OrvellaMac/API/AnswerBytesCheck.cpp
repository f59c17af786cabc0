/*
 * Scans an answer's raw JSON bytes once, front to back, to decide whether its "data" object
 * matches the selections closely enough to skip the parsed-object check. answer reads the
 * top-level object and hands "data" to object, which matches each key to a selection and passes
 * its value to value; value unwraps list levels and null, and namedValue tests scalars or recurses
 * into object. All steps share the cursor m_at, so each one starts where the last stopped, and any
 * mismatch returns false at once.
 */
#include "AnswerBytesCheck.h"

#include <cstring>

namespace OrvellaAPI {

namespace {

// Reads the bytes front to back; every step says false as soon as what follows is not what the
// selections allow, and never reads past the end.
class SelectionScanner
{
public:
    explicit SelectionScanner(QByteArrayView bytes) : m_at(bytes.data()), m_end(bytes.data() + bytes.size()) {}

    bool answer(std::span<const FieldSelection> selections)
    {
        // A second "data" member returns false rather than being checked as well.
        bool dataSeen = false;
        if (!take('{'))
            return false;
        // An empty top-level object has no "data", so it fails here.
        if (take('}'))
            return false;
        do {
            QByteArrayView name;
            if (!key(name))
                return false;
            if (name == "data") {
                // peek rather than take: object consumes the opening brace itself.
                if (dataSeen || !peek('{') || !object(selections))
                    return false;
                dataSeen = true;
            } else if (!skipValue()) {
                return false;
            }
        } while (take(','));
        if (!take('}'))
            return false;
        skipSpace();
        // Anything but white space after the closing brace makes the check fail.
        return dataSeen && m_at == m_end;
    }

private:
    void skipSpace()
    {
        while (m_at != m_end && (*m_at == ' ' || *m_at == '\n' || *m_at == '\r' || *m_at == '\t'))
            ++m_at;
    }

    bool peek(char c)
    {
        skipSpace();
        return m_at != m_end && *m_at == c;
    }

    bool take(char c)
    {
        if (!peek(c))
            return false;
        ++m_at;
        return true;
    }

    template<size_t N>
    bool literal(const char (&word)[N])
    {
        constexpr size_t length = N - 1;
        // The length test comes first, so memcmp never reads past m_end; "nul" at the very end
        // fails instead.
        if (size_t(m_end - m_at) < length || std::memcmp(m_at, word, length) != 0)
            return false;
        m_at += length;
        return true;
    }

    // A member's key and its colon; a key written with escapes is not read.
    bool key(QByteArrayView &name)
    {
        if (!take('"'))
            return false;
        const char *begin = m_at;
        // Stops at a backslash too, so an escaped key returns false and the parsed check takes
        // over.
        while (m_at != m_end && *m_at != '"' && *m_at != '\\')
            ++m_at;
        if (m_at == m_end || *m_at != '"')
            return false;
        name = QByteArrayView(begin, m_at - begin);
        ++m_at;
        return take(':');
    }

    // Past a string: its closing quote is the first one after an even run of backslashes.
    bool skipString()
    {
        const char *begin = ++m_at; // past the opening quote
        for (;;) {
            const void *quote = std::memchr(m_at, '"', size_t(m_end - m_at));
            if (!quote)
                return false;
            const char *at = static_cast<const char *>(quote);
            const char *escapes = at;
            // Example: in "x\\" the quote follows two backslashes, an even run, so it closes the
            // string; in "x\"…" the first quote follows one and the search goes on past it.
            while (escapes != begin && escapes[-1] == '\\')
                --escapes;
            m_at = at + 1;
            if ((at - escapes) % 2 == 0)
                return true;
        }
    }

    static bool isNumberChar(char c)
    {
        return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
    }

    // An Int: plain digits, at most fifteen, so the number is whole and read exactly as a double.
    bool wholeNumber()
    {
        if (m_at != m_end && *m_at == '-')
            ++m_at;
        const char *digits = m_at;
        while (m_at != m_end && *m_at >= '0' && *m_at <= '9')
            ++m_at;
        const qsizetype count = m_at - digits;
        // The last test rejects 12.5 or 1e3: the digits stop at '.' or 'e', which are number
        // characters.
        return count > 0 && count <= 15 && (m_at == m_end || !isNumberChar(*m_at));
    }

    bool number()
    {
        const char *begin = m_at;
        while (m_at != m_end && isNumberChar(*m_at))
            ++m_at;
        return m_at != begin;
    }

    // Any value, for members beside "data": the document is known to be well formed, so only
    // strings and brackets need following.
    bool skipValue()
    {
        skipSpace();
        int depth = 0;
        while (m_at != m_end) {
            const char c = *m_at;
            if (c == '"') {
                if (!skipString())
                    return false;
            } else if (c == '{' || c == '[') {
                ++depth;
                ++m_at;
            } else if (c == '}' || c == ']' || c == ',') {
                // At depth 0 a comma ends this member and a closing bracket belongs to the
                // enclosing object; both are left for the caller's take.
                if (depth == 0)
                    return true;
                if (c != ',')
                    --depth;
                ++m_at;
            } else {
                ++m_at;
            }
        }
        return false;
    }

    bool object(std::span<const FieldSelection> selections)
    {
        // seen is a 64-bit mask with one bit per selection, hence the limit of 64 selections.
        if (selections.size() > 64 || !take('{'))
            return false;
        quint64 seen = 0;
        qsizetype index = -1;
        if (!take('}')) {
            do {
                QByteArrayView name;
                if (!key(name))
                    return false;
                // The guess starts one past the last match; index is -1 before the first key, so
                // the first guess is selection 0.
                index = fieldIndex(selections, name, index + 1);
                // An unselected key, or one already seen, fails the scan.
                if (index < 0 || (seen >> index) & 1)
                    return false;
                seen |= quint64(1) << index;
                if (!value(selections[size_t(index)], 0))
                    return false;
            } while (take(','));
            if (!take('}'))
                return false;
        }
        // A selection never seen passes only when it is nullable at the outer level.
        for (size_t i = 0; i < selections.size(); ++i) {
            if (!((seen >> i) & 1) && selections[i].output.isNonNull(0))
                return false;
        }
        return true;
    }

    static bool isNamed(const FieldSelection &field, QByteArrayView name)
    {
        return field.name.size() == name.size() && std::memcmp(field.name.data(), name.data(), size_t(name.size())) == 0;
    }

    // Answers mostly list the fields in the selection's order, so the one after the last found
    // is tried first.
    static qsizetype fieldIndex(std::span<const FieldSelection> selections, QByteArrayView name, qsizetype likely)
    {
        // likely can equal the selection count after the last field matched, hence the bound test.
        if (likely < qsizetype(selections.size()) && isNamed(selections[size_t(likely)], name))
            return likely;
        for (size_t i = 0; i < selections.size(); ++i) {
            if (isNamed(selections[i], name))
                return qsizetype(i);
        }
        return -1;
    }

    bool value(const FieldSelection &field, int level)
    {
        skipSpace();
        if (m_at == m_end)
            return false;
        if (*m_at == 'n')
            return literal("null") && !field.output.isNonNull(level);
        // Each list level is one bracket pair; elements are checked one level deeper, so the null
        // in [[1],null] is tested against level 1's nullability.
        if (level < field.output.listDepth) {
            if (!take('['))
                return false;
            if (take(']'))
                return true;
            do {
                if (!value(field, level + 1))
                    return false;
            } while (take(','));
            return take(']');
        }
        return namedValue(field);
    }

    bool namedValue(const FieldSelection &field)
    {
        switch (field.output.base) {
        case OutputType::Base::String:
        case OutputType::Base::Enum:
            // value has already checked that m_at is before m_end, so reading *m_at stays in
            // bounds.
            return *m_at == '"' && skipString();
        case OutputType::Base::Int:
            return wholeNumber();
        case OutputType::Base::Float:
            return number();
        case OutputType::Base::Boolean:
            return literal("true") || literal("false");
        case OutputType::Base::Object:
            // Nested objects are checked against the field's own selections with a fresh seen
            // mask.
            return *m_at == '{' && object(field.selections);
        }
        return false;
    }

    const char *m_at;
    const char *m_end;
};

} // namespace

bool answerBytesPassCheck(std::span<const FieldSelection> selections, QByteArrayView answer)
{
    return SelectionScanner(answer).answer(selections);
}

} // namespace OrvellaAPI
