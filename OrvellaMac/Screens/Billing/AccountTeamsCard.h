#pragma once

#include "API/Operations/FetchMyTeams.h"
#include "Stores/LoadableResource.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class MacRouter;
class QNetworkAccessManager;
class QVBoxLayout;
class DashboardCard;

using AccountTeam = OrvellaAPI::FetchMyTeamsQuery::Data::MyTeam;
using AccountTeamsResource = LoadableResource<QList<AccountTeam>>;

// The "Teams" card of the account page: how many teams the user is in, the first four with
// avatar, name, default mark and member count, and the way to the Teams page. Shows the
// account page's teams resource; loads nothing but the retry of a failed load.
class AccountTeamsCard : public QWidget
{
    Q_OBJECT

public:
    static constexpr int maximumRows = 4;

    AccountTeamsCard(AccountTeamsResource &teams, MacRouter &router, QNetworkAccessManager *images,
                     QWidget *parent = nullptr);

    // "1 member", "2 members".
    static QString memberCountText(qint64 count);

private:
    void rebuild();
    QWidget *teamRow(const AccountTeam &team, QWidget *parent);

    QPointer<AccountTeamsResource> m_teams;
    MacRouter &m_router;
    QNetworkAccessManager *m_images;
    QVBoxLayout *m_layout;
    QPointer<DashboardCard> m_card;
};
