#pragma once

#include <QLatin1StringView>
#include <QString>

#include <optional>
#include <utility>

// An optional text in the space of one QString (24 bytes against std::optional's 32): absent is
// the null QString, and a present text that is empty is held as an empty QString that is not
// null, so that absent and empty still differ. Reads and compares like std::optional<QString>
// and converts to it. The timeline's events hold a few dozen each, and a session tens of
// thousands of events.
class OptionalText
{
public:
    OptionalText() = default;
    OptionalText(std::nullopt_t) {}
    OptionalText(QString text) : m_text(present(std::move(text))) {}
    OptionalText(std::optional<QString> text) : m_text(text ? present(std::move(*text)) : QString()) {}

    bool has_value() const { return !m_text.isNull(); }
    explicit operator bool() const { return has_value(); }
    const QString &operator*() const { return m_text; }
    const QString *operator->() const { return &m_text; }
    const QString &value() const
    {
        if (!has_value())
            throw std::bad_optional_access();
        return m_text;
    }
    QString value_or(const QString &fallback) const { return has_value() ? m_text : fallback; }
    void reset() { m_text = QString(); }
    // The text when it is present and not empty.
    std::optional<QString> nonEmpty() const
    {
        return has_value() && !m_text.isEmpty() ? std::optional<QString>(m_text) : std::nullopt;
    }

    operator std::optional<QString>() const { return has_value() ? std::optional<QString>(m_text) : std::nullopt; }

    friend bool operator==(const OptionalText &a, const OptionalText &b)
    {
        return a.has_value() == b.has_value() && a.m_text == b.m_text;
    }
    friend bool operator==(const OptionalText &a, std::nullopt_t) { return !a.has_value(); }
    friend bool operator==(const OptionalText &a, const std::optional<QString> &b)
    {
        return b ? a.has_value() && a.m_text == *b : !a.has_value();
    }
    friend bool operator==(const OptionalText &a, const QString &b) { return a.has_value() && a.m_text == b; }
    friend bool operator==(const OptionalText &a, QLatin1StringView b) { return a.has_value() && a.m_text == b; }

private:
    // A present text is never null: an empty one becomes an empty literal, which is not.
    static QString present(QString text) { return text.isNull() ? QStringLiteral("") : std::move(text); }

    QString m_text;
};

static_assert(sizeof(OptionalText) == sizeof(QString));
