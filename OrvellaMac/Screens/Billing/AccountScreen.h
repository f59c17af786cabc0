#pragma once

#include "AccountTeamsCard.h"
#include "UI/ScreenFrame.h"

#include <QWidget>

#include <functional>
#include <memory>

class MacEnvironment;
class MacNavigator;
class ProfilePageBody;
struct ProfileSummary;

// The account page: who the user is, a callout when bonus credits just arrived, the plan,
// the AI credits, security, basic information, teams and badges, and signing out. Shows the
// account status's profile and loads the teams into the registry under "account.teams"; the
// frame's Refresh reloads both.
class AccountScreen : public QWidget
{
    Q_OBJECT

public:
    static constexpr auto teamsKey = "account.teams";
    static constexpr int cardMinimumWidth = 300;
    static constexpr int cardSpacing = 16;

    // `teams` is the registry's teams resource of the signed-in account.
    AccountScreen(MacEnvironment &environment, std::shared_ptr<AccountTeamsResource> teams,
                  std::function<MacNavigator()> navigator, QWidget *parent = nullptr);
    ~AccountScreen() override;

    // The page in its store host, made anew over the next account's teams resource.
    static QWidget *host(MacEnvironment &environment, std::function<MacNavigator()> navigator);

    // The teams resource the page shows: one per account in the registry.
    static std::shared_ptr<AccountTeamsResource> teamsResource(MacEnvironment &environment);
    // Columns of the first card row for a content width, and whether the second row stays
    // side by side.
    static int firstRowColumns(double contentWidth);
    static bool secondRowSideBySide(double contentWidth);

private:
    QWidget *buildPage(const ProfileSummary &profile, QWidget *host);
    void loadProfileAndTeams();
    QWidget *planCard(const ProfileSummary &profile, bool paid);
    QWidget *creditsCard(const ProfileSummary &profile, bool paid);
    QWidget *securityCard();
    QWidget *badgesCard();
    void openAccountSettings();

    MacEnvironment &m_environment;
    std::function<MacNavigator()> m_navigator;
    std::shared_ptr<AccountTeamsResource> m_teams;
    ScreenFrame m_frame;
    ProfilePageBody *m_body;
};
