#pragma once

#include "BadgeEmbedCard.h"

#include "UI/ScreenFrame.h"

#include <QWidget>

#include <memory>

class DashboardLoadState;
class LoadStateView;
class QNetworkAccessManager;
class QPushButton;
class ResourceUsagePreference;
class ScreenHeader;
class ShareMenu;
class UserDefaults;

// The badges page under its header (title, refresh status, "Copy Profile Link", the share menu
// for the user's public profile and Refresh): the user's avatar and "Your Badges", the
// statistics card (top command, commands run, global rank with "Open Ranking", which it asks
// its host for, ranking pool) and the embed card, over the account's badges store.
class BadgesScreen : public QWidget
{
    Q_OBJECT

public:
    struct Context
    {
        QNetworkAccessManager *images = nullptr;
        UrlOpener *opener = nullptr;
        QString siteHost;
        QUrl apiBaseURL;
        bool isPaid = false;                 // the avatar's paid-tier ring
        UserDefaults *storage = nullptr;     // the refresh on activation (none: no such refresh)
        ResourceUsagePreference *resourceUsage = nullptr;
    };

    BadgesScreen(BadgesStore &store, Context context, QWidget *parent = nullptr);

    BadgesStore &store() const { return m_store; }
    ScreenHeader *header() const { return m_frame.header(); }
    LoadStateView *loadStateView() const;
    QPushButton *copyProfileLinkButton() const { return m_copyLink; }
    ShareMenu *shareMenu() const { return m_share; }
    std::optional<QUrl> profileURL() const;
    void copyProfileLink() const;

Q_SIGNALS:
    // The commands board of the ranking screen.
    void openRankingRequested();

private:
    void syncProfileLink();
    QWidget *buildPage();
    QWidget *buildHeader(const BadgesData &data, QWidget *parent);
    QWidget *buildStatsCard(const BadgesData &data, QWidget *parent);

    BadgesStore &m_store;
    Context m_context;
    ScreenFrame m_frame;
    DashboardLoadState *m_loadState;
    QPushButton *m_copyLink;
    ShareMenu *m_share;
};
