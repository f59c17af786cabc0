#pragma once

#include "TimelineTurn.h"

#include <QHash>
#include <QLocale>
#include <QString>

#include <memory>
#include <unordered_map>

// The folded texts a timeline search reads beyond an event's own fields: each event's summary
// and label, each tool call's display name and input summary (which decodes the input). Made
// when a search first reaches them and kept while the holder lives, so a search typed further
// reads them instead of making them again. One thread at a time uses it. Owned by whoever runs
// the searches: the timeline's search worker while a search is typed, or one filter call.
class TimelineSearchTexts
{
public:
    explicit TimelineSearchTexts(QLocale locale = QLocale());

    // Whether the texts are made for this locale and the interface language now in force (the
    // summaries' words follow it).
    bool fits(const QLocale &locale) const;

    // Whether the event's label, summary or own texts contain the folded query.
    bool eventMatches(const TimelineEventPtr &event, const QString &foldedQuery);
    // Whether the call's name, input, input summary, output or error, or one of its events, does.
    bool toolCallMatches(const std::shared_ptr<const ToolCall> &call, const QString &foldedQuery);
    bool itemMatches(const TimelineItem &item, const QString &foldedQuery);

private:
    // Each holds what it was made from, so an address is never reused while it is kept.
    struct EventTexts
    {
        TimelineEventPtr event;
        QString summary;
        QString label;
    };
    struct CallTexts
    {
        std::shared_ptr<const ToolCall> call;
        QString displayName;
        QString inputSummary;
    };

    const EventTexts &eventTexts(const TimelineEventPtr &event);
    const CallTexts &callTexts(const std::shared_ptr<const ToolCall> &call);
    QString foldedLabel(const QString &label);

    QLocale m_locale;
    QLocale m_interfaceLocale;
    std::unordered_map<const TimelineEvent *, EventTexts> m_events;
    std::unordered_map<const ToolCall *, CallTexts> m_calls;
    // Labels repeat across thousands of events: each is folded once and shared.
    QHash<QString, QString> m_labels;
};
