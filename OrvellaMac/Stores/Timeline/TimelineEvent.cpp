/*
 * Keeps an event's id in one of three forms and reads derived values from its extras. An id that
 * is "event-" followed by a canonical non-negative number is held as that number. Any other
 * non-empty id is held as text in the extras, and an empty one means no id, so setId,
 * setServiceId, hasId and hasSameId agree on one form per id. The client type is folded the same
 * way into an enum, with only unknown types stored as text.
 */
#include "TimelineEvent.h"

#include "Core/SearchFolding.h"

#include <QStringBuilder>

#include <charconv>
#include <iterator>
#include <limits>

namespace {

constexpr QLatin1StringView serviceIdPrefix("event-");

// The number of "event-" + a canonical decimal number: digits only, no leading zero (but "0"
// itself), within qint64. None for any other text, so that its number reads back as that text.
std::optional<qint64> canonicalServiceId(QStringView id)
{
    if (!id.startsWith(serviceIdPrefix))
        return std::nullopt;
    const QStringView digits = id.sliced(serviceIdPrefix.size());
    // digits10 + 1 is 19; longer text is refused before the loop, so the sum cannot wrap a
    // quint64.
    if (digits.isEmpty() || digits.size() > std::numeric_limits<qint64>::digits10 + 1)
        return std::nullopt;
    // A leading zero is refused, so "event-007" stays text and reads back as written, while
    // "event-0" alone is a number.
    if (digits.size() > 1 && digits.front() == u'0')
        return std::nullopt;
    quint64 number = 0;
    for (const QChar digit : digits) {
        if (digit < u'0' || digit > u'9')
            return std::nullopt;
        number = number * 10 + quint64(digit.unicode() - u'0');
    }
    // 19 digits stay below 2^64, so only the last check can overflow past qint64's largest.
    if (number > quint64(std::numeric_limits<qint64>::max()))
        return std::nullopt;
    return qint64(number);
}

} // namespace

const TimelineEventExtras &TimelineEventExtras::none()
{
    static const TimelineEventExtras empty;
    return empty;
}

TimelineEventExtras &TimelineEventExtrasRef::edit()
{
    // An event with no extras block gets its own on the first edit.
    if (!m_data)
        m_data = new Data;
    return m_data->extras; // detaches when shared
}

QString TimelineEvent::id() const
{
    if (m_idForm == IdForm::Text)
        return extras->textId; // shared, not copied
    // A service id or a missing id is built with an empty prefix: "event-42" for 42, and an empty
    // string for none.
    return prefixedId(QLatin1StringView());
}

QString TimelineEvent::prefixedId(QLatin1StringView prefix) const
{
    switch (m_idForm) {
    case IdForm::None:
        return prefix.isEmpty() ? QString() : QString(prefix);
    case IdForm::Service: {
        // The digits on the stack: the builder sizes the whole text and allocates it once.
        char digits[std::numeric_limits<qint64>::digits10 + 1];
        const char *end = std::to_chars(std::begin(digits), std::end(digits), m_serviceId).ptr;
        return prefix % serviceIdPrefix % QLatin1StringView(digits, end);
    }
    case IdForm::Text:
        break;
    }
    return prefix % extras->textId;
}

void TimelineEvent::setId(const QString &id)
{
    if (const std::optional<qint64> number = canonicalServiceId(id)) {
        setServiceId(*number);
        return;
    }
    // Clears the old text and number, so nothing from the previous form is left behind.
    dropTextId();
    m_serviceId = 0;
    if (id.isEmpty()) {
        m_idForm = IdForm::None;
    } else {
        m_idForm = IdForm::Text;
        extras.edit().textId = id;
    }
}

void TimelineEvent::setServiceId(qint64 serviceId)
{
    // A negative number has no canonical text: it is held as its text, so that one id has one
    // form and events compare equal whichever way their id was set.
    if (serviceId < 0) {
        // For -5 this stores the text "event--5". canonicalServiceId refuses that text, so setId
        // keeps it as text and does not call back here.
        setId(serviceIdPrefix % QString::number(serviceId));
        return;
    }
    dropTextId();
    m_idForm = IdForm::Service;
    m_serviceId = serviceId;
}

void TimelineEvent::dropTextId()
{
    // The extras are edited only when they are allocated and hold a text id, so clearing an id
    // never allocates or detaches needlessly.
    if (extras.isAllocated() && !extras->textId.isNull())
        extras.edit().textId = QString();
}

