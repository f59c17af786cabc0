/*
 * Translates between the prompts browser's filter enums and their labels or day counts, and builds
 * a PromptsSessionData from one session edge of the prompts query. fromEdge copies the edge's
 * fields and turns each prompt into a PromptData. It then settles the session's brand from the
 * summary's client type, else the prompts' models, else the client filter of the request, in that
 * order. iconStyle then chooses the list symbol from the brand, the summary title and the working
 * directory.
 */
#include "PromptsSessionData.h"

#include <QCoreApplication>

namespace PromptsFilters {

QString rawValue(PromptsClientTypeFilter filter)
{
    // The labels are translated, so clientFromRaw matches only text that rawValue produced under
    // the same translation.
    switch (filter) {
    case PromptsClientTypeFilter::all: return QCoreApplication::translate("PromptsFilters", "All Clients");
    case PromptsClientTypeFilter::claudeCode: return QCoreApplication::translate("PromptsFilters", "Claude Code");
    case PromptsClientTypeFilter::codex: return QCoreApplication::translate("PromptsFilters", "Codex");
    }
    // Reached only for a value outside the three declared cases.
    return {};
}

std::optional<PromptsClientTypeFilter> clientFromRaw(const QString &raw)
{
    for (auto filter : {PromptsClientTypeFilter::all, PromptsClientTypeFilter::claudeCode, PromptsClientTypeFilter::codex}) {
        if (rawValue(filter) == raw)
            return filter;
    }
    return std::nullopt;
}

std::optional<PromptsDateRangeFilter> rangeFromDays(int days)
{
    for (auto range : {PromptsDateRangeFilter::sevenDays, PromptsDateRangeFilter::thirtyDays,
                       PromptsDateRangeFilter::ninetyDays, PromptsDateRangeFilter::oneYear}) {
        // The enum values are the day counts themselves: 30 gives thirtyDays, while 14 matches no
        // case and gives none.
        if (int(range) == days)
            return range;
    }
    return std::nullopt;
}

} // namespace PromptsFilters

PromptsSessionData PromptsSessionData::fromEdge(const Edge &edge, PromptsClientTypeFilter client, const QDateTime &now)
{
    PromptsSessionData session;
    session.id = edge.id();
    session.sessionId = edge.sessionId();
    session.startTime = sessionDateOr(edge.startTime(), now);
    session.pwd = edge.pwd();
    session.terminalType = edge.terminalType();
    session.machineName = edge.machineName();
    std::optional<OrvellaAPI::AICodeClientType> knownClient;
    if (const auto summary = edge.summary()) {
        session.summaryTitle = summary->title();
        session.summaryDescription = summary->description();
        // A summary without a client type leaves knownClient empty, so the model and filter
        // fallbacks below run.
        if (const auto type = summary->clientType())
            knownClient = type->knownCase();
    }
    for (const auto &prompt : edge.prompts())
        session.prompts.push_back(
            PromptData{prompt.id(), prompt.prompt(), sessionDateOr(prompt.timestamp(), now), prompt.model(), std::nullopt});

    if (knownClient) {
        // Any known client type other than claudeCode is given the AgentBrand::codex brand.
        session.brand = *knownClient == OrvellaAPI::AICodeClientType::claudeCode ? AgentBrand::claude : AgentBrand::codex;
    } else {
        for (const PromptData &prompt : session.prompts) {
            // Prompts are checked in answer order and prompts without a model are skipped. The
            // first model that AgentBrands::fromModel recognises decides the brand.
            if (const auto brand = prompt.model ? AgentBrands::fromModel(*prompt.model) : std::nullopt) {
                session.brand = brand;
                break;
            }
        }
        // With the all filter the request says nothing about the client, so the brand stays empty
        // when no model matched.
        if (!session.brand && client != PromptsClientTypeFilter::all)
            session.brand = client == PromptsClientTypeFilter::claudeCode ? AgentBrand::claude : AgentBrand::codex;
    }
    return session;
}

PromptsIconStyle PromptsSessionData::iconStyle() const
{
    // A brand outranks every other cue. Only AgentBrand::claude gets the brand tint, and any other
    // brand is drawn grey.
    if (brand)
        return {QStringLiteral("sparkles"), *brand == AgentBrand::claude ? PromptsIconStyle::Tint::brand
                                                                          : PromptsIconStyle::Tint::grey,
                brand};
    // An empty title counts as no title.
    if (summaryTitle && !summaryTitle->isEmpty())
        return {QStringLiteral("square.grid.2x2"), PromptsIconStyle::Tint::purple, std::nullopt};
    // A missing pwd is treated like an empty one. Only a path that contains a slash gets the
    // folder symbol, so a bare name falls through to the terminal symbol.
    if (pwd.value_or(QString()).contains(QLatin1Char('/')))
        return {QStringLiteral("folder"), PromptsIconStyle::Tint::blue, std::nullopt};
    return {QStringLiteral("terminal"), PromptsIconStyle::Tint::grey, std::nullopt};
}
