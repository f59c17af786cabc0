/*
 * Turns a session answer into SessionDetailData and derives views from it: edit decisions per
 * language, the agent brand and the first prompt. Dates that fail to parse take the caller's
 * `now`, so one answer and one `now` always give the same data. fromAnswer copies the answer's
 * fields, sorts prompts by time then id, and flattens metadata, summary, metric totals and pull
 * requests; decisionsByLanguage and the accessors only read what it stored.
 */
#include "SessionDetailData.h"

#include "Stores/Timeline/ToolDecision.h"
#include "Core/Formatters.h"

#include <QMap>

#include <algorithm>

QDateTime sessionDateOr(const QString &text, const QDateTime &fallback)
{
    // A timestamp that does not parse takes the fallback, so the date is never missing.
    return parseISO8601Date(text).value_or(fallback);
}

std::vector<SessionMetricTotalsData::LanguageDecisions> SessionMetricTotalsData::decisionsByLanguage() const
{
    std::vector<LanguageDecisions> languages;
    // The map finds a language's index in `languages`; entries with the same language but
    // different tools merge into one row.
    QMap<QString, std::size_t> indexOf;
    for (const SessionEditDecisionData &entry : editDecisions) {
        // An empty language is grouped under "—".
        const QString key = entry.language.isEmpty() ? QStringLiteral("—") : entry.language;
        auto found = indexOf.constFind(key);
        if (found == indexOf.constEnd()) {
            found = indexOf.insert(key, languages.size());
            languages.push_back(LanguageDecisions{key, 0, 0, 0});
        }
        LanguageDecisions &totals = languages[*found];
        // Aborted and timed-out edits count as rejected; unknown and empty decisions as other.
        switch (classifyToolDecision(entry.decision, std::nullopt)) {
        case ToolDecisionClass::Approved:
            totals.accepted += entry.count;
            break;
        case ToolDecisionClass::Denied:
        case ToolDecisionClass::Aborted:
        case ToolDecisionClass::TimedOut:
            totals.rejected += entry.count;
            break;
        case ToolDecisionClass::Other:
        case ToolDecisionClass::None:
            totals.other += entry.count;
            break;
        }
    }
    // Most decisions first, ties by language in QString order: Swift 5, Python 5 and "—" 2 sort as
    // Python, Swift, "—". Keys are unique, so the order is fully determined.
    std::stable_sort(languages.begin(), languages.end(), [](const LanguageDecisions &a, const LanguageDecisions &b) {
        if (a.total() != b.total())
            return a.total() > b.total();
        return a.language < b.language;
    });
    return languages;
}

SessionDetailData SessionDetailData::fromAnswer(const Answer &session, const QDateTime &now)
{
    SessionDetailData data;
    data.sessionId = session.sessionId();
    data.duration = session.duration();
    data.totalCost = session.totalCost();
    data.totalInputTokens = session.totalInputTokens();
    data.totalOutputTokens = session.totalOutputTokens();
    data.totalCacheReadTokens = session.totalCacheReadTokens();
    data.totalCacheCreationTokens = session.totalCacheCreationTokens();
    data.totalTokens = session.totalTokens();
    data.modelsUsed = session.modelsUsed();
    data.toolCalls = session.toolCalls();
    data.successfulToolCalls = session.successfulToolCalls();
    data.failedToolCalls = session.failedToolCalls();
    data.linesAdded = session.linesAdded();
    data.linesRemoved = session.linesRemoved();

    // A prompt whose timestamp does not parse is dated `now` and so sorts after prompts dated
    // earlier.
    for (const auto &prompt : session.prompts())
        data.prompts.push_back(PromptData{prompt.id(), prompt.prompt(), sessionDateOr(prompt.timestamp(), now),
                                          prompt.model(), prompt.promptId()});
    // Ties on time are broken by id, so equal timestamps do not keep the service's order.
    std::stable_sort(data.prompts.begin(), data.prompts.end(), [](const PromptData &a, const PromptData &b) {
        if (a.timestamp != b.timestamp)
            return a.timestamp < b.timestamp;
        return a.id < b.id;
    });

    data.startTime = sessionDateOr(session.startTime(), now);
    data.endTime = sessionDateOr(session.endTime(), now);

    const auto metadata = session.metadata();
    data.terminalType = metadata.terminalType();
    data.projectPath = metadata.pwd();
    data.machineName = metadata.machineName();
    data.appVersion = metadata.appVersion();
    data.osType = metadata.osType();
    // Without a host, alias and hostname keep their defaults.
    if (const auto host = metadata.host()) {
        data.hostAlias = host->alias();
        data.hostname = host->hostname();
    }
    data.entrypoint = metadata.entrypoint();
    data.repository = metadata.repository();
    data.osVersion = metadata.osVersion();

    if (const auto summary = session.summary()) {
        data.summaryTitle = summary->title();
        data.summaryDescription = summary->description();
        data.summaryContent = summary->summary();
        // A summary without an edited-files list gives an empty list.
        data.filesEdited = summary->filesEdited().value_or(QStringList());
        if (const auto reason = summary->skipReason())
            data.skipReason = reason->knownCase();
    }

    data.isArchived = session.isArchived();
    // The client type is kept as raw text; agentBrand reads it back through
    // AgentBrands::fromClientType.
    data.clientType = session.clientType().rawValue();
    data.totalReasoningTokens = session.totalReasoningTokens();

    const auto totals = session.metricTotals();
    // Positional initialisation follows the struct's field order; the trailing {} is the edit
    // decisions, filled in the loop below.
    SessionMetricTotalsData metricTotals{totals.linesAdded(), totals.linesRemoved(), totals.commits(),
                                         totals.pullRequests(), totals.activeTimeSeconds(),
                                         totals.activeTimeUserSeconds(), totals.activeTimeCliSeconds(), {}};
    for (const auto &decision : totals.editDecisions())
        metricTotals.editDecisions.push_back(
            SessionEditDecisionData{decision.tool(), decision.decision(), decision.language(), decision.count()});
    data.metricTotals = std::move(metricTotals);

    for (const auto &pullRequest : session.pullRequests())
        data.pullRequests.push_back(SessionPullRequestData{pullRequest.url(), pullRequest.repository(),
                                                           pullRequest.number(),
                                                           sessionDateOr(pullRequest.createdAt(), now)});
    return data;
}

std::optional<AgentBrand> SessionDetailData::agentBrand() const
{
    // The client type decides first; only when it gives no brand do the models, in the service's
    // order, get a say.
    if (clientType) {
        if (const auto brand = AgentBrands::fromClientType(*clientType))
            return brand;
    }
    for (const QString &model : modelsUsed) {
        if (const auto brand = AgentBrands::fromModel(model))
            return brand;
    }
    return std::nullopt;
}

std::optional<PromptData> SessionDetailData::firstPrompt() const
{
    // min_element returns the first of equally early prompts, and it does not rely on fromAnswer's
    // sort; an empty list gives none.
    const auto earliest = std::min_element(prompts.begin(), prompts.end(), [](const PromptData &a, const PromptData &b) {
        return a.timestamp < b.timestamp;
    });
    if (earliest == prompts.end())
        return std::nullopt;
    return *earliest;
}