bool TimelineEvent::hasId(QStringView id) const
{
    switch (m_idForm) {
    case IdForm::None:
        return id.isEmpty();
    case IdForm::Service:
        // Text is compared by its canonical number: "event-42" matches 42, but "event-042" gives
        // none and never matches.
        return canonicalServiceId(id) == m_serviceId;
    case IdForm::Text:
        break;
    }
    return extras->textId == id;
}

bool TimelineEvent::hasSameId(const TimelineEvent &other) const
{
    // Since each id has only one form, a different form means a different id. Two events with no
    // id count as the same.
    if (m_idForm != other.m_idForm)
        return false;
    switch (m_idForm) {
    case IdForm::None:
        return true;
    case IdForm::Service:
        return m_serviceId == other.m_serviceId;
    case IdForm::Text:
        break;
    }
    return extras->textId == other.extras->textId;
}

std::optional<QString> TimelineEvent::attributeText(const QString &key) const
{
    const TimelineAttributeMap &attributes = extras->attributes;
    const auto found = attributes.find(key);
    if (found == attributes.end())
        return std::nullopt;
    QString text = found->second.displayText();
    // A display text that is empty or is the word "null" counts as absent.
    if (text.isEmpty() || text == QLatin1StringView("null"))
        return std::nullopt;
    return text;
}

std::optional<TimelineTokenBreakdown> TimelineEvent::tokenBreakdown() const
{
    const std::optional<qint64> &uncachedInputTokens = extras->uncachedInputTokens;
    if (!inputTokens && !uncachedInputTokens && !outputTokens && !cacheReadTokens && !cacheCreationTokens)
        return std::nullopt;
    TimelineTokenBreakdown breakdown;
    breakdown.cacheRead = cacheReadTokens.value_or(0);
    // A separate uncached input count is used as it is. Otherwise, Codex input has its cache reads
    // taken off, floored at 0: input 5000 with 3000 cache read gives 2000.
    if (uncachedInputTokens) {
        breakdown.input = *uncachedInputTokens;
    } else {
        breakdown.input = inputTokens.value_or(0);
        // Codex counts cached input inside its input count.
        if (client == Client::Codex)
            breakdown.input = std::max<qint64>(breakdown.input - breakdown.cacheRead, 0);
    }
    breakdown.cacheWrite = cacheCreationTokens.value_or(0);
    breakdown.output = outputTokens.value_or(0);
    breakdown.reasoning = extras->reasoningTokens.value_or(0);
    return breakdown;
}

QString TimelineEvent::clientType() const
{
    switch (client) {
    case Client::None:
        return QString();
    case Client::ClaudeCode:
        return QStringLiteral("claude_code");
    case Client::Codex:
        return QStringLiteral("codex");
    case Client::Other:
        break;
    }
    return extras->otherClientType;
}

void TimelineEvent::setClientType(const QString &type)
{
    // Any text held for an earlier other type is cleared first, without allocating extras when
    // there are none.
    if (extras.isAllocated() && !extras->otherClientType.isNull())
        extras.edit().otherClientType = QString();
    if (type.isEmpty()) {
        client = Client::None;
    } else if (type == QLatin1StringView("claude_code")) {
        client = Client::ClaudeCode;
    } else if (type == QLatin1StringView("codex")) {
        client = Client::Codex;
    } else {
        client = Client::Other;
        extras.edit().otherClientType = type;
    }
}

QString TimelineEvent::displayEventName() const
{
    return eventName.isEmpty() ? rawValue(kind) : eventName;
}

bool TimelineEvent::fieldsMatchFoldedSearch(const QString &foldedQuery) const
{
    // The query must already be folded. Empty fields never match, and the search stops at the
    // first field that matches.
    auto hit = [&](const QString &text) { return !text.isEmpty() && containsFolded(text, foldedQuery); };
    auto hitOptional = [&](const OptionalText &text) { return text && hit(*text); };
    const TimelineEventExtras &more = *extras;
    return hit(eventName) || hitOptional(prompt) || hitOptional(more.response) || hitOptional(more.toolName)
        || hitOptional(more.toolInput) || hitOptional(more.toolOutput) || hitOptional(more.error)
        || hitOptional(model);
}
