#pragma once

#include <QString>

#include <utility>
#include <variant>

// The case of a PageState without its value, for code that does not know the value's type
// (the resources' bases, the load-state view).
enum class PageStateKind { Loading, Loaded, Empty, Error };

// What a view shows of one loaded thing: loading, a loaded value, empty, or an error message.
// It deliberately has no equality: a resource announces every write of its state.
template<typename T>
class PageState
{
public:
    using Kind = PageStateKind;

    static PageState loading() { return PageState(LoadingTag{}); }
    static PageState loaded(T value) { return PageState(LoadedValue{std::move(value)}); }
    static PageState empty() { return PageState(EmptyTag{}); }
    static PageState error(QString message) { return PageState(ErrorMessage{std::move(message)}); }

    Kind kind() const { return static_cast<Kind>(m_state.index()); }
    bool isLoading() const { return kind() == Kind::Loading; }
    bool isEmpty() const { return kind() == Kind::Empty; }
    bool isError() const { return kind() == Kind::Error; }
    // True exactly when a value is loaded (also when that value is itself an empty list).
    bool hasValue() const { return kind() == Kind::Loaded; }

    // The loaded value, or null in the other states.
    const T *value() const
    {
        const auto *loaded = std::get_if<LoadedValue>(&m_state);
        return loaded ? &loaded->value : nullptr;
    }
    // The same for an edit in place (a long list that grows without being copied).
    T *mutableValue()
    {
        auto *loaded = std::get_if<LoadedValue>(&m_state);
        return loaded ? &loaded->value : nullptr;
    }

    // The error's message; empty in the other states.
    QString errorMessage() const
    {
        const auto *error = std::get_if<ErrorMessage>(&m_state);
        return error ? error->message : QString();
    }

private:
    struct LoadingTag {};
    struct LoadedValue { T value; };
    struct EmptyTag {};
    struct ErrorMessage { QString message; };
    using State = std::variant<LoadingTag, LoadedValue, EmptyTag, ErrorMessage>;

    explicit PageState(State state) : m_state(std::move(state)) {}

    State m_state;
};
