/*
 * Matches timeline items against an already folded query. Each event's summary and label and each
 * tool call's display name and input summary are folded once and cached by object address.
 * eventMatches and toolCallMatches read the cache through eventTexts and callTexts, which fill an
 * entry on first use. A tool call also matches through its decision, sandbox and result events.
 * Summaries depend on the given locale and on the default locale captured at construction, which
 * is why fits compares both.
 */
#include "TimelineSearchTexts.h"

#include "Core/SearchFolding.h"

// The interface locale is the default QLocale at construction; fits compares it with the default
// in force when it is called.
TimelineSearchTexts::TimelineSearchTexts(QLocale locale) : m_locale(std::move(locale)), m_interfaceLocale(QLocale()) {}

bool TimelineSearchTexts::fits(const QLocale &locale) const
{
    return locale == m_locale && QLocale() == m_interfaceLocale;
}

bool TimelineSearchTexts::eventMatches(const TimelineEventPtr &event, const QString &foldedQuery)
{
    // Cached texts are checked first; fieldsMatchFoldedSearch covers the event's own fields.
    const EventTexts &texts = eventTexts(event);
    return texts.label.contains(foldedQuery) || texts.summary.contains(foldedQuery)
        || event->fieldsMatchFoldedSearch(foldedQuery);
}

bool TimelineSearchTexts::toolCallMatches(const std::shared_ptr<const ToolCall> &call, const QString &foldedQuery)
{
    const CallTexts &texts = callTexts(call);
    if (texts.displayName.contains(foldedQuery) || texts.inputSummary.contains(foldedQuery))
        return true;
    // The raw input is not cached: containsFolded works on it again at every call.
    if (const std::optional<QString> input = call->input(); input && containsFolded(*input, foldedQuery))
        return true;
    // Empty slots are skipped. Each present event goes through eventMatches, so its texts are
    // cached as well.
    for (const SharedTimelineEvent *slot : {&call->decision, &call->sandbox, &call->result}) {
        if (*slot && eventMatches(slot->pointer(), foldedQuery))
            return true;
    }
    return false;
}

bool TimelineSearchTexts::itemMatches(const TimelineItem &item, const QString &foldedQuery)
{
    if (const auto *event = std::get_if<TimelineEventPtr>(&item.value))
        return eventMatches(*event, foldedQuery);
    // Any item that is not an event is read as a tool call; std::get throws if the variant holds
    // something else.
    return toolCallMatches(std::get<std::shared_ptr<const ToolCall>>(item.value), foldedQuery);
}

const TimelineSearchTexts::EventTexts &TimelineSearchTexts::eventTexts(const TimelineEventPtr &event)
{
    // try_emplace creates an entry only for an address not seen before. The entry keeps the object
    // alive, so the address cannot be reused by another object while it is cached.
    auto [found, added] = m_events.try_emplace(event.get());
    if (added) {
        EventTexts &texts = found->second;
        texts.event = event;
        texts.summary = foldedForSearch(event->summary(m_locale));
        texts.label = foldedLabel(event->label());
    }
    return found->second;
}

const TimelineSearchTexts::CallTexts &TimelineSearchTexts::callTexts(const std::shared_ptr<const ToolCall> &call)
{
    auto [found, added] = m_calls.try_emplace(call.get());
    if (added) {
        CallTexts &texts = found->second;
        texts.call = call;
        texts.displayName = foldedForSearch(call->displayName());
        // A call without an input summary keeps an empty inputSummary.
        if (const std::optional<QString> summary = call->inputSummary())
            texts.inputSummary = foldedForSearch(*summary);
    }
    return found->second;
}

QString TimelineSearchTexts::foldedLabel(const QString &label)
{
    // Labels are keyed by their raw text, so events with the same label share one folded string.
    auto found = m_labels.constFind(label);
    if (found == m_labels.cend())
        found = m_labels.insert(label, foldedForSearch(label));
    return *found;
}
