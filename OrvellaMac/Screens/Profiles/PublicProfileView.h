#pragma once

#include "Stores/Profiles/PublicProfileStore.h"

#include <QCoroTask>
#include <QDateTime>
#include <QWidget>

#include <functional>

class ContentUnavailableView;
class DashboardLoadState;
class LoadStateView;
class QNetworkAccessManager;
class QStackedLayout;
class UrlOpener;

// What a profile view needs of the window around it.
struct ProfileViewContext
{
    QNetworkAccessManager *images = nullptr;
    UrlOpener *opener = nullptr;
    std::function<QDateTime()> now = &QDateTime::currentDateTime;
};

// One public profile store drawn in the sheet's layout (header, statistics, the two sections
// side by side, details) or the inspector's (no header, sections stacked). Starts the store's
// load at each show while the profile is not there yet, unless it is already known to be
// private: then it shows "Private Profile" and asks the service nothing again.
class PublicProfileView : public QWidget
{
    Q_OBJECT

public:
    enum class Layout { sheet, inspector };

    PublicProfileView(PublicProfileStore &store, Layout layout, ProfileViewContext context, QWidget *parent = nullptr);

    bool showsPrivateState() const;
    LoadStateView *loadStateView() const;
    QWidget *contentWidget() const;

private:
    QCoro::Task<> loadUnlessPrivate();
    void syncPrivateState();
    QWidget *buildPage();
    void retranslateUi();

    PublicProfileStore &m_store;
    Layout m_layout;
    ProfileViewContext m_context;
    QStackedLayout *m_stack;
    ContentUnavailableView *m_private;
    DashboardLoadState *m_loadState;
};

// The loaded profile: header (sheet only), statistics strip, "Top Commands", "Daily Activity"
// and the details grid.
class PublicProfileContent : public QWidget
{
    Q_OBJECT

public:
    PublicProfileContent(const PublicProfile &profile, PublicProfileView::Layout layout,
                         const ProfileViewContext &context, QWidget *parent = nullptr);
};

// The person's avatar, name, "@login", the "Kestrove" and "Admin" capsules and the "Profile" link.
class PublicProfileHeader : public QWidget
{
    Q_OBJECT

public:
    PublicProfileHeader(const PublicProfile &profile, double avatarSize, const ProfileViewContext &context,
                        QWidget *parent = nullptr);
};
