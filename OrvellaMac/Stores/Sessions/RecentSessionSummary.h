#pragma once

#include "API/Operations/FetchMenuBarSessions.h"
#include "Stores/AgentBrand.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QString>

#include <optional>

// A recent session as the coding-agent dashboard and the tray panel list it; identified by
// `sessionId`.
struct RecentSessionSummary
{
    Q_DECLARE_TR_FUNCTIONS(RecentSessionSummary)

public:
    using Edge = OrvellaAPI::FetchMenuBarSessionsQuery::Data::FetchUser::AiCodeOtel::Sessions::Edge;

    QString sessionId;
    // The service's summary title, cleaned as titleFor() does; empty when it gave none.
    QString title;
    std::optional<QString> terminalType;
    std::optional<QString> projectName;
    std::optional<QDateTime> startTime; // none when the service's text does not parse
    std::optional<AgentBrand> agent;
    double costUsd = 0;
    qint64 tokens = 0;

    static RecentSessionSummary fromEdge(const Edge &edge);

    // The title to show: the summary's, else a fallback named in the interface's language at
    // the time it is asked.
    QString displayTitle() const;

    // The summary title trimmed, line feeds as spaces, cut to 60 characters with "…"; a blank
    // one gives the agent's "… session", else the terminal's, else "Session".
    static QString titleFor(const std::optional<QString> &summaryTitle, std::optional<AgentBrand> agent,
                         const std::optional<QString> &terminalType);
    // The last component of the working directory; none for no path or the root.
    static std::optional<QString> projectNameFor(const std::optional<QString> &pwd);

    bool operator==(const RecentSessionSummary &) const = default;
};
