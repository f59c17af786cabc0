// The service double's fixtures of the activity, command, team and ranking operations tell one
// story: a list, its detail and its timeline name the same session, command, project or query,
// and totals agree with the series they sum. Screens are developed against these files, so a
// fixture edited on its own would show contradicting numbers side by side.

#include "API/AnswerCheck.h"
#include "API/Operations/ChangeCommandVisibility.h"
#include "API/Operations/FetchAIUsageRanking.h"
#include "API/Operations/FetchActivityCodingActivity.h"
#include "API/Operations/FetchActivityCodingAgents.h"
#include "API/Operations/FetchActivityOverview.h"
#include "API/Operations/FetchAiQueryDetail.h"
#include "API/Operations/FetchAiQueryHistory.h"
#include "API/Operations/FetchCCCostRanking.h"
#include "API/Operations/FetchCodingAgentProject.h"
#include "API/Operations/FetchCodingAgentProjects.h"
#include "API/Operations/FetchCodingAgentSession.h"
#include "API/Operations/FetchCodingAgentSessionTimeline.h"
#include "API/Operations/FetchCodingAgentSessions.h"
#include "API/Operations/FetchCommand.h"
#include "API/Operations/FetchCommands.h"
#include "API/Operations/FetchMenuBarSessions.h"
#include "API/Operations/FetchMyPendingInvitations.h"
#include "API/Operations/FetchMyTeams.h"
#include "API/Operations/FetchTeam.h"
#include "API/Operations/FetchTeamInvitationByToken.h"
#include "API/Operations/FetchTeamRankingCost.h"
#include "API/Operations/FetchTopCommands.h"
#include "API/Operations/FetchUserAggregatedRange.h"
#include "API/Operations/FetchUserAiUsage.h"
#include "API/Operations/FetchUserBadges.h"
#include "API/Operations/FetchUserHosts.h"
#include "API/Operations/FetchUserPreference.h"
#include "API/Operations/FetchUserPrompts.h"
#include "API/Operations/UpdateTeamMemberSettings.h"

#include <QFile>
#include <QJsonDocument>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <numeric>

using namespace OrvellaAPI;

namespace {

// The id every user-scoped fixture below must carry, and the user looked up on the ranking boards.
// It is constexpr, so the board lambdas use it without capturing it.
constexpr qint64 signedInUserId = 1842;

// The fixture's data, checked against the operation's selections like any answer, as the
// operation's Data.
template<Operation Op>
typename Op::Data load()
{
    // ORVELLA_SOURCE_DIR must name the source root; the file is the operation's name plus .json
    // under tests/fixtures/graphql.
    const QString path = qEnvironmentVariable("ORVELLA_SOURCE_DIR") + QStringLiteral("/tests/fixtures/graphql/")
                         + QString(Op::operationName) + QStringLiteral(".json");
    QFile file(path);
    // qFatal ends the whole test program, so a missing fixture stops every later slot, not only
    // the current one.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("Cannot read %s", qPrintable(path));
    const QJsonObject data = QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("data")).toObject();
    // The answer check runs on the raw object before the typed view is built from it, as it does
    // for a real answer.
    checkAnswer(Op::Data::selections(), data);
    return typename Op::Data(data);
}

// Sums of double costs pick up rounding, so they are compared to within 0.01: 0.1 + 0.2 against
// 0.3 passes, 0.32 against 0.3 fails.
bool nearlyEqual(double a, double b)
{
    return std::abs(a - b) < 0.01;
}

} // namespace

class tst_ActivityFixtures : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sessionListDetailAndTimelineAgree();
    void projectsAgreeWithTheirSessions();
    void commandDetailAndVisibilityAgreeWithTheList();
    void aiQueryDetailIsAHistoryEntry();
    void dailySeriesAddUpToTheirTotals();
    void everyAnswerIsAboutTheSignedInUser();
    void teamsInvitationsAndBoardsAgree();
};

