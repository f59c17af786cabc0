#pragma once

#include "Stores/AgentBrand.h"
#include "Stores/Sessions/SessionDetailData.h"

#include "API/Operations/FetchUserPrompts.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

// The client filter of the prompts browser; the raw values are also the labels.
enum class PromptsClientTypeFilter { all, claudeCode, codex };
// The date window of the prompts browser, in days.
enum class PromptsDateRangeFilter { sevenDays = 7, thirtyDays = 30, ninetyDays = 90, oneYear = 365 };

namespace PromptsFilters {

QString rawValue(PromptsClientTypeFilter filter);
std::optional<PromptsClientTypeFilter> clientFromRaw(const QString &raw);
std::optional<PromptsDateRangeFilter> rangeFromDays(int days);
inline int days(PromptsDateRangeFilter range) { return int(range); }

} // namespace PromptsFilters

// How a prompts session is drawn in the list: a symbol on a tinted tile, or the brand's tile.
struct PromptsIconStyle
{
    enum class Tint { brand, grey, purple, blue };

    QString symbol;
    Tint tint = Tint::grey;
    std::optional<AgentBrand> brand;

    bool operator==(const PromptsIconStyle &) const = default;
};

// One agent session with the prompts the user sent in it; identified by `id`.
struct PromptsSessionData
{
    using Edge = OrvellaAPI::FetchUserPromptsQuery::Data::FetchUser::AiCodeOtel::SessionSearch::Edge;

    QString id;
    QString sessionId;
    QDateTime startTime;
    std::optional<QString> pwd;
    std::optional<QString> terminalType;
    std::optional<QString> machineName;
    std::optional<QString> summaryTitle;
    std::optional<QString> summaryDescription;
    std::vector<PromptData> prompts; // answer order
    std::optional<AgentBrand> brand;

    // The brand of the summary's client type, else of the first prompt whose model names one,
    // else of the client filter the request was made with.
    static PromptsSessionData fromEdge(const Edge &edge, PromptsClientTypeFilter client,
                                       const QDateTime &now = QDateTime::currentDateTimeUtc());

    PromptsIconStyle iconStyle() const;

    bool operator==(const PromptsSessionData &) const = default;
};
