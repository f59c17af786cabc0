#pragma once

#include "AgentEventKind.h"
#include "CompactText.h"
#include "OptionalNumber.h"
#include "OptionalText.h"
#include "TimelineAttributeValue.h"

#include <QDateTime>
#include <QLocale>
#include <QSharedData>
#include <QSharedDataPointer>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>

// The five token counts of one event.
struct TimelineTokenBreakdown
{
    qint64 input = 0;
    qint64 cacheRead = 0;
    qint64 cacheWrite = 0;
    qint64 output = 0;
    qint64 reasoning = 0;

    bool operator==(const TimelineTokenBreakdown &) const = default;
};

// The fields of an event beyond its identity, its prompt and its model's usage: what a tool
// event carries (name, call id, decision, input, output, parameters), the attributes,
// responses, errors, reasoning and tool token counts, stream sub-kinds, a session's
// configuration, the client type of an unknown client and an id not of the service's form. Held
// by TimelineEventExtrasRef, so an event without any of them (most events of a long session are
// API requests and prompts) keeps a null pointer only.
struct TimelineEventExtras
{
    OptionalText toolName;
    OptionalText callId;
    OptionalText decision;
    OptionalText source;
    TimelineAttributeMap attributes;
    OptionalText response;
    OptionalNumber<qint64> responseLength;
    OptionalText error;
    OptionalText toolInput;
    OptionalText toolOutput;
    TimelineAttributeMap toolParameters;
    OptionalNumber<qint64> uncachedInputTokens;
    OptionalNumber<qint64> reasoningTokens;
    OptionalNumber<qint64> toolTokens;
    OptionalText language;
    OptionalText eventKind; // the sub-kind of stream events ("response.completed")
    OptionalText provider;
    OptionalText slug;
    OptionalText requestId;
    OptionalText speed;
    OptionalText querySource;
    OptionalText reasoningEffort;
    OptionalNumber<qint64> attempt;
    OptionalText entrypoint;
    OptionalText approvalPolicy;
    OptionalText sandboxPolicy;
    QStringList mcpServers;
    OptionalText profile;
    OptionalText authMode;
    OptionalNumber<qint64> contextWindow;
    QString otherClientType; // the client type of a client other than the two known ones
    QString textId; // an id not of the service's form ("event-" + its number)

    bool operator==(const TimelineEventExtras &) const = default;

    // Every field absent or empty: what an event without extras reads.
    static const TimelineEventExtras &none();
};

// An event's extras: allocated by the first write, and shared by copies of the event until one
// of them writes (copy on write). Reading never allocates: an event without extras reads
// TimelineEventExtras::none(). Compares by value, so extras allocated but left empty equal
// none at all.
class TimelineEventExtrasRef
{
public:
    const TimelineEventExtras &operator*() const { return m_data ? m_data->extras : TimelineEventExtras::none(); }
    const TimelineEventExtras *operator->() const { return &**this; }
    // The extras to write to: allocated when there are none, copied first when shared.
    TimelineEventExtras &edit();
    bool isAllocated() const { return bool(m_data); }

    friend bool operator==(const TimelineEventExtrasRef &a, const TimelineEventExtrasRef &b)
    {
        return a.m_data == b.m_data || *a == *b;
    }

private:
    struct Data : QSharedData
    {
        TimelineEventExtras extras;
    };
    QSharedDataPointer<Data> m_data;
};

// One telemetry event of a coding-agent session, as the timeline, its inspector and its
// summaries read it. Made once from the service's answer (TimelineEventDecoding.h) and never
// changed. An absent text and an empty one differ, so every optional field stays optional
// (OptionalText for texts, OptionalNumber for numbers: each the size of its value).
// A long session holds tens of thousands: all but the fields that every event, a prompt or an
// API request has live in `extras` (read as `event.extras->error`, written as
// `event.extras.edit().error`).
struct TimelineEvent
{
    QDateTime timestamp;
    CompactText eventId; // the service's identifier text, as sent
    QString eventName;
    OptionalText promptId;
    OptionalText model;
    OptionalText prompt;
    OptionalNumber<qint64> sequence;
    OptionalNumber<qint64> promptLength;
    OptionalNumber<qint64> durationMs;
    OptionalNumber<double> costUsd;
    OptionalNumber<qint64> inputTokens;
    OptionalNumber<qint64> outputTokens;
    OptionalNumber<qint64> cacheReadTokens;
    OptionalNumber<qint64> cacheCreationTokens;
    OptionalNumber<qint64> statusCode;
    TimelineEventExtrasRef extras;
    AgentEventKind kind = AgentEventKind::Other;
    std::optional<bool> success;
    // The client type as one byte: the two known clients need no text of their own, any other
    // keeps its text in the extras.
    enum class Client : std::uint8_t { None, ClaudeCode, Codex, Other } client = Client::None;

    bool operator==(const TimelineEvent &) const = default;

    // "event-" + the service's numeric id, or the text set when the id has another form; empty
    // when none was set.
    QString id() const;
    // `prefix` + id(), made at its final size without an id text of its own.
    QString prefixedId(QLatin1StringView prefix) const;
    // Keeps "event-" followed by a canonical decimal number (no sign, no leading zero, within
    // qint64) as the number; any other text in the extras, so that it reads back unchanged.
    void setId(const QString &id);
    void setServiceId(qint64 serviceId);
    // Whether id() would equal `id`, without building the event's text.
    bool hasId(QStringView id) const;
    bool hasSameId(const TimelineEvent &other) const;

    // "claude_code", "codex", or the text the service sent; empty when none was set.
    QString clientType() const;
    void setClientType(const QString &type);

    // The display text of the attribute; none when missing, empty or "null".
    std::optional<QString> attributeText(const QString &key) const;
    // None when no input, uncached-input, output, cache-read or cache-write count is present.
    std::optional<TimelineTokenBreakdown> tokenBreakdown() const;
    // eventName when not empty, else the raw name of the kind.
    QString displayEventName() const;

    // The kind's label; for Other the event's own name ("other" when it has none).
    QString label() const;
    // The one-line summary (TimelineEventSummaries.h).
    QString summary(const QLocale &locale = QLocale()) const;
    // Whether the name, prompt, response, tool name, input, output, error or model contains the
    // folded query: the search without the label and summary, which the searcher folds and
    // holds itself (TimelineSearchTexts).
    bool fieldsMatchFoldedSearch(const QString &foldedQuery) const;

private:
    // The id as the service's number; the one-byte form says whether it is that, a text of
    // another form kept in the extras, or none. The form sits in the padding after `client`.
    enum class IdForm : std::uint8_t { None, Service, Text };
    void dropTextId();
    IdForm m_idForm = IdForm::None;
    qint64 m_serviceId = 0;
};