// The first session in the session list must be the one the menu bar list, the detail and the
// timeline name, and the timeline's events must add up to the detail's totals.
void tst_ActivityFixtures::sessionListDetailAndTimelineAgree()
{
    const auto list = load<FetchCodingAgentSessionsQuery>().fetchUser().aiCodeOtel().sessionSearch();
    const auto recent = load<FetchMenuBarSessionsQuery>().fetchUser().aiCodeOtel().sessions().edges();
    const auto detail = load<FetchCodingAgentSessionQuery>().fetchUser().aiCodeOtel().session();
    const auto timeline = load<FetchCodingAgentSessionTimelineQuery>().fetchUser().aiCodeOtel().session();
    // Both are checked before the dereferences below, so a missing one fails here and does not
    // crash.
    QVERIFY(detail && timeline);
    // Equal only when the whole list fits on the fixture's one page.
    QCOMPARE(list.totalCount(), list.edges().size());
    QVERIFY(!recent.isEmpty());

    const auto newest = list.edges().first();
    QCOMPARE(recent.first().sessionId(), newest.sessionId());
    QCOMPARE(detail->sessionId(), newest.sessionId());
    QCOMPARE(timeline->sessionId(), newest.sessionId());
    QCOMPARE(detail->startTime(), newest.startTime());
    QCOMPARE(detail->totalCost(), newest.totalCost());
    QCOMPARE(detail->totalTokens(), newest.totalTokens());

    const auto events = timeline->events();
    QCOMPARE(events.totalCount(), events.edges().size());
    // The list's event count must equal the timeline's total, which in turn must equal its edge
    // count.
    QCOMPARE(newest.eventCount(), events.totalCount());

    double cost = 0;
    qint64 input = 0, toolCalls = 0, failedToolCalls = 0;
    QStringList prompts;
    // Only API requests add cost and input tokens, a missing value counting as zero. Each tool
    // result counts as a call, and as a failed one when success() compares equal to false. Prompts
    // keep timeline order, with a missing one stored as an empty string so that positions still
    // line up.
    for (const auto &event : events.edges()) {
        if (event.eventType() == AICodeEventType::apiRequest) {
            cost += event.costUsd().value_or(0);
            input += event.inputTokens().value_or(0);
        } else if (event.eventType() == AICodeEventType::toolResult) {
            ++toolCalls;
            failedToolCalls += event.success() == false;
        } else if (event.eventType() == AICodeEventType::userPrompt) {
            prompts.append(event.prompt().value_or(QString()));
        }
    }
    QVERIFY(nearlyEqual(cost, detail->totalCost()));
    QCOMPARE(input, detail->totalInputTokens());
    QCOMPARE(toolCalls, detail->toolCalls());
    QCOMPARE(failedToolCalls, detail->failedToolCalls());
    QStringList detailPrompts;
    for (const auto &prompt : detail->prompts())
        detailPrompts.append(prompt.prompt());
    // Compared as lists, so the detail's prompts must come in the same order as in the timeline.
    QCOMPARE(detailPrompts, prompts);
}

// Each project's session count must equal the number of sessions in the session list with its pwd
// and host, and the project detail must be the first listed project.
void tst_ActivityFixtures::projectsAgreeWithTheirSessions()
{
    const auto projects = load<FetchCodingAgentProjectsQuery>().fetchUser().aiCodeOtel().projects();
    const auto project = load<FetchCodingAgentProjectQuery>().fetchUser().aiCodeOtel().project();
    const auto sessions = load<FetchCodingAgentSessionsQuery>().fetchUser().aiCodeOtel().sessionSearch().edges();
    QVERIFY(project);
    QCOMPARE(projects.totalCount(), projects.edges().size());
    QCOMPARE(project->id(), projects.edges().first().id());

    // The session list holds every session on one page, so it can count each project's own.
    for (const auto &edge : projects.edges()) {
        // A session belongs to a project only when both its pwd and its machine name match.
        const auto inProject = std::count_if(sessions.cbegin(), sessions.cend(), [&](const auto &session) {
            return session.pwd() == edge.pwd() && session.machineName() == edge.host();
        });
        QCOMPARE(qint64(inProject), edge.sessionCount());
    }
    const auto projectSessions = project->sessions();
    QCOMPARE(projectSessions.totalCount(), project->sessionCount());
    // The project detail's fixture lists exactly one session, in the project's own folder.
    QCOMPARE(projectSessions.edges().size(), 1);
    QCOMPARE(projectSessions.edges().first().pwd(), project->pwd());
}

// The fetched command must appear in the command list with the same text, host and time, and the
// visibility mutation must answer for the command's metadata.
void tst_ActivityFixtures::commandDetailAndVisibilityAgreeWithTheList()
{
    const auto commands = load<FetchCommandsQuery>().fetchCommands().edges();
    const auto fetched = load<FetchCommandQuery>().command();
    QVERIFY(fetched);
    const auto &command = *fetched;
    const auto changed = load<ChangeCommandVisibilityMutation>().changeCommandVisibility();

    // Matched by id, not by position, so the fetched command may sit anywhere in the list.
    const auto listed = std::find_if(commands.cbegin(), commands.cend(),
                                     [&](const auto &edge) { return edge.id() == command.id(); });
    QVERIFY(listed != commands.cend());
    QCOMPARE(listed->command(), command.command());
    QCOMPARE(listed->host().hostname(), command.host().hostname());
    QCOMPARE(listed->time(), command.time());
    // The metadata must exist before its id and share level are read through it.
    QVERIFY(command.metadata());
    // The mutation answers with the metadata record's id, not the command's id.
    QCOMPARE(changed.id(), command.metadata()->id());
    // After a visibility change, the share level must differ from the one the command had.
    QVERIFY(changed.shareLevel() != command.metadata()->shareLevel());
}

