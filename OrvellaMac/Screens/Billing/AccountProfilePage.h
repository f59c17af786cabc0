#pragma once

#include "UI/ScopedConnections.h"

#include <QPointer>
#include <QWidget>

#include <QCoroTask>

#include <functional>

class LoadStateView;
class MacEnvironment;
class QVBoxLayout;
class ScreenHeader;
struct ProfileSummary;

// The frame of a page built from the account status's profile: its header with Refresh, the
// profile's load states around the page, and the page built anew whenever the profile's state
// changes or the account changes. The account, plan and billing and plan comparison pages
// derive from it and build the page itself; each derived constructor ends with bindProfile().
class AccountProfilePage : public QWidget
{
    Q_OBJECT

public:
    struct Options
    {
        // The header's subtitle tells when the profile was loaded and whether it is refreshing.
        bool showsRefreshStatus = true;
        // Retrying a failed load asks for the cached profile (otherwise the service).
        bool retriesCachedLoad = true;
    };
    using Refresh = std::function<QCoro::Task<>()>;

protected:
    // Without `refresh`, Refresh refreshes the account status. `skeleton` shows while loading.
    AccountProfilePage(MacEnvironment &environment, Options options, Refresh refresh = {},
                       QWidget *skeleton = nullptr, QWidget *parent = nullptr);

    // Follows the current account's profile; the derived constructor calls it once it can build.
    void bindProfile();
    void rebuildPage();
    void updateSubtitle();
    // The page for a loaded profile; it goes into contentHost().
    virtual QWidget *buildPage(const ProfileSummary &profile) = 0;
    // After each bindProfile(), once the page is built for the new profile.
    virtual void profileBound() {}
    void showEvent(QShowEvent *event) override;

    MacEnvironment &environment() const { return m_environment; }
    ScreenHeader *header() const { return m_header; }
    LoadStateView *loadState() const { return m_loadState; }
    QWidget *contentHost() const { return m_contentHost; }

private:
    MacEnvironment &m_environment;
    Options m_options;
    ScreenHeader *m_header;
    LoadStateView *m_loadState;
    QWidget *m_contentHost;
    QVBoxLayout *m_contentLayout;
    QPointer<QWidget> m_page;
    ScopedConnections m_profileConnections;
};
