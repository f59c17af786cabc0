#pragma once

#include "RankingCategory.h"

#include "Stores/AgentBrand.h"

#include <QDate>
#include <QString>
#include <QUrl>

#include <optional>
#include <variant>
#include <vector>

// One leaderboard row: a user or a team with its place and ranked value (a command count,
// seconds, tokens or US dollars by the board's metric; tokens for AI usage, with the cost).
struct RankingRow
{
    struct User { QString login; bool operator==(const User &) const = default; };
    struct Team { qint64 memberCount = 0; bool operator==(const Team &) const = default; };
    using Kind = std::variant<User, Team>;

    qint64 id = 0;
    qint64 rank = 0;
    Kind kind = User{};
    QString name;                 // the login when the user has no name
    std::optional<QUrl> avatarURL;
    bool isKestrove = false;      // paid-tier member; never for teams
    bool isAnonymous = false;     // keeps the profile private; never for teams
    double value = 0;
    std::optional<double> cost;   // only on AI-usage boards

    bool isUser() const { return std::holds_alternative<User>(kind); }
    bool isTeam() const { return std::holds_alternative<Team>(kind); }
    // The login of a user row; empty for a team.
    QString login() const;
    // The member count of a team row; 0 for a user.
    qint64 memberCount() const;

    bool operator==(const RankingRow &) const = default;
};

// One leaderboard: the Claude Code or Codex board of a dual ranking, or a board over all
// agents (or of teams) when `agent` is none.
struct RankingBoard
{
    std::optional<AgentBrand> agent;
    RankingMetric metric = RankingMetric::commands;
    std::vector<RankingRow> rows;

    // "claude", "codex" or "all".
    QString id() const;

    bool operator==(const RankingBoard &) const = default;
};

// The service-wide board: daily series of the top commands, models and agents, and the most
// frequent words of what developers ask, over `days` UTC days.
struct GlobalBoard
{
    struct Point
    {
        QString date; // "yyyy-MM-dd…", a UTC day
        double value = 0;
        // The UTC day of the first ten characters; invalid when they name none.
        QDate day() const;
        bool operator==(const Point &) const = default;
    };
    struct Series
    {
        QString key;
        double total = 0;
        std::vector<Point> points;
        bool operator==(const Series &) const = default;
    };
    struct Word
    {
        QString word;
        qint64 count = 0;
        bool operator==(const Word &) const = default;
    };

    qint64 days = 0;
    std::vector<Series> commands;
    std::vector<Series> models;
    std::vector<Series> agents; // keyed "claude_code" and "codex"
    std::vector<Word> words;

    bool operator==(const GlobalBoard &) const = default;
};

// What one ranking category loads: the rows of its board(s), or the global board.
struct RankingData
{
    struct CommandRanking { std::vector<RankingRow> rows; bool operator==(const CommandRanking &) const = default; };
    struct CCRanking { std::vector<RankingRow> rows; bool operator==(const CCRanking &) const = default; };
    struct CCDualRanking
    {
        std::vector<RankingRow> claudeCode;
        std::vector<RankingRow> codex;
        bool operator==(const CCDualRanking &) const = default;
    };
    struct AIUsageRanking { std::vector<RankingRow> rows; bool operator==(const AIUsageRanking &) const = default; };
    struct TeamRanking { std::vector<RankingRow> rows; bool operator==(const TeamRanking &) const = default; };
    struct TeamAIUsageRanking { std::vector<RankingRow> rows; bool operator==(const TeamAIUsageRanking &) const = default; };

    std::variant<CommandRanking, CCRanking, CCDualRanking, AIUsageRanking, TeamRanking, TeamAIUsageRanking, GlobalBoard>
        value;

    // The leaderboards in display order for the shown category: one board without agent, the
    // Claude Code and then the Codex board of a dual ranking, none for the global board.
    std::vector<RankingBoard> boards(RankingCategory category) const;
    const GlobalBoard *globalBoard() const { return std::get_if<GlobalBoard>(&value); }
    // No row on any board (or nothing on the global board): the service has no rankings yet.
    bool isEmpty() const;

    bool operator==(const RankingData &) const = default;
};
