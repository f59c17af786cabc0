#pragma once

#include "Stores/Rankings/RankingCategory.h"

#include <QList>
#include <QString>

// A place inside the application that a link points at. Equal when the same case with equal
// payload; fields a case does not carry keep their defaults, so plain field equality is case
// and payload equality. The kind is closed: its raw value is the case name, read from this
// declaration by the build.
struct DeepLinkDestination
{
    enum class Kind {
        overview, agent, activity, commands, profile, agentSession, agentProject, agentPrompts,
        agentSessions, agentProjects, commandDetail, profileDetail, preferences, linkedAccounts,
        auditLog, notifications, apiTokens, webhooks, webhookDetail, devices, mobileDevices,
        dotfiles, aiUsage, aiQueryHistory, aiQueryHistoryDetail, prompts, shellAliases, badges,
        plans, downloads, virtualInvoices, settings, teams, teamDetail, teamInvitations,
        teamInvite, weeklyReport, monthlyReport, ranking, publicProfile
    };

    Kind kind = Kind::overview;
    QString text;          // sessionId, projectId, token or login
    qint64 number = 0;     // commandId, webhookId, queryId, teamId, or the report's year
    qint64 second = 0;     // the report's week or month
    RankingCategory category = RankingCategory::commands;

    static DeepLinkDestination of(Kind kind) { return {kind, {}, 0, 0, RankingCategory::commands}; }
    static DeepLinkDestination agentSession(QString sessionId) { return withText(Kind::agentSession, std::move(sessionId)); }
    static DeepLinkDestination agentProject(QString projectId) { return withText(Kind::agentProject, std::move(projectId)); }
    static DeepLinkDestination teamInvite(QString token) { return withText(Kind::teamInvite, std::move(token)); }
    static DeepLinkDestination publicProfile(QString login) { return withText(Kind::publicProfile, std::move(login)); }
    static DeepLinkDestination commandDetail(qint64 id) { return withNumber(Kind::commandDetail, id); }
    static DeepLinkDestination webhookDetail(qint64 id) { return withNumber(Kind::webhookDetail, id); }
    static DeepLinkDestination aiQueryHistoryDetail(qint64 id) { return withNumber(Kind::aiQueryHistoryDetail, id); }
    static DeepLinkDestination teamDetail(qint64 id) { return withNumber(Kind::teamDetail, id); }
    static DeepLinkDestination weeklyReport(qint64 year, qint64 week) { return {Kind::weeklyReport, {}, year, week, RankingCategory::commands}; }
    static DeepLinkDestination monthlyReport(qint64 year, qint64 month) { return {Kind::monthlyReport, {}, year, month, RankingCategory::commands}; }
    static DeepLinkDestination ranking(RankingCategory category) { return {Kind::ranking, {}, 0, 0, category}; }

    // Every case, in declaration order.
    static QList<Kind> allKinds();

    QString caseName() const;
    // The case name with its labelled payload, as in "commandDetail(commandId: 42)".
    QString description() const;
    // The description as it may be logged: text payloads (logins, identifiers, invitation
    // tokens) are private.
    QString logDescription() const;

    bool operator==(const DeepLinkDestination &) const = default;

private:
    static DeepLinkDestination withText(Kind kind, QString text) { return {kind, std::move(text), 0, 0, RankingCategory::commands}; }
    static DeepLinkDestination withNumber(Kind kind, qint64 n) { return {kind, {}, n, 0, RankingCategory::commands}; }
};

size_t qHash(const DeepLinkDestination &destination, size_t seed = 0);