void tst_ActivityFixtures::aiQueryDetailIsAHistoryEntry()
{
    const auto history = load<FetchAiQueryHistoryQuery>().fetchUser().aiQueryHistory();
    const auto item = load<FetchAiQueryDetailQuery>().fetchUser().aiQueryHistoryItem();
    QVERIFY(item);
    // The history's count must equal its edges, so the whole history is in the fixture.
    QCOMPARE(history.count(), history.edges().size());
    // The detail is matched against the first history entry by id, by query, and by its AI call's
    // id and status.
    const auto first = history.edges().first();
    QCOMPARE(item->id(), first.id());
    QCOMPARE(item->query(), first.query());
    QCOMPARE(item->aiCall().callId(), first.aiCall().callId());
    QCOMPARE(item->aiCall().status(), first.aiCall().status());
}

void tst_ActivityFixtures::dailySeriesAddUpToTheirTotals()
{
    const auto agents = load<FetchActivityCodingAgentsQuery>().fetchUser().activity().rangeStats().codingAgentDetail();
    // Cost sums are compared with nearlyEqual; token and second counts are compared exactly.
    double dailyCost = 0;
    for (const auto &day : agents.dailyCosts())
        dailyCost += day.costUsd();
    QVERIFY(nearlyEqual(dailyCost, agents.totalCost()));
    double dailyInput = 0;
    for (const auto &day : agents.dailyTokens())
        dailyInput += day.inputTokens();
    QCOMPARE(dailyInput, agents.totalInputTokens());

    const auto editor = load<FetchActivityCodingActivityQuery>().fetchUser().activity().rangeStats();
    qint64 editorSeconds = 0;
    for (const auto &entry : editor.dailyProjectDurations())
        editorSeconds += entry.durationSeconds();
    QCOMPARE(editorSeconds, editor.totalDurationSeconds());

    const auto overview = load<FetchActivityOverviewQuery>().fetchUser().activity().overview();
    qint64 overviewSeconds = 0;
    for (const auto &day : overview.dailyDurations())
        overviewSeconds += day.durationSeconds();
    QCOMPARE(overviewSeconds, overview.totalDurationSeconds());

    const auto usage = load<FetchUserAiUsageQuery>().fetchUser();
    double credits = 0;
    for (const auto &day : usage.aiCallsDaily())
        credits += day.credits();
    // The daily AI call credits must add up to the credits the balance reports as used this month.
    QVERIFY(nearlyEqual(credits, usage.creditBalance().monthlyUsed()));

    const auto report = load<FetchUserAggregatedRangeQuery>().fetchUser();
    const auto hourly = report.aggregatedByDateRange().hourlyCount();
    QVERIFY(report.analyze().report());
    // The initial qint64(0) makes accumulate add in 64 bits, where a plain 0 would add in int. The
    // hourly counts must sum to the report's total commands.
    QCOMPARE(std::accumulate(hourly.cbegin(), hourly.cend(), qint64(0)), report.analyze().report()->totalCommands());

    // Each entry becomes a command:count string, so the two lists must match in order, names and
    // counts.
    QStringList top, overviewTop;
    for (const auto &entry : load<FetchTopCommandsQuery>().fetchUser().aggregated().topMainCommandsInLast7Days())
        top.append(entry.command() + QLatin1Char(':') + QString::number(entry.count()));
    // The overview answer carries its own top commands, which must equal those of the dedicated
    // query.
    for (const auto &entry : load<FetchActivityOverviewQuery>().fetchUser().aggregated().topMainCommandsInLast7Days())
        overviewTop.append(entry.command() + QLatin1Char(':') + QString::number(entry.count()));
    QCOMPARE(top, overviewTop);
}

// Every user-scoped answer, the team member settings mutation and the team lead included, must be
// about signedInUserId.
void tst_ActivityFixtures::everyAnswerIsAboutTheSignedInUser()
{
    const QList<qint64> ids = {
        load<FetchActivityCodingAgentsQuery>().fetchUser().id(),
        load<FetchActivityCodingActivityQuery>().fetchUser().id(),
        load<FetchActivityOverviewQuery>().fetchUser().id(),
        load<FetchTopCommandsQuery>().fetchUser().id(),
        load<FetchUserAggregatedRangeQuery>().fetchUser().id(),
        load<FetchUserPromptsQuery>().fetchUser().id(),
        load<FetchAiQueryHistoryQuery>().fetchUser().id(),
        load<FetchAiQueryDetailQuery>().fetchUser().id(),
        load<FetchUserAiUsageQuery>().fetchUser().id(),
        load<FetchUserBadgesQuery>().fetchUser().id(),
        load<UpdateTeamMemberSettingsMutation>().updateTeamMemberSettings().user().id(),
        load<FetchTeamQuery>().team().lead().user().id(),
    };
    for (qint64 id : ids)
        QCOMPARE(id, signedInUserId);

    // The account fixtures describe the same preference record and machines.
    QCOMPARE(load<FetchUserBadgesQuery>().fetchUser().preference().id(),
             load<FetchUserPreferenceQuery>().fetchUser().preference().id());
    // The host ids from the hosts query and from the aggregated report must match, and in the same
    // order.
    QList<qint64> machines, reportMachines;
    for (const auto &host : load<FetchUserHostsQuery>().fetchUser().hosts().edges())
        machines.append(host.id());
    for (const auto &host : load<FetchUserAggregatedRangeQuery>().fetchUser().sessions().hosts().edges())
        reportMachines.append(host.id());
    QCOMPARE(reportMachines, machines);
}

// The team detail must be one of the user's teams with matching counts, the invitation fetched by
// token must be the first pending one, and the user's rank on both user boards must be the badge's
// rank.
void tst_ActivityFixtures::teamsInvitationsAndBoardsAgree()
{
    const auto teams = load<FetchMyTeamsQuery>().myTeams();
    const auto team = load<FetchTeamQuery>().team();
    // Found by id among the user's teams; its member count and default flag must then match the
    // detail.
    const auto mine = std::find_if(teams.cbegin(), teams.cend(), [&](const auto &t) { return t.id() == team.id(); });
    QVERIFY(mine != teams.cend());
    QCOMPARE(mine->memberCount(), team.memberCount());
    QCOMPARE(mine->isDefault(), team.isDefault());
    // The member page holds every member: its count equals both its edge count and the team's
    // member count.
    QCOMPARE(team.members().count(), team.members().edges().size());
    QCOMPARE(team.members().count(), team.memberCount());

    const auto invitations = load<FetchMyPendingInvitationsQuery>().myPendingInvitations();
    const auto byToken = load<FetchTeamInvitationByTokenQuery>().teamInvitationByToken();
    QVERIFY(!invitations.isEmpty());
    // The invitation fetched by token is compared with the first pending one, and so is its team.
    QCOMPARE(byToken.id(), invitations.first().id());
    QCOMPARE(byToken.team().id(), invitations.first().team().id());

    // The user's place on the boards is the rank its badge shows.
    const qint64 badgeRank = load<FetchUserBadgesQuery>().fetchUser().badgeData().rank();
    // The user is found on each board by id, and the edge's rank field, not its position, must
    // equal the badge rank.
    const auto costBoard = load<FetchCCCostRankingQuery>().ccRanking().costRanking().edges();
    const auto onCostBoard = std::find_if(costBoard.cbegin(), costBoard.cend(),
                                          [](const auto &edge) { return edge.user().id() == signedInUserId; });
    QVERIFY(onCostBoard != costBoard.cend());
    QCOMPARE(onCostBoard->rank(), badgeRank);
    const auto usageBoard = load<FetchAIUsageRankingQuery>().ccRanking().aiUsageRanking().edges();
    const auto onUsageBoard = std::find_if(usageBoard.cbegin(), usageBoard.cend(),
                                           [](const auto &edge) { return edge.user().id() == signedInUserId; });
    QVERIFY(onUsageBoard != usageBoard.cend());
    QCOMPARE(onUsageBoard->rank(), badgeRank);
    const auto teamBoard = load<FetchTeamRankingCostQuery>().teamRanking().costRanking().edges();
    // Some edge of the team board must carry the team's id and its member count.
    QVERIFY(std::any_of(teamBoard.cbegin(), teamBoard.cend(), [&](const auto &edge) {
        return edge.team().id() == team.id() && edge.team().memberCount() == team.memberCount();
    }));
}

// Runs the slots with a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(tst_ActivityFixtures)
#include "tst_ActivityFixtures.moc"
